// The doll knocked down: a blow at one of its bones turns its body limp, its parts held together
// by their joints and thrown about by physics, for the difficulty's neutralisation time; then the
// limp body fades out and the doll stands up again, animated, at the route point farthest from
// the player, and goes back to its patrol without a word.
#pragma once

#include <string>
#include <vector>

#include "game/enemy/IN_IRagdoll.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class EN_Enemigo;
class JG_Jugador;

namespace engine {
class MeshRenderer;
}

class EN_Ragdoll : public engine::Component, public IN_IRagdoll {
  VG_COMPONENT(EN_Ragdoll, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Ragdoll>& t);

  /// Seconds the limp body takes to fade out before the doll stands up elsewhere.
  static constexpr float tiempoDesvanecer = 2.5f;
  /// Seconds from standing up again to taking up the patrol.
  static constexpr float tiempoLevantarse = 1.0f;

  // ------------------------------------------------------------ scene values
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  /// The body's animation controller, still while the body is limp.
  engine::Ref<engine::Animator> animator;
  /// The bones of the limp body, each with its collider and joints; kinematic while animated.
  std::vector<engine::Ref<engine::Rigidbody>> huesos;
  /// The doll's standing capsule: out of the way while the body lies on the floor.
  engine::Ref<engine::Collider> cuerpoDePie;
  /// What fades: every look under it.
  engine::Ref<engine::GameObject> apariencia;

  // ------------------------------------------------------------ state
  /// The doll is knocked down (limp, fading or getting up).
  bool _activado = false;

  /// Knocks the doll down; nothing while it is down already. The shotgun calls it when its shot
  /// meets an object tagged "Hueso" (and pulls the bone it hit).
  void Activar_Ragdoll() override;
  /// Starts the recovery unless it is running (scheduled by Activar_Ragdoll).
  void Desactivar_Ragdoll();
  /// A blow of `impulso` (newton seconds, world space) at `punto` on one of the bones: the doll
  /// goes down and that bone is thrown. False (and nothing happens) while the doll is down or
  /// when `hueso` is not one of its bones.
  bool Golpear(engine::Rigidbody& hueso, engine::Vec3 punto, engine::Vec3 impulso);
  /// The same by the bone's object name ("Cabeza", "Torso", "Pierna_I"...), at its centre, for
  /// scripts and tests; an unknown name is an error that lists the bones.
  void Derribar(const std::string& hueso, engine::Vec3 impulso);
  /// The ragdoll whose bone `objeto` is (or is under), or null.
  static EN_Ragdoll* DeHueso(engine::GameObject& objeto);
  /// The recovery is under way (fading or getting up).
  bool Recuperandose() const { return desactivar.Running(); }

  void Start() override;

 private:
  struct Pose {
    engine::Vec3 posicion;
    engine::Quat rotacion;
  };
  engine::Sequence Desactivar();
  /// Bones moved by the animation (true) or by physics.
  void Huesos(bool animados);
  /// The looks' opacity, 0..1, over their own colours.
  void Opacidad(float a);

  engine::SequenceHandle desactivar;
  /// Each bone's place in the body as the scene built it, to stand up in.
  std::vector<Pose> reposo_;
  std::vector<engine::Ref<engine::MeshRenderer>> mallas_;
  std::vector<engine::Color> colores_;
};
