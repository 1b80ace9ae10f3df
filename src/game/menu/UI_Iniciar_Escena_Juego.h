// The game scene's opening: a second of black with a sting at the player's place, after the
// stored volumes have been put into the scene's mixer.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/UiImage.h"

class UI_Iniciar_Escena_Juego : public engine::Component {
  VG_COMPONENT(UI_Iniciar_Escena_Juego, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Iniciar_Escena_Juego>& t);

  engine::Ref<engine::UiImage> fondoNegro;

  void Start() override;

 private:
  engine::Sequence Abrir();
};
