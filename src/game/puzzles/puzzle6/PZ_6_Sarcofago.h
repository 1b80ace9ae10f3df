// The sarcophagus: the bone is laid inside, the lid slides open and shut over it, and the final
// door counts one more puzzle, once.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_6_Sarcofago : public IT_Interactivo {
  VG_COMPONENT(PZ_6_Sarcofago, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_6_Sarcofago>& t);

  /// Lid positions in its parent's space: slid open, and shut again.
  static constexpr engine::Vec3 posicionAbierta{-10.0f, 3.69f, 0.0f};
  static constexpr engine::Vec3 posicionCerrada{7.1f, 3.69f, 0.0f};

  /// The bone that is carried here.
  engine::Ref<engine::GameObject> hueso;
  /// What the bone is laid in; its placement below is in this object's space.
  engine::Ref<engine::GameObject> padreHueso;
  bool _abierto = false;
  std::string observacion;
  /// The puzzle has been counted.
  bool isPuzzleUnlocked = false;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Update() override { VisibleParaMano = !_abierto; }

 private:
  engine::Sequence Abrir();
  engine::Sequence ColocarHueso();
};
