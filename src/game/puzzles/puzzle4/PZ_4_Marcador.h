// One dial of the board's lock: each use turns it a sixth of a turn to its next symbol and asks
// the lock to compare; once the lock has opened it spins for good and no longer takes the hand.
#pragma once

#include <cstdint>
#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Sequence.h"

class PZ_4_Puerta;

class PZ_4_Marcador : public IT_Interactivo {
  VG_COMPONENT(PZ_4_Marcador, IT_Interactivo)
 public:
  /// Which alphabet the dial shows.
  enum class Tipo : int32_t { Letra1 = 0, Letra2 = 1, Numero = 2 };
  static void Reflect(engine::TypeBuilder<PZ_4_Marcador>& t);

  engine::Ref<PZ_4_Puerta> puerta;
  /// Plays the spinning sound once the lock has opened.
  engine::Ref<engine::AudioSource> audioSource;
  Tipo tipo = Tipo::Letra1;
  /// The symbol shown now, 0 to 5.
  int32_t digito = 0;
  bool completado = false;
  std::string digitos_letras_1 = "ABCDEF";
  std::string digitos_letras_2 = "RSTUVW";
  std::string digitos_numeros = "123456";
  /// Degrees turned per step.
  float grados = 60.0f;
  /// Seconds per step.
  float tiempoDeGiro = 0.5f;
  bool _girando = false;
  bool _girandoConstantemente = false;

  /// Only the press of the hand button turns the dial; a press while it turns is dropped.
  void Interaccionar(Acciones accion, bool seSolto) override;
  /// The symbol shown: a character of the dial's alphabet, or '.' for an unknown type.
  char ObtenerDigito() const;
  /// The endless spin, +1 or -1, unless it already spins.
  void GirarConstantemente(int32_t sentido);

  void Start() override;
  void Update() override;

 private:
  engine::Sequence Girar();
  std::string Digito() const { return std::string(1, ObtenerDigito()); }
  int32_t sentido_ = 1;
};

VG_ENUM(PZ_4_Marcador::Tipo, {{0, "Letra1"}, {1, "Letra2"}, {2, "Numero"}});
