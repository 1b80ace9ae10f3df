// A simpler highlight shell that stays where it is: drawn while its pickup lies about, not while
// the pickup is in the hand.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/MeshRenderer.h"

class IT_Recogible;

class IT_Remarcar_SASA : public engine::Component {
  VG_COMPONENT(IT_Remarcar_SASA, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IT_Remarcar_SASA>& t);

  /// The pickup on this object or above it, found when the shell is created.
  engine::Ref<IT_Recogible> recogiblePadre;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// Whether the shell should be drawn.
  bool activado = false;

  /// Starts keeping the mesh drawer in step with `activado`.
  void Activar();
  void Recodigo() { activado = false; }
  void Soltado() { activado = true; }

  void Awake() override;

 private:
  engine::Sequence Mantener();
  engine::SequenceHandle mantener_;
  engine::Ref<IT_Recogible> escuchado_;
  uint64_t alRecoger_ = 0, alSoltar_ = 0;
};
