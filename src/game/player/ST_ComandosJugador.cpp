/*
 * Puts fingers on the player's on-screen buttons from a script and checks what the gaze rests on.
 * Each command is a function that returns true on success, or fills `error` and returns false. The
 * pressing commands find a button, bring the layout up to date, press with a finger number derived
 * from the action, and then check which object received the press. The gaze command only reads
 * what JG_Vision last stored. Registration happens during static initialisation, through the
 * constant at the end.
 */
#include "game/player/ST_ComandosJugador.h"

#include <string>
#include <vector>

#include "game/player/JG_Vision.h"
#include "game/player/UI_Agacharse.h"
#include "game/player/UI_Boton.h"
#include "game/player/UI_Canvas.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UiModule.h"

namespace {

using engine::ScriptRunner;
using Acciones = IT_Interactivo::Acciones;

/// Fingers of the `action` command: one per action, far from the numbers devices and other
/// commands use, so a held button can be released by naming its action again.
int DedoDe(Acciones accion) { return 2000 + static_cast<int>(accion); }

/// The shown and lit button of `accion` on the game canvas, or null.
engine::GameObject* BotonEncendido(Acciones accion) {
  UI_Canvas* canvas = UI_Canvas::canvas.Get();
  if (!canvas) return nullptr;
  // Several entries may carry the same action, so a hidden or unlit one is passed over and the
  // search goes on; the first usable one wins.
  for (const Boton& b : canvas->botones) {
    engine::UiImage* imagen = b.boton.Get();
    if (b.accion != accion || !imagen || !imagen->gameObject()->activeInHierarchy()) continue;
    if (!imagen->enabled() || !imagen->raycastTarget) continue;
    return imagen->gameObject();
  }
  return nullptr;
}

// A press may be received by a label or icon inside the button, or by an object that contains it,
// so kinship in either direction counts as a hit. A press that reached nothing is a miss.
bool Llega(engine::GameObject* recibido, engine::GameObject* boton) {
  return recibido && (recibido == boton || recibido->transform().IsChildOf(&boton->transform()) ||
                      boton->transform().IsChildOf(&recibido->transform()));
}

bool Accion(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  if (args.empty() || args.size() > 2) {
    *error = "usage: action NAME [tap|down|up]";
    return false;
  }
  Acciones accion;
  if (!IT_Interactivo::TryParseAccion(args[0], &accion)) {
    *error = "'" + args[0] + "' is not an action";
    return false;
  }
  const std::string modo = args.size() > 1 ? args[1] : "tap";
  if (modo != "tap" && modo != "down" && modo != "up") {
    *error = "expected tap, down or up, found '" + modo + "'";
    return false;
  }
  engine::UiModule& ui = runner.context().engine.GetModule<engine::UiModule>();
  const int dedo = DedoDe(accion);
  // Handled before the button is looked up, so a held finger can still be lifted after its button
  // has been hidden or dimmed.
  if (modo == "up") {
    if (!ui.IsFingerDown(dedo)) {
      *error = "the button of " + args[0] + " is not held (action " + args[0] + " down first)";
      return false;
    }
    ui.FingerUp(dedo);
    return true;
  }
  engine::GameObject* boton = BotonEncendido(accion);
  if (!boton) {
    *error = "no button of " + args[0] + " is shown and lit";
    return false;
  }
  ui.UpdateLayout();
  engine::GameObject* recibido = modo == "tap" ? ui.Tap(boton, dedo) : ui.PressAt(boton, dedo);
  if (!Llega(recibido, boton)) {
    // A held press that landed elsewhere is lifted before failing; otherwise the finger would stay
    // down on the wrong object and a later `up` would find it and succeed.
    if (modo == "down" && ui.IsFingerDown(dedo)) ui.FingerUp(dedo);
    *error = "a finger on the button of " + args[0] + " lands on " + (recibido ? "'" + recibido->Path() + "'" : "nothing");
    return false;
  }
  return true;
}

bool EsperarMirada(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  if (args.size() != 1) {
    *error = "usage: expect-looking PATH|none";
    return false;
  }
  JG_Vision* vision = runner.context().engine.scenes().FindObjectOfType<JG_Vision>();
  if (!vision) {
    *error = "there is no gaze (JG_Vision) in the loaded scenes";
    return false;
  }
  // This is the result of the last gaze cast, so a script that has just turned the player needs an
  // update to pass before checking.
  IT_Interactivo* visto = vision->ElementoEnVista.Get();
  if (args[0] == "none") {
    if (!visto) return true;
    *error = "the player looks at '" + visto->gameObject()->Path() + "'";
    return false;
  }
  engine::GameObject* esperado = runner.FindObject(args[0], error);
  if (!esperado) return false;
  if (visto && visto->gameObject() == esperado) return true;
  *error = "the player looks at " + (visto ? "'" + visto->gameObject()->Path() + "'" : std::string("nothing")) +
           ", not '" + esperado->Path() + "'";
  return false;
}

bool Agacharse(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
    *error = "usage: crouch on|off";
    return false;
  }
  UI_Agacharse* boton = runner.context().engine.scenes().FindObjectOfType<UI_Agacharse>();
  if (!boton || !boton->controlador.Get()) {
    *error = "there is no shown crouch button with its controller";
    return false;
  }
  const bool quiero = args[0] == "on";
  // The button toggles, so tapping it when the player is already as wanted would undo the state.
  if (boton->controlador->crouching() == quiero) return true;
  engine::UiModule& ui = runner.context().engine.GetModule<engine::UiModule>();
  ui.UpdateLayout();
  // Success means that the tap reached the button. Whether `crouch off` makes the player stand is
  // decided by CanStand in UI_Agacharse::OnPointerDown.
  engine::GameObject* recibido = ui.Tap(boton->gameObject(), DedoDe(Acciones::Agacharse));
  if (!Llega(recibido, boton->gameObject())) {
    *error = "a finger on the crouch button lands on " + (recibido ? "'" + recibido->Path() + "'" : std::string("nothing"));
    return false;
  }
  return true;
}

}  // namespace

void ST_ComandosJugador::Registrar() {
  // Registrar is public and also runs at start-up; the flag makes later calls return without
  // registering the commands twice.
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  ScriptRunner::RegisterCommand("action", Accion,
                                "action NAME [tap|down|up]: a finger on the shown, lit context button of that action");
  ScriptRunner::RegisterCommand("expect-looking", EsperarMirada,
                                "expect-looking PATH|none: fails unless the gaze rests on that object (or on none)");
  ScriptRunner::RegisterCommand("crouch", Agacharse, "crouch on|off: taps the crouch button when the player is not so");
}

namespace {
// The game's commands are there before any script runs.
[[maybe_unused]] const bool registrados = (ST_ComandosJugador::Registrar(), true);
}  // namespace
