/*
 * Describes the record's single saved member in a list built once and shared by later calls.
 */
#include "game/core/ES_Anuncios_Personalizados.h"

const std::vector<ST_CampoRegistro<ES_Anuncios_Personalizados>>& ES_Anuncios_Personalizados::Campos() {
  using C = ST_CampoRegistro<ES_Anuncios_Personalizados>;
  static const std::vector<C> campos = {C::Booleano("activado", &ES_Anuncios_Personalizados::activado)};
  return campos;
}
