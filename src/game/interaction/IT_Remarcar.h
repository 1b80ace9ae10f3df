// A highlight shell: a copy of a pickup's mesh that the outline camera of the highlight power
// draws over the pickup, following it wherever it goes.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/MeshRenderer.h"

class IT_Recogible;

class IT_Remarcar : public engine::Component {
  VG_COMPONENT(IT_Remarcar, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IT_Remarcar>& t);

  /// The pickup on this object or above it, found when the shell is created.
  engine::Ref<IT_Recogible> recogiblePadre;
  /// The shell's own mesh drawer.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// Followed instead of the pickup when set.
  engine::Ref<engine::GameObject> modeloDistinto;
  /// What the shell follows.
  engine::Ref<engine::GameObject> modeloPadre;

  /// Leaves the pickup's tree (keeping its place), shows itself and starts following.
  void Activar();
  void Desactivar();
  void Estado(bool estado);
  /// The pickup was taken into the hand.
  void Recodigo() { Estado(false); }
  /// The pickup was dropped.
  void Soltado() { Estado(true); }

  bool siguiendo() const { return static_cast<bool>(seguir_); }

  void Awake() override;

 private:
  void BuscarPadre();
  engine::Sequence Seguir();
  engine::SequenceHandle seguir_;
  /// The pickup and its taken and dropped subscriptions, so a second activation does not listen twice.
  engine::Ref<IT_Recogible> escuchado_;
  uint64_t alRecoger_ = 0, alSoltar_ = 0;
};
