// The pictures of the game screen's buttons (hand, drop, crouching and standing man, duct,
// wheel, tape...), painted once as white shapes on clear ground and registered as sprites.
#pragma once

struct UI_Iconos {
  /// Registers every icon under its sprite name ("icono_mano"...); later calls do nothing.
  static void Registrar();
};
