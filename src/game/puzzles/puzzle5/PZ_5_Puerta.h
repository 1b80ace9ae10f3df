// The padlocked cabinet door: the hand gets only its remark; a shot breaks the padlock and the
// hasp off, they fall, and the puzzle counts for the final door, once.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/physics/Collider.h"

class PZ_5_Puerta : public IT_Interactivo {
  VG_COMPONENT(PZ_5_Puerta, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_5_Puerta>& t);

  /// The door's own collider, off once the lock breaks.
  engine::Ref<engine::Collider> collider;
  /// The padlock and the hasp, each with its own body and collider.
  engine::Ref<engine::GameObject> candado;
  engine::Ref<engine::GameObject> cierre;
  bool _destruido = false;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Destruir();
  void Awake() override;
  void Start() override { VisibleParaMano = !_destruido; }
};
