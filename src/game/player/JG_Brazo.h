// The player's visible arm: it trails the camera a little, rises into view when an item is
// taken, holds the item in that item's pose and can be mirrored to the left hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Brazo_Contenedor.h"
#include "game/player/JG_Brazo_Contenedor_Estaticos.h"
#include "game/player/JG_Brazo_Contenedor_Repetidos.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/MeshRenderer.h"

class IT_Recogible;

class JG_Brazo : public engine::Component {
  VG_COMPONENT(JG_Brazo, engine::Component)
 public:
  enum class Lado : int32_t { Derecho = 0, Izquierdo = 1 };
  static void Reflect(engine::TypeBuilder<JG_Brazo>& t);

  /// One pose state per kind of item.
  engine::Ref<engine::Animator> animator;
  /// The part of the arm the raise moves.
  engine::Ref<engine::GameObject> brazoAnimacion;
  /// The arm with its hand; held items hang from it.
  engine::Ref<engine::GameObject> brazoAnimado;
  engine::Ref<engine::MeshRenderer> skinnedMeshRenderer;
  /// The camera the arm follows.
  engine::Ref<engine::GameObject> camara;
  /// Share per second of the way to the camera's rotation the arm covers.
  float suavidad = 12.0f;
  /// The arm's motions ("Cruz", "Disparar").
  engine::Ref<engine::Animator> animatorBrazoMovimiento;
  /// Where the raise starts, in brazoAnimacion's parent.
  engine::Vec3 posicionInicial{0, -0.35f, 0};
  engine::Vec3 rotacionInicial{35, 0, 0};
  /// Share of the remaining way covered per second of the raise.
  float velocidad = 8.0f;
  std::vector<JG_Brazo_Contenedor> brazoElementos;
  std::vector<JG_Brazo_Contenedor_Repetidos> brazoElementosRepetidos;
  std::vector<JG_Brazo_Contenedor_Estaticos> brazoObjetosEstaticos;
  engine::Vec3 _posicionFinal{0, 0, 0};
  engine::Quat _rotacionFinal{1, 0, 0, 0};
  engine::SequenceHandle animacionRotar;

  /// The player took `elemento` (or, with none, shows the arm's own object `objetoBrazo`).
  void Activar(IT_Recogible* elemento, Lado lado, const std::string& objetoBrazo);
  /// The hand is empty again.
  void Desactivar();
  /// Hides (true) or shows the arm and the held item's mesh.
  void Escondido(bool estado);
  void ReproducirAnimacion(std::string animacion);

  void Start() override;
  void LateUpdate() override;

 private:
  void Ocultar();
  engine::Sequence Levantar();
};

VG_ENUM(JG_Brazo::Lado, {{0, "Derecho"}, {1, "Izquierdo"}});
