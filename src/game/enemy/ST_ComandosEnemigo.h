// The script commands that wait for the doll: for its state, and until it is away.
#pragma once

struct ST_ComandosEnemigo {
  /// Adds `expect-doll` and `sneak-to` to the script language (done once at start-up).
  static void Registrar();
};
