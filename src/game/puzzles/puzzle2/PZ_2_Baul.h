// The chest of the invocation: with a mirror's key among the player's slots its lid lifts and
// the goat's head inside shows; the key is kept.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_2_Baul : public IT_Interactivo {
  VG_COMPONENT(PZ_2_Baul, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_2_Baul>& t);

  /// The goat's head inside, inactive until the lid lifts.
  engine::Ref<engine::GameObject> cabra;
  /// The lid, turned about its local x axis towards `_grados`.
  engine::Ref<engine::GameObject> tapa;
  bool _abierto = false;
  float _velocidad = 1.0f;
  float _grados = -100.0f;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Start() override { VisibleParaMano = !_abierto; }

 private:
  engine::Sequence Abrir();
};
