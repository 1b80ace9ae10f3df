// On each bone of the doll: a shot that meets the bone yanks it, for a tenth of a second, on a
// spring towards a point further along the shot (never past the wall behind it).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"

class EN_Enemigo;

class PZ_5_LanzarHueso : public engine::Component {
  VG_COMPONENT(PZ_5_LanzarHueso, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PZ_5_LanzarHueso>& t);

  static constexpr float alcance = 100.0f;
  static constexpr float resorte = 750.0f;
  /// Seconds the spring holds the bone.
  static constexpr float duracionTiron = 0.1f;

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Rigidbody> rigidbody;
  /// Made at the bone's first hit, then reused.
  engine::Ref<engine::SpringJoint> joint;

  void Disparar(const engine::Vec3& origen, const engine::Vec3& direccion, float fuerza,
                const engine::Vec3& posicion_hueso);
  void Desenganchar();

  void Awake() override;
};
