// The skin viewer of the `tienda` panel: one skin on a turning 3D model of its kind, with its
// name, description and rarity stars, and the button panel that puts an unlocked skin in use.
// Its change event tells the tiles and the achievements that skin data changed.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/ES_ExtrasSkin.h"
#include "game/menu/UI_AparicionVisor.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class UI_VisualizadorLogros;
class UI_Rareza_Skin;
class UI_Usar;

using Visualizador_Skins_Aplicar_Cambios = engine::Event<>;

class UI_VisualizadorSkins : public engine::Component {
  VG_COMPONENT(UI_VisualizadorSkins, engine::Component)
 public:
  enum class Configuracion : int32_t { Con_Interaccion = 0, Sin_Interaccion = 1 };
  static void Reflect(engine::TypeBuilder<UI_VisualizadorSkins>& t);

  static constexpr float segundosAparecer = 1.0f;
  /// Degrees a second the model turns while shown.
  static constexpr float giro = 30.0f;

  engine::Ref<UI_VisualizadorLogros> visualizadorLogros;
  /// The viewer camera's object (shown while a skin is on view) and the stand the models turn on.
  engine::Ref<engine::GameObject> camara;
  engine::Ref<engine::GameObject> peana;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> ui_nombre;
  engine::Ref<engine::Text> ui_descripcion;
  engine::Ref<UI_Rareza_Skin> ui_rareza;
  engine::Ref<engine::GameObject> meshRenderer_Gorro;
  engine::Ref<engine::GameObject> meshRenderer_Arma;
  engine::Ref<engine::GameObject> meshRenderer_Puerta;
  engine::Ref<engine::GameObject> meshRenderer_PantallaCine;
  engine::Ref<engine::GameObject> meshRenderer_Dron;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer_Muñeco;
  engine::Ref<engine::UiImage> fondoPanel;
  engine::Ref<ES_ExtrasSkin> skinGorroMenu;
  engine::Ref<UI_Usar> usar;
  bool _visualizando = false;
  int32_t _index = 0;
  int32_t _tipoSkin = 0;

  Visualizador_Skins_Aplicar_Cambios visualizador_Skins_Aplicar_Cambios;

  void Visualizar_Skin(int32_t index, int32_t tipoSkin);
  void Seleccionar_Skin_Globalmente();
  void Cerrar(bool reproducirSonidoCerrar);
  void Desactivar_Skins();
  void Configurar(Configuracion configuracion);
  void ConfigurarNumero(int32_t c) { Configurar(static_cast<Configuracion>(c)); }
  /// Whether the viewer shows (or is fading in) a skin.
  bool IsAbierto() const;

  void Start() override;
  void Update() override;

 private:
  /// The model object of a kind (the doll's is the parent of its meshes); null outside 0..5.
  engine::GameObject* Modelo(int32_t tipo) const;
  UI_AparicionVisor aparicion_{*this, camara, canvasGroup, _visualizando, segundosAparecer};
};

VG_ENUM(UI_VisualizadorSkins::Configuracion, {{0, "Con_Interaccion"}, {1, "Sin_Interaccion"}});
