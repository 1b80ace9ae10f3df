// The script commands that play the board as a player would: watch the planchette spell the
// code, then turn the lock's dials to it with the hand button.
#pragma once

struct ST_ComandosPuzles {
  /// Adds `read-board` and `set-dials` to the script language (done once at start-up).
  static void Registrar();
};
