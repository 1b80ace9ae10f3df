/*
 * Draws the chest's prizes from the saved unlock state and the catalogue's weights. GenerarPildora
 * picks the kind of prize; for a skin, GenerarSkin rebuilds the candidates with Actualizar_Datos,
 * shuffles the kinds and draws within the first that still has something locked. The candidate
 * lists are working copies that a draw shuffles and shrinks, so they must be rebuilt before each
 * one. The unlock itself is written to the game's data controller.
 */
#include "game/menu/SC_SistemaCofre.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/core/ST_Utilidades.h"
#include "game/menu/SC_SistemaSeleccion.h"
#include "game/menu/UI_Logro.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void SC_SistemaCofre::Reflect(engine::TypeBuilder<SC_SistemaCofre>& t) {
  t.Field("poderes", &SC_SistemaCofre::poderes)
      .Field("visualizadorSkins", &SC_SistemaCofre::visualizadorSkins)
      .Field("logros", &SC_SistemaCofre::logros)
      .Operation("Actualizar_Datos", &SC_SistemaCofre::Actualizar_Datos);
}
VG_REGISTER_COMPONENT(SC_SistemaCofre);

std::vector<float> SC_SistemaCofre::Skin::ObtenerProbabilidades() const {
  std::vector<float> p;
  p.reserve(skinsEstados.size());
  for (const Skin_Contenedor& s : skinsEstados) p.push_back(s.probabilidad);
  return p;
}

// Searches the scenes only when no viewer was assigned, so an assigned one wins.
void SC_SistemaCofre::Awake() {
  if (engine::Engine* motor = engine::Engine::Current(); motor && !visualizadorSkins)
    visualizadorSkins = motor->scenes().FindObjectOfType<UI_VisualizadorSkins>(true);
}

// A draw of 0.5 falls within the first 0.85 and gives a skin; 0.9 gives a power. The golden egg
// has weight 0, so it is not drawn.
SC_SistemaCofre::Pildora SC_SistemaCofre::GenerarPildora() const {
  return static_cast<Pildora>(SC_SistemaSeleccion::GenerarIndex({0.85f, 0.15f, 0.0f}));
}

// An empty list counts as fully unlocked, so a kind with no skins is passed over.
bool SC_SistemaCofre::Esta_Todo_Desbloqueado(const std::vector<Skin_Contenedor>& lista) {
  for (const Skin_Contenedor& s : lista)
    if (!s.valor) return false;
  return true;
}

// Ensures the game state first, which GenerarSkin relies on when it dereferences it afterwards. It
// also resets poderes, replacing whatever was there.
void SC_SistemaCofre::Actualizar_Datos() {
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_EstadoJuego& estado = *ES_EstadoJuego::estadoJuego;
  ES_Datos_Controlador& datos = estado.DatosControlador();
  ES_Datos_Contenido* contenido = estado.DatosContenido();
  secciones_Skins.clear();
  for (int32_t tipo = 0; tipo < ES_Datos_Contenido::tiposDeSkin; ++tipo) {
    const auto t = static_cast<ES_Datos_Controlador::TipoSkin>(tipo);
    Skin seccion;
    seccion.index = tipo;
    std::vector<Skin_Contenedor> estados;
    for (int32_t i = 0; i < ES_Datos_Contenido::skinsPorTipo; ++i) {
      const ES_Skin_Contenedor* entrada = contenido ? contenido->ObtenerSkin_Contenedor(i, t) : nullptr;
      // Without a catalogue entry the weight is 0. If all weights are 0 the draw returns the first
      // candidate, so a skin can still be won.
      estados.push_back({i, datos.Consultar_Skin_Desbloqueada(i, t), entrada ? entrada->probabilidad : 0.0f});
    }
    seccion.Crear_Contenedor(std::move(estados));
    secciones_Skins.push_back(std::move(seccion));
  }
  poderes = {7, 8, 9};
}

ES_Skin_Contenedor* SC_SistemaCofre::GenerarSkin(Skin_Informaicion* skin_Informaicion) {
  Actualizar_Datos();
  ST_Utilidades::Mezclar(secciones_Skins);
  ES_Datos_Controlador& datos = ES_EstadoJuego::estadoJuego->DatosControlador();
  ES_Datos_Contenido* contenido = ES_EstadoJuego::estadoJuego->DatosContenido();
  while (!secciones_Skins.empty()) {
    Skin& seccion = secciones_Skins.front();
    if (Esta_Todo_Desbloqueado(seccion.skinsEstados)) {
      secciones_Skins.erase(secciones_Skins.begin());
      continue;
    }
    // Each pass either wins a locked skin or removes an unlocked one, so the loop ends. With
    // weights 0.5 (unlocked), 0.3 and 0.2, drawing the first removes it and the next draw runs
    // over 0.5, which gives the others 60% and 40%.
    for (;;) {
      const int32_t k = SC_SistemaSeleccion::GenerarIndex(seccion.ObtenerProbabilidades());
      if (k < 0) break;
      // k is a position in a list that shrinks; the skin's own number is elegido.index.
      const Skin_Contenedor elegido = seccion.skinsEstados[static_cast<size_t>(k)];
      if (elegido.valor) {
        seccion.skinsEstados.erase(seccion.skinsEstados.begin() + k);
        continue;
      }
      const auto tipo = static_cast<ES_Datos_Controlador::TipoSkin>(seccion.index);
      // Saved before the event is raised, because listeners such as ES_Logros_Activador answer it
      // by reading the unlock state.
      datos.Registrar_Skin(elegido.index, tipo, ES_Datos_Controlador::Accion::Desbloquear);
      if (UI_VisualizadorSkins* v = visualizadorSkins.Get()) v->visualizador_Skins_Aplicar_Cambios.Raise();
      if (skin_Informaicion) {
        skin_Informaicion->index = elegido.index;
        skin_Informaicion->tipoSkin = seccion.index;
      }
      return contenido ? contenido->ObtenerSkin_Contenedor(elegido.index, tipo) : nullptr;
    }
    secciones_Skins.erase(secciones_Skins.begin());
  }
  return nullptr;
}
