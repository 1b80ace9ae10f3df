// What the doll's drone sensor needs of the drone: whether the player is flying it. The drone
// implements it beside its interactive base, so the doll never depends on the drone's class.
#pragma once

class IN_IDron {
 public:
  virtual ~IN_IDron() = default;
  /// The player is flying the drone (it is the object in use).
  virtual bool Consultar_Usando() const = 0;
};
