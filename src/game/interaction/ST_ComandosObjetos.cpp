/*
 * Adds a script command that compares the item in the player's hand with an object path or with
 * `none`. It returns true on a match, otherwise false with the reason in `error`. Registration
 * happens during static initialisation, through the constant at the end.
 */
#include "game/interaction/ST_ComandosObjetos.h"

#include <string>
#include <vector>

#include "game/interaction/IT_Cartera.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/GameObject.h"

namespace {

using engine::ScriptRunner;

bool EsperarEnMano(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  if (args.size() != 1) {
    *error = "usage: expect-held PATH|none";
    return false;
  }
  IT_Cartera* cartera = IT_Cartera::cartera.Get();
  if (!cartera) {
    *error = "there are no player's slots (IT_Cartera) in the loaded scenes";
    return false;
  }
  IT_Interactivo* enMano = cartera->ElementoEnCartera.Get();
  const std::string tiene = enMano ? "'" + enMano->gameObject()->Path() + "'" : std::string("nothing");
  // Tested before the lookup, so the word `none` is never taken as an object's path.
  if (args[0] == "none") {
    if (!enMano) return true;
    *error = "the hand holds " + tiene;
    return false;
  }
  engine::GameObject* esperado = runner.FindObject(args[0], error);
  if (!esperado) return false;
  // Compares the objects themselves, so a different item with the same path does not pass.
  if (enMano && enMano->gameObject() == esperado) return true;
  *error = "the hand holds " + tiene + ", not '" + esperado->Path() + "'";
  return false;
}

}  // namespace

void ST_ComandosObjetos::Registrar() {
  static bool hecho = false;
  // Later calls stop here, so the command is registered once.
  if (hecho) return;
  hecho = true;
  ScriptRunner::RegisterCommand("expect-held", EsperarEnMano,
                                "expect-held PATH|none: fails unless the hand holds that item (or nothing)");
}

namespace {
// The game's commands are there before any script runs.
[[maybe_unused]] const bool registrados = (ST_ComandosObjetos::Registrar(), true);
}  // namespace
