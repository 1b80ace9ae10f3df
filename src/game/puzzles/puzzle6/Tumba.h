// The grave's slab: with the shovel in hand it turns and slides aside and the bone shows.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class Tumba : public IT_Interactivo {
  VG_COMPONENT(Tumba, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<Tumba>& t);

  /// Where the slab comes to rest, in its parent's space.
  static constexpr engine::Vec3 posicionAbierta{0.4f, -0.215f, -0.824f};

  bool _abierto = false;
  float _velocidad = 1.0f;
  /// The slab's final turn about its vertical, degrees.
  float _grados = 0.0f;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Start() override;

 private:
  engine::Sequence Abrir();
};
