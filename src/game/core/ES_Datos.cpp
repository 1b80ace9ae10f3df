/*
 * Supplies the unlock flags a fresh progress record starts with and the member list that describes
 * the record to the save code.
 */
#include "game/core/ES_Datos.h"

std::vector<bool> ES_Datos::SkinsFrescas() {
  std::vector<bool> skins(skinsIniciales, false);
  // Each kind's selected index starts at 0, so this flag keeps a fresh record from having a locked
  // skin in use.
  skins[0] = true;
  return skins;
}

const std::vector<ST_CampoRegistro<ES_Datos>>& ES_Datos::Campos() {
  using C = ST_CampoRegistro<ES_Datos>;
  // Keep this list in step with the header's declarations. A member left out here would still
  // count in operator==, so a record could differ from another in something the list does not
  // mention.
  static const std::vector<C> campos = {
      C::Entero("skinsPorObjeto", &ES_Datos::skinsPorObjeto),
      C::Banderas("skinsGorro_Desbloqueado", &ES_Datos::skinsGorro_Desbloqueado),
      C::Banderas("skinsArma_Desbloqueado", &ES_Datos::skinsArma_Desbloqueado),
      C::Banderas("skinsPuerta_Desbloqueado", &ES_Datos::skinsPuerta_Desbloqueado),
      C::Banderas("skinsMuñeco_Desbloqueado", &ES_Datos::skinsMuñeco_Desbloqueado),
      C::Banderas("skinsPantallaCine_Desbloqueado", &ES_Datos::skinsPantallaCine_Desbloqueado),
      C::Banderas("skinsDron_Desbloqueado", &ES_Datos::skinsDron_Desbloqueado),
      C::Entero("skinsGorro_Seleccionado", &ES_Datos::skinsGorro_Seleccionado),
      C::Entero("skinsArma_Seleccionado", &ES_Datos::skinsArma_Seleccionado),
      C::Entero("skinsPuerta_Seleccionado", &ES_Datos::skinsPuerta_Seleccionado),
      C::Entero("skinsMuñeco_Seleccionado", &ES_Datos::skinsMuñeco_Seleccionado),
      C::Entero("skinsPantallaCine_Seleccionado", &ES_Datos::skinsPantallaCine_Seleccionado),
      C::Entero("skinsDron_Seleccionado", &ES_Datos::skinsDron_Seleccionado),
      C::Banderas("cartas_Desbloqueado", &ES_Datos::cartas_Desbloqueado),
  };
  return campos;
}
