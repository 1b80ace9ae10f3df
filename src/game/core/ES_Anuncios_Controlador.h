// Loads and saves the player's consent to personalised adverts (the file
// "anuncios_personalizados"). The adverts themselves are started elsewhere with this consent.
#pragma once

#include <string>

#include "game/core/ES_Anuncios_Personalizados.h"

class ES_Anuncios_Controlador {
 public:
  static inline const std::string anuncios_personalizados = "anuncios_personalizados";

  ES_Anuncios_Personalizados anunciosPersonalizados;
  bool inicializado = false;

  /// Once only: loads the consent file when it exists, else saves the fresh record (consent given).
  void Inicializar();
  void Cargar_AnunciosPersonalizados();
  void Guardar_AnunciosPersonalizados();
  /// Records the player's choice and saves it at once.
  void Establecer_GDPR(bool activado);
};
