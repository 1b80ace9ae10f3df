/*
 * Shows a skin by putting its texture on the 3D model of its kind, and puts that skin in use on
 * request. Visualizar_Skin stores index and kind, fills the texts, swaps the models and opens the
 * viewer; Update then turns the stand. Seleccionar_Skin_Globalmente works on the stored pair, so
 * it applies to the last skin shown, and it raises the change event once the choice is registered.
 */
#include "game/menu/UI_VisualizadorSkins.h"

#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Rareza_Skin.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorLogros.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_VisualizadorSkins::Reflect(engine::TypeBuilder<UI_VisualizadorSkins>& t) {
  t.Field("visualizadorLogros", &UI_VisualizadorSkins::visualizadorLogros)
      .Field("camara", &UI_VisualizadorSkins::camara)
      .Field("peana", &UI_VisualizadorSkins::peana)
      .Field("canvasGroup", &UI_VisualizadorSkins::canvasGroup)
      .Field("ui_nombre", &UI_VisualizadorSkins::ui_nombre)
      .Field("ui_descripcion", &UI_VisualizadorSkins::ui_descripcion)
      .Field("ui_rareza", &UI_VisualizadorSkins::ui_rareza)
      .Field("meshRenderer_Gorro", &UI_VisualizadorSkins::meshRenderer_Gorro)
      .Field("meshRenderer_Arma", &UI_VisualizadorSkins::meshRenderer_Arma)
      .Field("meshRenderer_Puerta", &UI_VisualizadorSkins::meshRenderer_Puerta)
      .Field("meshRenderer_PantallaCine", &UI_VisualizadorSkins::meshRenderer_PantallaCine)
      .Field("meshRenderer_Dron", &UI_VisualizadorSkins::meshRenderer_Dron)
      .Field("meshRenderer_Muñeco", &UI_VisualizadorSkins::meshRenderer_Muñeco)
      .Field("fondoPanel", &UI_VisualizadorSkins::fondoPanel)
      .Field("skinGorroMenu", &UI_VisualizadorSkins::skinGorroMenu)
      .Field("usar", &UI_VisualizadorSkins::usar)
      .Field("_visualizando", &UI_VisualizadorSkins::_visualizando)
      .Field("_index", &UI_VisualizadorSkins::_index)
      .Field("_tipoSkin", &UI_VisualizadorSkins::_tipoSkin)
      .Operation("Visualizar_Skin", &UI_VisualizadorSkins::Visualizar_Skin)
      .Operation("Seleccionar_Skin_Globalmente", &UI_VisualizadorSkins::Seleccionar_Skin_Globalmente)
      .Operation("Cerrar", &UI_VisualizadorSkins::Cerrar)
      .Operation("Desactivar_Skins", &UI_VisualizadorSkins::Desactivar_Skins)
      .Operation("Configurar", &UI_VisualizadorSkins::ConfigurarNumero);
}
VG_REGISTER_COMPONENT(UI_VisualizadorSkins);

namespace {
// Dresses every mesh renderer found under the model, so a model built from several meshes changes
// as a whole. A null model is skipped, which covers the kinds Modelo has no object for.
void Vestir(engine::GameObject* modelo, const std::string& textura) {
  if (!modelo) return;
  modelo->SetActive(true);
  for (engine::MeshRenderer* r : modelo->GetComponentsInChildren<engine::MeshRenderer>(true))
    r->material().SetTexture("_MainTex", textura);
}
}  // namespace

void UI_VisualizadorSkins::Start() {
  // Listeners already subscribed get one refresh at the start, before any skin has been chosen.
  visualizador_Skins_Aplicar_Cambios.Raise();
  Cerrar(false);
}

// Kind 3 has no case and gives null, like a number outside the range. The doll is not found here:
// its meshes sit in meshRenderer_Muñeco and are handled apart.
engine::GameObject* UI_VisualizadorSkins::Modelo(int32_t tipo) const {
  switch (tipo) {
    case 0: return meshRenderer_Gorro.Get();
    case 1: return meshRenderer_Arma.Get();
    case 2: return meshRenderer_Puerta.Get();
    case 4: return meshRenderer_PantallaCine.Get();
    case 5: return meshRenderer_Dron.Get();
    default: return nullptr;
  }
}

void UI_VisualizadorSkins::Visualizar_Skin(int32_t index, int32_t tipoSkin) {
  // A refused call must leave _index and _tipoSkin alone, because the "use" button acts on them.
  if (!aparicion_.PuedeAbrir()) return;
  if (UI_VisualizadorLogros* l = visualizadorLogros.Get()) l->Desactivar_Logros();
  _index = index;
  _tipoSkin = tipoSkin;
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_Datos_Contenido* contenido = ES_EstadoJuego::estadoJuego->DatosContenido();
  // The skin is null without content data or when the lookup finds none. The viewer then still
  // opens, with empty texts, rarity 0 and no model.
  const ES_Skin_Contenedor* skin =
      contenido ? contenido->ObtenerSkin_Contenedor(index, static_cast<ES_Datos_Controlador::TipoSkin>(tipoSkin)) : nullptr;
  if (engine::Text* t = ui_nombre.Get()) t->SetText(skin ? skin->nombre : std::string());
  if (engine::Text* t = ui_descripcion.Get()) t->SetText(skin ? skin->descripcion : std::string());
  if (UI_Rareza_Skin* r = ui_rareza.Get()) r->AsignarRareza(skin ? skin->rareza : 0);
  // Each kind has its own model, so the previous one must go first: after kind 2, showing kind 1
  // would otherwise leave both on the stand.
  Desactivar_Skins();
  if (skin) {
    if (tipoSkin == static_cast<int32_t>(ES_Datos_Controlador::TipoSkin::Muñeco)) {
      // The doll is a list of separate renderers, any of which may be unset, so each is checked,
      // shown and textured by itself.
      for (auto& m : meshRenderer_Muñeco)
        if (engine::MeshRenderer* r = m.Get()) {
          r->gameObject()->SetActive(true);
          r->material().SetTexture("_MainTex", skin->textura);
        }
    } else {
      Vestir(Modelo(tipoSkin), skin->textura);
    }
  }
  // Every showing starts from the same angle, wherever Update had left the stand.
  if (engine::GameObject* p = peana.Get()) p->transform().SetLocalEulerAngles({0, 200, 0});
  aparicion_.Abrir();
}

void UI_VisualizadorSkins::Update() {
  aparicion_.Update();
  // Scaling by the frame time keeps the speed independent of the frame rate: at 30 degrees a
  // second a frame of 0.02 s adds 0.6 degrees, and a full turn takes 12 s. While closed the stand
  // keeps still.
  if (engine::GameObject* p = peana.Get(); p && aparicion_.IsAbierto())
    p->transform().SetLocalEulerAngles(p->transform().localEulerAngles() + engine::Vec3(0, giro * engine::Time::deltaTime(), 0));
}

bool UI_VisualizadorSkins::IsAbierto() const { return aparicion_.IsAbierto(); }

void UI_VisualizadorSkins::Desactivar_Skins() {
  // This list must match the cases of Modelo; a kind added only there would stay visible when
  // another skin is shown.
  for (int32_t tipo : {0, 1, 2, 4, 5})
    if (engine::GameObject* m = Modelo(tipo)) m->SetActive(false);
  for (auto& m : meshRenderer_Muñeco)
    if (engine::MeshRenderer* r = m.Get()) r->gameObject()->SetActive(false);
}

void UI_VisualizadorSkins::Cerrar(bool reproducirSonidoCerrar) { aparicion_.Cerrar(reproducirSonidoCerrar); }

// Switches only the background image itself, not its object. Any number outside the enum, possible
// through ConfigurarNumero, changes nothing.
void UI_VisualizadorSkins::Configurar(Configuracion configuracion) {
  engine::UiImage* f = fondoPanel.Get();
  if (!f) return;
  if (configuracion == Configuracion::Con_Interaccion) f->SetEnabled(true);
  else if (configuracion == Configuracion::Sin_Interaccion) f->SetEnabled(false);
}

void UI_VisualizadorSkins::Seleccionar_Skin_Globalmente() {
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_Datos_Controlador& datos = ES_EstadoJuego::estadoJuego->DatosControlador();
  const auto tipo = static_cast<ES_Datos_Controlador::TipoSkin>(_tipoSkin);
  // A locked skin can be viewed but not put in use: nothing is registered, no event is raised and
  // skinGorroMenu is not reloaded.
  if (!datos.Consultar_Skin_Desbloqueada(_index, tipo)) return;
  // Registering comes before the event, so whoever answers it already finds the new choice in the
  // data.
  datos.Registrar_Skin(_index, tipo, ES_Datos_Controlador::Accion::Seleccionar);
  visualizador_Skins_Aplicar_Cambios.Raise();
  if (ES_ExtrasSkin* g = skinGorroMenu.Get()) g->Cargar_Skin();
}
