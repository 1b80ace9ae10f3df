// The puzzle's cabinet door: the goat's head fitted into it opens it, which counts one solved
// puzzle for the final door.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"

class PZ_2_Puerta : public IT_Interactivo {
  VG_COMPONENT(PZ_2_Puerta, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_2_Puerta>& t);

  /// The goat's head mounted on the door, inactive until it opens.
  engine::Ref<engine::GameObject> cabra;
  /// The leaf that swings open (this object when empty).
  engine::Ref<engine::GameObject> animator;
  bool _abierto = false;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Abrir();
  void Start() override;
  void Update() override { VisibleParaMano = !_abierto; }
};
