// The names of object tags and collision layers the game uses; each constant holds its own name.
#pragma once

#include <string>

struct ES_Tags {
  static inline const std::string Default = "Default";
  static inline const std::string Jugador = "Jugador";
  static inline const std::string Enemigo = "Enemigo";
  static inline const std::string Suelo = "Suelo";
  static inline const std::string Interactivo = "Interactivo";
  static inline const std::string Nulo = "Nulo";
  static inline const std::string Estatico = "Estatico";
  static inline const std::string Llave = "Llave";
  static inline const std::string ObjetoEnemigo = "ObjetoEnemigo";
  static inline const std::string Puerta = "Puerta";
  static inline const std::string Dron = "Dron";
  static inline const std::string Fantasma = "Fantasma";
  static inline const std::string Escalera = "Escalera";
  static inline const std::string ObjetoDeMaquina = "ObjetoDeMaquina";
  static inline const std::string Interactivo_C = "Interactivo_C";
  static inline const std::string Estatico_F = "Estatico_F";
  static inline const std::string Hueso = "Hueso";
  static inline const std::string Candado = "Candado";
  static inline const std::string BloquearDron = "BloquearDron";
  static inline const std::string Gato = "Gato";
  static inline const std::string Animal = "Animal";
  static inline const std::string Cobertizo = "Cobertizo";
  static inline const std::string Murcielago = "Murcielago";

  /// Every name above, in declaration order (the project's tag and layer tables hold them all).
  static const std::string* const Todos[23];
};
