// Which of the menu's panels is open. Opening one closes whichever other is open, so two taps
// on two panel buttons in one frame leave the later panel open, never both and never none.
#pragma once

#include <functional>

#include "platform/core/Object.h"

class UI_Menu_Paneles {
 public:
  /// `quien` opens its panel; the panel open before (another owner's) is closed first through
  /// the closing call it gave.
  static void Abriendo(engine::ObjectId quien, std::function<void()> cerrar);
  /// `quien`'s panel is closed; forgets it if it was the open one.
  static void Cerrado(engine::ObjectId quien);
  /// The owner of the open panel, or none.
  static engine::ObjectId Abierto();
};
