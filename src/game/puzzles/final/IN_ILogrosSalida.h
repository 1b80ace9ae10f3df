// The achievements the way out checks as the player leaves: the achievements' keeper implements
// it and hands itself to the final door, so the door needs no part of the catalogue.
#pragma once

class IN_ILogrosSalida {
 public:
  virtual ~IN_ILogrosSalida() = default;
  /// The night was won within the time limit (`tiempoDeJuego`, seconds of play).
  virtual void Comprobar_Logro_11_Tiempo_Limite(float tiempoDeJuego) = 0;
  virtual void Comprobar_Logro_12_Experto() = 0;
  virtual void Comprobar_Logro_14_Gatos_Fantasmas() = 0;
};
