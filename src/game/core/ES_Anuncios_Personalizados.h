// The player's consent to personalised adverts, saved in the file "anuncios_personalizados".
#pragma once

#include <vector>

#include "game/core/ST_CampoRegistro.h"

class ES_Anuncios_Personalizados {
 public:
  static constexpr const char* nombreClase = "ES_Anuncios_Personalizados";

  /// Personalised adverts allowed.
  bool activado = true;

  static const std::vector<ST_CampoRegistro<ES_Anuncios_Personalizados>>& Campos();

  bool operator==(const ES_Anuncios_Personalizados&) const = default;
};
