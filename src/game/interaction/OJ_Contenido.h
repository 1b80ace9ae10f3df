// The register of the scene's spots, one list per kind: items take a random spot of their kind
// when the scene starts, and a taken spot leaves its list, so no spot is used twice.
#pragma once

#include <vector>

#include "game/interaction/OJ_Posicion.h"
#include "game/interaction/OJ_Posicion_ParaTirar.h"
#include "platform/core/Component.h"

class OJ_Contenido : public engine::Component {
  VG_COMPONENT(OJ_Contenido, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OJ_Contenido>& t);

  std::vector<engine::Ref<OJ_Posicion>> posiciones;
  std::vector<engine::Ref<OJ_Posicion>> posiciones_tamaño_pequeño;
  std::vector<engine::Ref<OJ_Posicion>> posiciones_tamaño_grande;
  std::vector<engine::Ref<OJ_Posicion>> posiciones_tamaño_muy_grande;
  std::vector<engine::Ref<OJ_Posicion>> posiciones_bateria;
  std::vector<engine::Ref<OJ_Posicion>> posiciones_llave_cobertizo;
  std::vector<engine::Ref<OJ_Posicion_ParaTirar>> posiciones_para_tirar;

  /// A random spot of `grupo`, taken out of its list; null when the list is empty.
  OJ_Posicion* ObtenerPosicion_Elemento(OJ_Posicion::Grupo grupo);
  /// A random clutter spot's transform, taken out of the list; null when none is left.
  engine::Transform* ObtenerPosicion_ParaTirar();
  /// Fills the lists from the spots of the loaded scenes, in the order they are found.
  void Encontrar();

  std::vector<engine::Ref<OJ_Posicion>>& Lista(OJ_Posicion::Grupo grupo);
};
