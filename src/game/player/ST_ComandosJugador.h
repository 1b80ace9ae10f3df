// The script commands of the player's controls: press a context button by its action, check what
// the gaze rests on, crouch or stand with the crouch button.
#pragma once

struct ST_ComandosJugador {
  /// Adds `action`, `expect-looking` and `crouch` to the script language (done once at start-up).
  static void Registrar();
};
