// Decides and grants the fifteen achievements: the collection cards when skins come in, the
// feats at the final door, the shotgun's hit, the seven tapes, the cat's attack. One for the
// whole run; a copy brought by a later load of the menu removes itself. The one that stays is
// the final door's keeper of the feats checked on the way out.
#pragma once

#include <array>
#include <cstdint>

#include "game/puzzles/final/IN_ILogrosSalida.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class UI_VisualizadorSkins;
class UI_VisualizadorLogros;
namespace engine {
class Scene;
}

class ES_Logros_Activador : public engine::Component, public IN_ILogrosSalida {
  VG_COMPONENT(ES_Logros_Activador, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ES_Logros_Activador>& t);

  static inline engine::Ref<ES_Logros_Activador> logrosActivador;

  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<UI_VisualizadorLogros> visualizadorLogros;
  engine::Ref<engine::AudioSource> audioSource;
  bool gatoAtaco = false;
  std::array<bool, 7> cintasEscuchadas{};

  /// Grants achievement `logroIndex` once: saved, banner, sound. Already earned: nothing at all.
  void GanarLogro(int32_t logroIndex);
  void ConsultarSkins();
  void Comprobar_Logro_11_Tiempo_Limite(float tiempoDeJuego) override;
  void Comprobar_Logro_12_Experto() override;
  void Comprobar_Logro_13_La_Escopeta();
  void Comprobar_Logro_14_Gatos_Fantasmas() override;
  void Comprobar_Logro_15_Todas_Las_Cintas();
  void Gato_Ataco() { gatoAtaco = true; }
  /// `cintaIndex` 0..6; another number is logged and ignored.
  void Cinta_Escuchada(int32_t cintaIndex);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Joins the skin viewer of the scene just loaded, and clears the flags of the last visit.
  void EscenaCargada();
  engine::Scene* escena_ = nullptr;
  uint64_t suscripcion_ = 0;
  engine::ObjectId visorSuscrito_{};
};
