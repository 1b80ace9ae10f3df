// Keeps a puzzle's pickup within the player's reach: let go over a gap or beyond the fence, it is
// put back where the scene first laid it once it has come to rest (or at once when it falls
// through the world), so no drop can leave its puzzle unsolvable.
#pragma once

#include "platform/core/Math.h"

class IT_Recogible;

class PZ_Recuperable {
 public:
  /// Notes the item's place as the scene laid it.
  void Recordar(IT_Recogible& item);
  /// Called every frame by the item; true on the frame it was put back.
  bool Vigilar(IT_Recogible& item);
  /// Whether a player could stand within reach of `donde`.
  static bool AlAlcance(const engine::Vec3& donde);

  /// Below this height nothing of the house stands: the item has fallen through.
  static constexpr float alturaMinima = -12.0f;
  /// Seconds at rest before the check.
  static constexpr float tiempoEnReposo = 1.0f;
  /// How far from the walkable point found below it the item may lie and still be reached.
  static constexpr float alcance = 1.3f;

 private:
  bool recordado_ = false;
  engine::Vec3 posicion_{0, 0, 0};
  engine::Quat rotacion_{1, 0, 0, 0};
  float reposo_ = 0;
};
