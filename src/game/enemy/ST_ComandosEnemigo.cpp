/*
 * Adds a script command that steps the game frame by frame until the doll reaches a named state or
 * the time runs out. Registrar hands EsperarMuñeco to the script runner during static
 * initialisation. The command reports a failure by filling `error` and returning false.
 */
#include "game/enemy/ST_ComandosEnemigo.h"

#include <string>
#include <vector>

#include "game/enemy/EN_Enemigo.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace {

using engine::ScriptRunner;

/// "Atacando" while a catch runs, else the state's name ("Quieto" before the first move).
std::string EstadoDe(const EN_Enemigo& e) { return e._atacando ? "Atacando" : e.NombreEstado(); }

bool EsperarMuñeco(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  static const std::vector<std::string> estados = {"Quieto", "Patrulla", "Alerta", "Persecucion", "Atacando"};
  bool conocido = false;
  // An unknown name is refused at once, since waiting for it could never succeed.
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
  // Seconds become whole frames, rounded to nearest: 2 s at 0.016 s a frame is 125. Left out, the
  // time gives 0 frames, so the state is tested once without stepping.
  const int frames = static_cast<int>(segundos / runner.frameTime + 0.5f);
  for (int i = 0; EstadoDe(*e) != args[0]; ++i) {
    if (i >= frames) {
      *error = "the doll is in " + EstadoDe(*e) + ", not " + args[0] + (frames > 0 ? " after " + args[1] + " s" : "");
      return false;
    }
    runner.StepFrames(1);
    // The doll is looked up again after each step, because a frame may unload its scene and leave
    // the old pointer dangling.
    if (!(e = muñeco())) {
      *error = "the doll went away while waiting for " + args[0];
      return false;
    }
  }
  return true;
}

}  // namespace

void ST_ComandosEnemigo::Registrar() {
  // Registrar is public and also runs from the initialiser below; the flag makes later calls do
  // nothing.
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  ScriptRunner::RegisterCommand(
      "expect-doll", {EsperarMuñeco, "expect-doll STATE [SECONDS]",
                      "waits up to SECONDS (0 when left out) for the doll's state: Quieto, Patrulla, Alerta, "
                      "Persecucion or Atacando",
                      1, 2});
}

namespace {
// The game's commands are there before any script runs.
[[maybe_unused]] const bool registrados = (ST_ComandosEnemigo::Registrar(), true);
}  // namespace
