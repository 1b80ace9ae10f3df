/*
 * Puts the texture of the selected skin on a set of renderers. Awake gathers the renderers, then
 * Cargar_Skin reads the selection for tipoSkin from the game state, looks it up in the content
 * catalogue and sets the texture on each.
 */
#include "game/core/ES_ExtrasSkin.h"

#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void ES_ExtrasSkin::Reflect(engine::TypeBuilder<ES_ExtrasSkin>& t) {
  t.Field("tipoSkin", &ES_ExtrasSkin::tipoSkin)
      .Field("meshRenderer", &ES_ExtrasSkin::meshRenderer)
      .Field("materiales", &ES_ExtrasSkin::materiales)
      .Operation("Cargar_Skin", &ES_ExtrasSkin::Cargar_Skin);
}
VG_REGISTER_COMPONENT(ES_ExtrasSkin);

void ES_ExtrasSkin::Awake() {
  meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
  // A list that is already filled is kept; only an empty one is built from the hierarchy.
  if (materiales.empty())
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) materiales.push_back(r);
}

void ES_ExtrasSkin::Cargar_Skin() {
  // Lets a scene started on its own still find a selection; without an engine nothing is created,
  // hence the null test below.
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  ES_Datos_Contenido* contenido = estado ? estado->DatosContenido() : nullptr;
  if (!contenido) return;
  const int32_t seleccion = estado->DatosControlador().Consultar_Skin_Seleccionada(tipoSkin);
  const ES_Skin_Contenedor* skin = contenido->ObtenerSkin_Contenedor(seleccion, tipoSkin);
  // A selection without a catalogue entry leaves the present textures alone.
  if (!skin) return;
  for (auto& r : materiales)
    if (engine::MeshRenderer* m = r.Get()) m->material().SetTexture("_MainTex", skin->textura);
}
