// The chest's prize draw, in two stages: first the kind of prize (a pill: skin, power or golden
// egg), then for a skin which one: a kind chosen evenly among those with a locked skin, and in it
// a locked skin chosen by the catalogue's weights.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/ES_Datos_Contenido.h"
#include "platform/core/Component.h"

class UI_VisualizadorSkins;
class UI_Logro;

class SC_SistemaCofre : public engine::Component {
  VG_COMPONENT(SC_SistemaCofre, engine::Component)
 public:
  enum class Pildora : int32_t { Skin = 0, Poder = 1, HuevoDeOro = 2 };
  static void Reflect(engine::TypeBuilder<SC_SistemaCofre>& t);

  struct Skin_Contenedor {
    int32_t index = 0;
    bool valor = false;
    float probabilidad = 0;
  };
  struct Skin {
    int32_t index = 0;
    std::vector<Skin_Contenedor> skinsEstados;
    std::vector<float> ObtenerProbabilidades() const;
    void Crear_Contenedor(std::vector<Skin_Contenedor> estados) { skinsEstados = std::move(estados); }
  };

  std::vector<Skin> secciones_Skins;
  std::vector<int32_t> poderes;
  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  std::vector<engine::Ref<UI_Logro>> logros;

  Pildora GenerarPildora() const;
  /// Unlocks a drawn skin (saved) and returns its catalogue entry; null when all are unlocked.
  ES_Skin_Contenedor* GenerarSkin(Skin_Informaicion* skin_Informaicion);
  void Actualizar_Datos();
  static bool Esta_Todo_Desbloqueado(const std::vector<Skin_Contenedor>& lista);

  void Awake() override;
  void Start() override { Actualizar_Datos(); }
};

VG_ENUM(SC_SistemaCofre::Pildora, {{0, "Skin"}, {1, "Poder"}, {2, "HuevoDeOro"}});
