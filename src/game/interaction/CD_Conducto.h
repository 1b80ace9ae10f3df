// A duct's loose cover: each use of the hand shifts it a step along its loosening direction, and
// the use after the last step knocks it off, flying out of the wall to land with a clang.
#pragma once

#include <cstdint>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class CD_Conducto : public IT_Interactivo {
  VG_COMPONENT(CD_Conducto, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<CD_Conducto>& t);

  /// Loosening steps before the cover comes off.
  static constexpr int32_t toques = 5;
  /// Seconds from the push to the cover turning solid and clanging.
  static constexpr float retrasoColision = 0.3f;

  int32_t _toques = 0;
  bool _quitado = false;
  /// The cover's solid shape; off the gaze's layer once the cover is knocked off.
  engine::Ref<engine::Collider> colliderFisico;
  /// Kinematic while the cover is fixed.
  engine::Ref<engine::Rigidbody> rigibody;
  /// World offset of one loosening step.
  engine::Vec3 cambioPosicion{0, 0, 0};
  /// The volume the gaze finds: a trigger while fixed, solid once off.
  engine::Ref<engine::BoxCollider> boxCollider;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void AlColisionar();

  void Update() override { VisibleParaMano = !_quitado; }
};
