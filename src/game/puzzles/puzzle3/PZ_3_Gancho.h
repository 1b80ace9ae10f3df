// The claw of the claw machine: it catches the last prize that touched it when it closes, and
// throws the prize out of the machine's chute after it opens over the exit.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

class PZ_3_Gancho : public engine::Component {
  VG_COMPONENT(PZ_3_Gancho, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Gancho>& t);

  /// The last prize that touched the claw's volume.
  engine::Ref<engine::GameObject> objeto;
  /// The fingers, closed and opened in place of the claw's animation.
  engine::Ref<engine::GameObject> animator;
  engine::Ref<engine::GameObject> posicionExpulsion;
  engine::Vec3 fuerzaExpulsion{0, 0, 1.2f};
  /// How near the claw's centre a prize must be to be caught when nothing touched the volume.
  float alcance = 0.14f;
  bool _objetoEnGancho = false;
  bool _objetoDisponible = false;

  void CerrarGancho();
  void IntentarRecoger();
  void Soltar();
  void Liberar();

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Dedos(bool cerrados);
};
