// What a bat sees of the player: one line from the bat to the middle of the player's body (at the
// feet it would graze the floor), on the bat's layers and within its reach. Both bats look the
// same way; they differ only in what they do with it.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

class JG_Jugador;

enum class VistaDeMurcielago {
  Nada,      // the line reaches nothing within reach
  OtraCosa,  // something within reach that is not the player in plain view (a wall, the shed, a hidden player)
  Jugador,   // the player, in plain view
};

/// Looks from `desde` at `jugador`; `hasta` receives the line's far end.
VistaDeMurcielago MirarAlJugador(const engine::Vec3& desde, const JG_Jugador& jugador, uint32_t capas, float alcance,
                                 engine::Vec3* hasta);
