#include "game/enemy/ST_ComandosEnemigo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/enemy/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {

using engine::ScriptRunner;

/// "Atacando" while a catch runs, else the state's name ("Quieto" before the first move).
std::string EstadoDe(const EN_Enemigo& e) { return e._atacando ? "Atacando" : e.NombreEstado(); }

bool EsperarMuñeco(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  static const std::vector<std::string> estados = {"Quieto", "Patrulla", "Alerta", "Persecucion", "Atacando"};
  bool conocido = false;
  for (const auto& s : estados) conocido = conocido || s == args[0];
  if (!conocido) {
    *error = "'" + args[0] + "' is not a state of the doll (Quieto, Patrulla, Alerta, Persecucion, Atacando)";
    return false;
  }
  float segundos = 0;
  if (args.size() > 1 && !ScriptRunner::Number(args[1], "expect-doll's seconds", 0, 3600, &segundos, error)) return false;
  auto muñeco = [&runner]() { return runner.context().engine.scenes().FindObjectOfType<EN_Enemigo>(); };
  EN_Enemigo* e = muñeco();
  if (!e) {
    *error = "there is no doll (EN_Enemigo) in the loaded scenes";
    return false;
  }
  const int frames = static_cast<int>(segundos / runner.frameTime + 0.5f);
  for (int i = 0; EstadoDe(*e) != args[0]; ++i) {
    if (i >= frames) {
      *error = "the doll is in " + EstadoDe(*e) + ", not " + args[0] + (frames > 0 ? " after " + args[1] + " s" : "");
      return false;
    }
    runner.StepFrames(1);
    if (!(e = muñeco())) {
      *error = "the doll went away while waiting for " + args[0];
      return false;
    }
  }
  return true;
}

/// The doll is neither hunting nor catching, and at least `metros` from the player.
bool Lejos(const EN_Enemigo& e, float metros) {
  if (e._atacando || e.NombreEstado() == "Alerta" || e.NombreEstado() == "Persecucion") return false;
  const JG_Jugador* j = e.jugador.Get();
  return !j || glm::distance(e.transform().position(), j->transform().position()) >= metros;
}

/// The player frozen by a catch, until the wake-up.
bool Atrapado(const EN_Enemigo& e) {
  const JG_Jugador* j = e.jugador.Get();
  return e._atacando || (j && !j->Reactivado);
}

// sneak-to TARGET... [SECONDS]: what a careful player does. Waits where it stands until the doll
// is away and not hunting, then walks; caught on the way, it waits for the wake-up and sets off
// again from where it woke.
bool Escabullirse(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  if (args.size() != 1 && args.size() != 2 && args.size() != 3 && args.size() != 4) {
    *error = "usage: sneak-to PATH|X Y Z [SECONDS]";
    return false;
  }
  const bool punto = args.size() >= 3;
  const size_t palabras = punto ? 3 : 1;
  float segundos = 180;
  if (args.size() > palabras &&
      !ScriptRunner::Number(args[palabras], "sneak-to's seconds", 0, 3600, &segundos, error))
    return false;
  std::string destino;
  for (size_t i = 0; i < palabras; ++i) destino += " " + args[i];
  EN_Enemigo* e = runner.context().engine.scenes().FindObjectOfType<EN_Enemigo>();
  if (!e) return runner.RunLine("walk-to" + destino + " " + std::to_string(segundos), error);
  constexpr float kLejos = 9.0f, kTramo = 1.0f;
  const int frames = static_cast<int>(segundos / runner.frameTime + 0.5f);
  bool enCamino = false;
  std::string ultimo = "the doll never went away";
  for (int i = 0; i < frames;) {
    if (Atrapado(*e)) {
      enCamino = false;  // woken, the player looks around again before setting off
      runner.StepFrames(1);
      ++i;
      continue;
    }
    if (!enCamino && !Lejos(*e, kLejos)) {
      runner.StepFrames(1);
      ++i;
      continue;
    }
    enCamino = true;
    // One stretch of the walk at a time, so that a catch on the way is seen between stretches.
    const uint64_t antes = engine::Time::frameCount();
    ultimo.clear();
    if (runner.RunLine("walk-to" + destino + " " + std::to_string(kTramo), &ultimo)) return true;
    i += std::max(1, static_cast<int>(engine::Time::frameCount() - antes));
    if (!(e = runner.context().engine.scenes().FindObjectOfType<EN_Enemigo>())) {
      *error = "the doll went away on the way to" + destino;
      return false;
    }
  }
  const JG_Jugador* j = e->jugador.Get();
  *error = "not there after " + std::to_string(segundos) + " s: " + ultimo + " (the doll " + EstadoDe(*e) +
           (j ? ", " + std::to_string(glm::distance(e->transform().position(), j->transform().position())) + " m away)"
              : ")");
  return false;
}

}  // namespace

void ST_ComandosEnemigo::Registrar() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  ScriptRunner::RegisterCommand(
      "expect-doll", {EsperarMuñeco, "expect-doll STATE [SECONDS]",
                      "waits up to SECONDS (0 when left out) for the doll's state: Quieto, Patrulla, Alerta, "
                      "Persecucion or Atacando",
                      1, 2});
  ScriptRunner::RegisterCommand(
      "sneak-to", {Escabullirse, "sneak-to PATH|X Y Z [SECONDS]",
                   "waits until the doll is away and not hunting, then walks there as walk-to does; caught on the "
                   "way, waits for the wake-up and sets off again (fails after SECONDS, default 180)",
                   1, 4});
}

namespace {
// The game's commands are there before any script runs.
[[maybe_unused]] const bool registrados = (ST_ComandosEnemigo::Registrar(), true);
}  // namespace
