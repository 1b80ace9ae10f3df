/*
 * Runs an endless cycle of two alternating animations with sounds. Start schedules the first round
 * after 5 to 8 seconds; each round fires one trigger, flips _trigger for the next and schedules
 * its own successor by name, along with a murmur and then typing.
 */
#include "game/enemy/EN_Menu.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void EN_Menu::Reflect(engine::TypeBuilder<EN_Menu>& t) {
  t.Field("animator", &EN_Menu::animator)
      .Field("tecleando", &EN_Menu::tecleando)
      .Field("murmullo", &EN_Menu::murmullo)
      .Field("trigger1", &EN_Menu::trigger1)
      .Field("trigger2", &EN_Menu::trigger2)
      .Field("_trigger", &EN_Menu::_trigger)
      .Operation("ReproducirTrigger", &EN_Menu::ReproducirTrigger)
      .Operation("ResetearTriggers", &EN_Menu::ResetearTriggers)
      .Operation("Murmurar", &EN_Menu::Murmurar)
      .Operation("Teclear", &EN_Menu::Teclear);
}
VG_REGISTER_COMPONENT(EN_Menu);

void EN_Menu::Start() {
  _trigger = 1;
  Invoke("ReproducirTrigger", engine::Random::Range(5.0f, 8.0f));
}

void EN_Menu::ResetearTriggers() {
  if (engine::Animator* a = animator.Get()) {
    a->ResetTrigger(trigger1);
    a->ResetTrigger(trigger2);
  }
}

void EN_Menu::ReproducirTrigger() {
  ResetearTriggers();
  engine::Animator* a = animator.Get();
  if (_trigger == 2) {
    // Typing stops at once only in this branch; in the other it can last until Murmurar, 0.4 s
    // later.
    if (engine::AudioSource* s = tecleando.Get()) s->Stop();
    if (a) a->SetTrigger(trigger2);
    _trigger = 1;
  } else if (_trigger == 1) {
    if (a) a->SetTrigger(trigger1);
    _trigger = 2;
  } else {
    // Any other value ends the cycle, as nothing is scheduled again.
    return;
  }
  Invoke("ReproducirTrigger", engine::Random::Range(15.0f, 20.0f));
  Invoke("Murmurar", 0.4f);
  // Both sounds start well before the next round, at least 15 s away.
  Invoke("Teclear", 4.7f);
}

void EN_Menu::Murmurar() {
  if (engine::AudioSource* s = tecleando.Get()) s->Stop();
  if (engine::AudioSource* s = murmullo.Get()) s->Play();
}

void EN_Menu::Teclear() {
  if (engine::AudioSource* s = tecleando.Get()) s->Play();
}
