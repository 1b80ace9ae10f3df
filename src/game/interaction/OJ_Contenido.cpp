/*
 * Sorts the scene's spots into one list per kind and hands them out at random, each draw removing
 * the spot from its list. Encontrar rebuilds the lists from the loaded scenes; after that, items
 * draw by kind and clutter draws from a list of its own, both through the same helper. Draws leave
 * `posiciones` untouched, so it still names the spots already taken.
 */
#include "game/interaction/OJ_Contenido.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void OJ_Contenido::Reflect(engine::TypeBuilder<OJ_Contenido>& t) {
  t.Field("posiciones", &OJ_Contenido::posiciones)
      .Field("posiciones_tamaño_pequeño", &OJ_Contenido::posiciones_tamaño_pequeño)
      .Field("posiciones_tamaño_grande", &OJ_Contenido::posiciones_tamaño_grande)
      .Field("posiciones_tamaño_muy_grande", &OJ_Contenido::posiciones_tamaño_muy_grande)
      .Field("posiciones_bateria", &OJ_Contenido::posiciones_bateria)
      .Field("posiciones_llave_cobertizo", &OJ_Contenido::posiciones_llave_cobertizo)
      .Field("posiciones_para_tirar", &OJ_Contenido::posiciones_para_tirar)
      .Operation("Encontrar", &OJ_Contenido::Encontrar);
}
VG_REGISTER_COMPONENT(OJ_Contenido);

namespace {

// A spot of the list drawn uniformly and removed from it, or null for an empty list (no draw).
template <class T>
T* Tomar(std::vector<engine::Ref<T>>& lista) {
  if (lista.empty()) return nullptr;
  // The upper end has to be exclusive for the index to stay valid: three spots give 0, 1 or 2.
  const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lista.size())));
  // Read before the erase moves the later entries down. An entry whose spot no longer exists also
  // gives null, and is removed all the same.
  T* elegido = lista[i].Get();
  lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
  return elegido;
}

}  // namespace

std::vector<engine::Ref<OJ_Posicion>>& OJ_Contenido::Lista(OJ_Posicion::Grupo grupo) {
  switch (grupo) {
    case OJ_Posicion::Grupo::TamañoGrande: return posiciones_tamaño_grande;
    case OJ_Posicion::Grupo::TamañoMuyGrande: return posiciones_tamaño_muy_grande;
    case OJ_Posicion::Grupo::Bateria: return posiciones_bateria;
    case OJ_Posicion::Grupo::LlaveCobertizo: return posiciones_llave_cobertizo;
    // A value outside the enum shares the small spots, so there is a list to return in every case.
    case OJ_Posicion::Grupo::TamañoPequeño:
    default: return posiciones_tamaño_pequeño;
  }
}

OJ_Posicion* OJ_Contenido::ObtenerPosicion_Elemento(OJ_Posicion::Grupo grupo) { return Tomar(Lista(grupo)); }

engine::Transform* OJ_Contenido::ObtenerPosicion_ParaTirar() {
  OJ_Posicion_ParaTirar* p = Tomar(posiciones_para_tirar);
  return p ? &p->transform() : nullptr;
}

void OJ_Contenido::Encontrar() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  posiciones.clear();
  posiciones_para_tirar.clear();
  for (OJ_Posicion* p : e->scenes().FindObjectsOfType<OJ_Posicion>(true)) posiciones.emplace_back(p);
  for (OJ_Posicion_ParaTirar* p : e->scenes().FindObjectsOfType<OJ_Posicion_ParaTirar>(true))
    posiciones_para_tirar.emplace_back(p);
  // Emptied before the refill, so a second call does not list a spot twice. It does put spots
  // already drawn back on offer.
  for (auto g : {OJ_Posicion::Grupo::TamañoPequeño, OJ_Posicion::Grupo::TamañoGrande, OJ_Posicion::Grupo::TamañoMuyGrande,
                 OJ_Posicion::Grupo::Bateria, OJ_Posicion::Grupo::LlaveCobertizo})
    Lista(g).clear();
  for (const auto& p : posiciones)
    if (p.Get()) Lista(p->grupo).push_back(p);
}
