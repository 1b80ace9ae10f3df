// The duct button: lit while looking at a duct opening; held down, its circle fills in 1.25 s and
// then tells the duct openings to move the player, once per hold.
#pragma once

#include <string>

#include "game/player/JG_Vision.h"
#include "game/player/UI_Boton.h"
#include "platform/core/Event.h"
#include "platform/core/Sequence.h"

class EN_Enemigo;

class UI_Conducto : public UI_Boton {
  VG_COMPONENT(UI_Conducto, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Conducto>& t);

  /// Share of the circle filled per second held (and emptied per second released).
  static constexpr float velocidadLlenado = 0.8f;
  /// The class of the duct openings the button answers to.
  static inline std::string claseTeletransporte = "CD_Teletransportar";

  /// The doll, found when the button is created.
  engine::Ref<EN_Enemigo> enemigo;
  /// The gaze, found when the button is created.
  engine::Ref<JG_Vision> vision;
  /// The radial fill that shows the hold.
  engine::Ref<engine::UiImage> circulo;
  /// Raised when a hold fills the circle; the duct openings listen.
  engine::Event<> completado;
  bool _completado = false;

  void Awake() override;

 protected:
  void ReglaAlMostrarse() override;

 private:
  engine::Sequence Llenar();
  engine::SequenceHandle llenar_;
};
