/*
 * Opens the game scene behind a black image. Start applies the volumes first and then runs Abrir,
 * which shows the image, plays the sting and hides the image a second later.
 */
#include "game/menu/UI_Iniciar_Escena_Juego.h"

#include "game/menu/UI_AjustesMenu.h"
#include "game/player/JG_Jugador.h"
#include "game/presentation/Sonidos.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Iniciar_Escena_Juego::Reflect(engine::TypeBuilder<UI_Iniciar_Escena_Juego>& t) {
  t.Field("fondoNegro", &UI_Iniciar_Escena_Juego::fondoNegro);
}
VG_REGISTER_COMPONENT(UI_Iniciar_Escena_Juego);

void UI_Iniciar_Escena_Juego::Start() {
  UI_AjustesMenu::AplicarVolumenes();
  StartSequence(Abrir());
}

engine::Sequence UI_Iniciar_Escena_Juego::Abrir() {
  if (engine::UiImage* f = fondoNegro.Get()) f->SetEnabled(true);
  Sonidos* sonidos = Sonidos::sonidos.Get();
  engine::Engine* motor = engine::Engine::Current();
  JG_Jugador* jugador = motor ? motor->scenes().FindObjectOfType<JG_Jugador>() : nullptr;
  if (sonidos && sonidos->suspenso_1) {
    // Without a player in the scene, the sting plays at this object's own position.
    const engine::Vec3 donde = jugador ? jugador->transform().position() : transform().position();
    engine::AudioSource::PlayClipAtPoint(sonidos->suspenso_1, donde, 0.5f);
  }
  co_await engine::WaitSeconds(1.0f);
  // The reference is resolved again after the wait, since the image may have gone during that
  // second.
  if (engine::UiImage* f = fondoNegro.Get()) f->SetEnabled(false);
}
