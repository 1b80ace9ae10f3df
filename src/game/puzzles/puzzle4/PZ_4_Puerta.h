// The board's lock: the three dials against the code the board drew for this game; on a match
// its bolt slides out, the final door counts one more puzzle and the dials spin for good.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

class PZ_4_Marcador;

class PZ_4_Puerta : public engine::Component {
  VG_COMPONENT(PZ_4_Puerta, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PZ_4_Puerta>& t);

  /// Three characters, written by the board when the scene starts.
  std::string codigo;
  engine::Ref<PZ_4_Marcador> marcador1;
  engine::Ref<PZ_4_Marcador> marcador2;
  engine::Ref<PZ_4_Marcador> marcador3;
  /// The part that slides out when the lock opens, and where it goes (local).
  engine::Ref<engine::GameObject> marcador;
  engine::Vec3 posicionFinalMarcador{0, 0, 0};
  bool _completado = false;

  /// Called by a dial after each step: opens on an exact match, once.
  void ComprobarCodigo();

 private:
  engine::Sequence PuzleCompletado();
};
