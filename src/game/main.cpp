// The vigilia command: starts the game (or a scripted run) from the command line.
#include "game/core/ES_EstadoJuego.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) {
  // Whatever scene the run starts at, the game state is there before its first frame.
  return engine::Application::Main(argc, argv, [](engine::Engine&) { ES_EstadoJuego::AsegurarEstadoJuego(); });
}
