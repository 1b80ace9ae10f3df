// A marked spot where random placement may put an item; a spot inside a drawer or behind a door
// keeps its item hidden until that container is used.
#pragma once

#include <cstdint>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Component.h"

class OJ_Posicion : public engine::Component {
  VG_COMPONENT(OJ_Posicion, engine::Component)
 public:
  /// The kinds of spot; an item draws only from the spots of its own kind.
  enum class Grupo : int32_t {
    TamañoPequeño = 0,
    TamañoGrande = 1,
    TamañoMuyGrande = 2,
    Bateria = 3,
    LlaveCobertizo = 4,
  };
  static void Reflect(engine::TypeBuilder<OJ_Posicion>& t);

  Grupo grupo = Grupo::TamañoPequeño;
  /// The item hidden here, or none.
  engine::Ref<IT_Interactivo> interactivoActivar;

  /// Shows the hidden item (its container was used).
  void Interaccionar();
  /// Records `objeto` as hidden here; the spot's transform is where it goes.
  engine::Transform& ObtenerPosicion(IT_Interactivo* objeto);
};

VG_ENUM(OJ_Posicion::Grupo, {{0, "TamañoPequeño"}, {1, "TamañoGrande"}, {2, "TamañoMuyGrande"}, {3, "Bateria"},
                            {4, "LlaveCobertizo"}});
