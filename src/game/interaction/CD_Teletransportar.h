// A duct opening: it has no use of its own under the hand; a full hold of the duct button while
// it is looked at moves the player through the duct to its far end.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"

class JG_Jugador;
class UI_Conducto;

class CD_Teletransportar : public IT_Interactivo {
  VG_COMPONENT(CD_Teletransportar, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<CD_Teletransportar>& t);

  /// Found in the scene when the opening is created if the scene names none.
  engine::Ref<JG_Jugador> jugador;
  /// Where the player comes out, facing its heading and pitch.
  engine::Ref<engine::GameObject> puntoFinal;
  /// The duct button; found in the scene when the opening is created if the scene names none.
  engine::Ref<UI_Conducto> conducto;
  /// The text key of the name under the gaze, for an opening the scene's texts do not name.
  std::string claveNombre;

  void Completado();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  uint64_t suscripcion_ = 0;
};
