#include "game/puzzles/ST_ComandosPuzles.h"

#include <string>
#include <vector>

#include "game/puzzles/puzzle4/PZ_4_Marcador.h"
#include "game/puzzles/puzzle4/PZ_4_Ouija.h"
#include "game/puzzles/puzzle4/PZ_4_Puerta.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

using engine::ScriptRunner;

// What the last read-board saw: set-dials turns the dials to it.
std::string& CodigoLeido() {
  static std::string codigo;
  return codigo;
}

template <class T>
T* Componente(ScriptRunner& runner, const std::string& path, const char* clase, std::string* error) {
  engine::GameObject* o = runner.FindObject(path, error);
  if (!o) return nullptr;
  T* c = o->GetComponent<T>();
  if (!c) *error = "'" + path + "' has no " + clase;
  return c;
}

bool Usar(ScriptRunner& runner, const std::string& path, std::string* error) {
  return runner.RunLine("look-at " + path, error) && runner.RunLine("frames 2", error) &&
         runner.RunLine("expect-looking " + path, error) && runner.RunLine("action Recoger", error);
}

// read-board PATH: uses the complete board and watches its planchette; every mark of the board's
// face it comes to rest on is read, in order, until it has rested on three.
bool LeerTablero(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  PZ_4_Ouija* o = Componente<PZ_4_Ouija>(runner, args[0], "PZ_4_Ouija", error);
  if (!o) return false;
  engine::GameObject* visor = o->visorOuija.Get();
  engine::Transform* cara = visor ? visor->transform().parent() : nullptr;
  if (!cara) {
    *error = "the board '" + args[0] + "' has no planchette";
    return false;
  }
  if (!Usar(runner, args[0], error)) return false;
  if (!o->_recorriendo) {
    *error = "the board did not move its planchette (" + std::to_string(o->_trozosColocados) + " pieces laid)";
    return false;
  }
  std::string leido;
  engine::Vec3 antes = visor->transform().localPosition();
  int quieto = 0;
  for (int f = 0; f < static_cast<int>(20 / runner.frameTime) && leido.size() < 3; ++f) {
    runner.StepFrames(1);
    const engine::Vec3 ahora = visor->transform().localPosition();
    quieto = glm::length(ahora - antes) < 1e-5f ? quieto + 1 : 0;
    antes = ahora;
    if (quieto != 2) continue;
    // A mark is one of the face's objects named by one character, under the planchette's rest.
    for (engine::Transform* m : cara->children())
      if (m->gameObject()->name.size() == 1 && glm::length(m->localPosition() - ahora) < 0.02f) leido += m->gameObject()->name;
  }
  if (leido.size() != 3) {
    *error = "the planchette rested on '" + leido + "', not on three marks";
    return false;
  }
  CodigoLeido() = leido;
  runner.print("the board spells " + leido);
  return true;
}

// set-dials PATH: turns each dial of the lock, one use of the hand button at a time, until it
// shows the character read from the board at its place.
bool Marcar(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  PZ_4_Puerta* p = Componente<PZ_4_Puerta>(runner, args[0], "PZ_4_Puerta", error);
  if (!p) return false;
  const std::string& codigo = CodigoLeido();
  if (codigo.size() != 3) {
    *error = "no code has been read from a board (read-board first)";
    return false;
  }
  PZ_4_Marcador* dials[3] = {p->marcador1.Get(), p->marcador2.Get(), p->marcador3.Get()};
  for (size_t i = 0; i < 3; ++i) {
    PZ_4_Marcador* d = dials[i];
    if (!d) {
      *error = "the lock has no dial " + std::to_string(i + 1);
      return false;
    }
    for (int paso = 0; d->ObtenerDigito() != codigo[i]; ++paso) {
      if (paso >= 6 || d->completado) {
        *error = "dial " + std::to_string(i + 1) + " never shows '" + codigo[i] + "'";
        return false;
      }
      if (!Usar(runner, d->gameObject()->Path(), error) || !runner.RunLine("wait 0.6", error)) return false;
    }
  }
  return true;
}

}  // namespace

void ST_ComandosPuzles::Registrar() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  ScriptRunner::RegisterCommand(
      "read-board", {LeerTablero, "read-board PATH",
                     "uses the complete spirit board and reads the three marks its planchette rests on (game)", 1, 1});
  ScriptRunner::RegisterCommand(
      "set-dials", {Marcar, "set-dials PATH",
                    "turns each dial of the lock with the hand button until it shows the code read-board read (game)",
                    1, 1});
}

namespace {
// The game's commands are there before any script runs.
[[maybe_unused]] const bool registrados = (ST_ComandosPuzles::Registrar(), true);
}  // namespace
