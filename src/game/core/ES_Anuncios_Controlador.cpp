#include "game/core/ES_Anuncios_Controlador.h"

#include "game/core/ST_Datos.h"

void ES_Anuncios_Controlador::Inicializar() {
  if (inicializado) return;
  inicializado = true;
  if (ST_Datos::Existe(anuncios_personalizados, ST_Datos::Extension))
    Cargar_AnunciosPersonalizados();
  else
    Guardar_AnunciosPersonalizados();
}

void ES_Anuncios_Controlador::Cargar_AnunciosPersonalizados() {
  // An unreadable file is set aside by the store and the record in memory stays in use.
  if (auto leido = ST_Datos::Cargar<ES_Anuncios_Personalizados>(anuncios_personalizados))
    anunciosPersonalizados = *leido;
}

void ES_Anuncios_Controlador::Guardar_AnunciosPersonalizados() {
  ST_Datos::Guardar(anuncios_personalizados, anunciosPersonalizados);
}

void ES_Anuncios_Controlador::Establecer_GDPR(bool activado) {
  anunciosPersonalizados.activado = activado;
  Guardar_AnunciosPersonalizados();
}
