// The puzzle's cabinet door: the diamond button fitted into it opens it, which counts one
// solved puzzle for the final door.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_1_Puerta : public IT_Interactivo {
  VG_COMPONENT(PZ_1_Puerta, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_1_Puerta>& t);

  /// The leaf that swings open (this object when empty).
  engine::Ref<engine::GameObject> animator;
  bool _abierto = false;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Abrir();
  void Start() override;
  void Update() override { VisibleParaMano = !_abierto; }
};
