/*
 * Runs the landline as two sequences that meet in _llamando. Llamada rings and, after a second,
 * sends the doll a noise to follow; it then waits until the flag drops, whether the phone was let
 * go or the landline smashed. Destruir runs when the doll arrives during a call, swaps the whole
 * model for the broken one and drops the flag itself. Utilizado then bars further calls.
 */
#include "game/puzzles/puzzle1/PZ_1_Telefono.h"

#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "game/puzzles/puzzle1/PZ_1_Celular.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_1_Telefono::Reflect(engine::TypeBuilder<PZ_1_Telefono>& t) {
  t.Field("telefonoSano", &PZ_1_Telefono::telefonoSano)
      .Field("telefonoRoto", &PZ_1_Telefono::telefonoRoto)
      .Field("particulasExplosion", &PZ_1_Telefono::particulasExplosion)
      .Field("enemigo", &PZ_1_Telefono::enemigo)
      .Field("celular", &PZ_1_Telefono::celular)
      .Field("audioLlamada", &PZ_1_Telefono::audioLlamada)
      .Field("audioDestruirTelefono", &PZ_1_Telefono::audioDestruirTelefono)
      .Field("puntoNavMesh", &PZ_1_Telefono::puntoNavMesh)
      .Field("scriptObservar", &PZ_1_Telefono::scriptObservar)
      .Field("_llamando", &PZ_1_Telefono::_llamando)
      .Operation("Llamar", &PZ_1_Telefono::Llamar)
      .Operation("CancelarLlamada", &PZ_1_Telefono::CancelarLlamada)
      .Operation("Romper", &PZ_1_Telefono::Romper);
}
VG_REGISTER_COMPONENT(PZ_1_Telefono);

void PZ_1_Telefono::Llamar() {
  if (Utilizado || _llamando) return;
  llamada_ = StartSequence(Llamada());
}

engine::Sequence PZ_1_Telefono::Llamada() {
  _llamando = true;
  Disponible = true;
  if (engine::AudioSource* a = audioLlamada.Get(); a && !a->isPlaying()) a->Play();
  engine::Log::Info(gameObject()->Path() + ": rings");
  // A second, unless the call ends first.
  for (float t = 0; t < 1.0f && _llamando; t += engine::Time::deltaTime()) co_await engine::NextFrame();
  // The flag is tested again because the call may have ended during that second; a doll already
  // chasing the player is not drawn away.
  if (EN_Enemigo* e = enemigo.Get(); e && _llamando && !e->PersiguiendoAlJugador()) {
    engine::GameObject* punto = puntoNavMesh.Get();
    e->Ruido(punto ? punto->transform().position() : transform().position(), EN_Enemigo::EventoEspecial::EscucharTelefono);
  }
  while (_llamando) co_await engine::NextFrame();
  // The one place where the ringing stops: CancelarLlamada and Destruir just lower the flag, and
  // this sequence cleans up when it next resumes.
  if (engine::AudioSource* a = audioLlamada.Get()) a->Stop();
  Disponible = false;
}

void PZ_1_Telefono::Romper() {
  // Utilizado is not set until 0.4 s into Destruir, so the running handle covers that gap against
  // a second start.
  if (Utilizado || !_llamando || destruir_.Running()) return;
  destruir_ = StartSequence(Destruir());
}

engine::Sequence PZ_1_Telefono::Destruir() {
  if (engine::GameObject* o = scriptObservar.Get()) o->SetActive(false);
  EN_Enemigo* e = enemigo.Get();
  if (EN_Voces* v = e ? e->voces.Get() : nullptr) {
    v->Actualizar_EventoEspecial(EN_Enemigo::EventoEspecial::RomperTelefono);
    v->ReproducirVoz(true, 100);
  }
  co_await engine::WaitSeconds(0.4f);
  // From here the smashing is final. Letting go of the phone during the wait above silences the
  // ringing but does not stop this sequence.
  Utilizado = true;
  if (PZ_1_Celular* c = celular.Get()) c->Llamo = true;
  _llamando = false;
  if (engine::GameObject* o = telefonoSano.Get()) o->SetActive(false);
  if (engine::GameObject* o = telefonoRoto.Get()) o->SetActive(true);
  if (engine::GameObject* o = particulasExplosion.Get()) o->SetActive(true);
  if (engine::AudioSource* a = audioDestruirTelefono.Get()) a->Play();
  engine::Log::Info(gameObject()->Path() + ": smashed by the doll");
  // Fetched again, as the enemy may have gone during the wait.
  if (EN_Enemigo* en = enemigo.Get()) en->ContinuarPatrullando();
  co_await engine::WaitSeconds(3.0f);
  if (engine::GameObject* o = particulasExplosion.Get()) o->SetActive(false);
}
