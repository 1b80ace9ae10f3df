// The vigilia command: starts the game (or a scripted run) from the command line.
#include "platform/app/Application.h"

int main(int argc, char** argv) { return engine::Application::Main(argc, argv); }
