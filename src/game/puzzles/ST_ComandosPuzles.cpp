#include "game/puzzles/ST_ComandosPuzles.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/puzzles/puzzle3/PZ_3_Gancho.h"
#include "game/puzzles/puzzle3/PZ_3_Maquina.h"
#include "game/puzzles/puzzle4/PZ_4_Marcador.h"
#include "game/puzzles/puzzle4/PZ_4_Ouija.h"
#include "game/puzzles/puzzle4/PZ_4_Puerta.h"
#include "platform/app/PlayerScriptCommands.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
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

// claw-to PATH [SECONDS]: steers the claw machine being played over an object, one carriage after
// the other, holding its arrow button until the claw hangs above the object's centre.
bool GarraSobre(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  PZ_3_Maquina* maquina = nullptr;
  for (PZ_3_Maquina* m : runner.context().engine.scenes().FindObjectsOfType<PZ_3_Maquina>())
    if (m->_usando) maquina = m;
  if (!maquina) {
    *error = "no claw machine is being played (put a coin in one first)";
    return false;
  }
  engine::GameObject* objetivo = runner.FindObject(args[0], error);
  if (!objetivo) return false;
  float segundos = 10;
  if (args.size() > 1 && !ScriptRunner::Number(args[1], "claw-to's SECONDS", 0, 600, &segundos, error)) return false;
  PZ_3_Gancho* gancho = maquina->gancho.Get();
  if (!gancho) {
    *error = "the claw machine '" + maquina->gameObject()->Path() + "' has no claw";
    return false;
  }
  if (maquina->_usandoGancho) {
    *error = "the claw is dropping; its carriages do not move until it is back";
    return false;
  }
  struct Carro {
    engine::GameObject* carro;
    const char* mas;    // the button that moves it along its own +x
    const char* menos;  // and along -x
    float velocidad;
  };
  const Carro carros[2] = {{maquina->controlador_H.Get(), "MoverArriba", "MoverAbajo", maquina->velocidad_H},
                           {maquina->controlador_V.Get(), "MoverIzquierda", "MoverDerecha", maquina->velocidad_V}};
  int quedan = static_cast<int>(segundos / runner.frameTime + 0.5f);
  for (const Carro& c : carros) {
    if (!c.carro) {
      *error = "the claw machine '" + maquina->gameObject()->Path() + "' lacks a carriage";
      return false;
    }
    // How far, in the carriage's own units along its x, the claw is from above the object.
    auto falta = [&]() {
      engine::Transform* padre = c.carro->transform().parent();
      const engine::Vec3 eje = padre ? engine::Vec3(padre->localToWorldMatrix() * glm::vec4(1, 0, 0, 0)) : engine::Vec3(1, 0, 0);
      const engine::Vec3 d = engine::PlayerScriptCommands::AimPoint(*objetivo) - gancho->transform().position();
      return glm::dot(d, eje) / glm::dot(eje, eje);
    };
    const float paso = c.velocidad * runner.frameTime;
    float f = falta();
    if (std::abs(f) <= paso) continue;
    const float destino = c.carro->transform().localPosition().x + f;
    if (destino < maquina->minimo_C - paso || destino > maquina->maximo_C + paso) {
      *error = "'" + args[0] + "' lies beyond the reach of the carriage " + c.carro->name + " (it would have to go to " + std::to_string(destino) + ", its limits are " + std::to_string(maquina->minimo_C) + " and " + std::to_string(maquina->maximo_C) + ")";
      return false;
    }
    const int signo = f > 0 ? 1 : -1;
    const std::string boton = signo > 0 ? c.mas : c.menos;
    if (!runner.RunLine("action " + boton + " down", error)) return false;
    while (signo * f > paso / 2) {
      if (quedan-- <= 0) {
        std::string ignorado;
        runner.RunLine("action " + boton + " up", &ignorado);
        char falta_m[32];
        std::snprintf(falta_m, sizeof falta_m, "%.3f", std::abs(f));
        *error = "the claw is still " + std::string(falta_m) + " short of above '" + args[0] + "' after " +
                 (args.size() > 1 ? args[1] : std::string("10")) + " s";
        return false;
      }
      runner.StepFrames(1);
      if (!maquina->_usando) {
        *error = "the player left the claw machine on the way to '" + args[0] + "'";
        return false;
      }
      f = falta();
    }
    if (!runner.RunLine("action " + boton + " up", error)) return false;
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
      "claw-to", {GarraSobre, "claw-to PATH [SECONDS]",
                  "holds the arrow buttons of the claw machine in play until its claw hangs above the object (game)",
                  1, 2});
  ScriptRunner::RegisterCommand(
      "set-dials", {Marcar, "set-dials PATH",
                    "turns each dial of the lock with the hand button until it shows the code read-board read (game)",
                    1, 1});
}

namespace {
// The game's commands are there before any script runs.
[[maybe_unused]] const bool registrados = (ST_ComandosPuzles::Registrar(), true);
}  // namespace
