// The script command that waits for the doll's state.
#pragma once

struct ST_ComandosEnemigo {
  /// Adds `expect-doll` to the script language (done once at start-up).
  static void Registrar();
};
