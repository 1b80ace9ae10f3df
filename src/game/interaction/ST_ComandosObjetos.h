// The script commands of the items: which item the hand holds.
#pragma once

struct ST_ComandosObjetos {
  /// Adds `expect-held` to the script language (done once at start-up).
  static void Registrar();
};
