// What a creature that opens doors by walking into them offers a door: the door hands itself
// over and the creature decides when to use it (the cats scratch first).
#pragma once

class IT_Puerta;

class IN_IAbrirPuerta {
 public:
  virtual ~IN_IAbrirPuerta() = default;
  virtual void AbrirPuerta(IT_Puerta* puerta) = 0;
};
