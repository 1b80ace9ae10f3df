// The comic: full-screen slides that come in one after another (every 5 s, or at a tap), with a
// caption each. In the comic scene its end fades out, knocks at the door and loads the game; in
// the menu it raises `comic_Cerro` and the menu comes back.
#pragma once

#include <string>
#include <vector>

#include "game/core/TablaDeTextos.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class UI_Diapositivas : public engine::Component {
  VG_COMPONENT(UI_Diapositivas, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Diapositivas>& t);

  struct Diapositiva {
    VG_RECORD(Diapositiva)
    static void Reflect(engine::TypeBuilder<Diapositiva>& t);
    engine::Ref<engine::UiImage> diapositiva;
    /// The slide before fades out as this one comes in.
    bool disolverAnterior = true;
    /// The caption under the picture, which fades with it, and the key of its text.
    engine::Ref<engine::Text> leyenda;
    std::string claveLeyenda;
  };

  /// Seconds a slide stays without a tap.
  static constexpr float segundosPorDiapositiva = 5.0f;
  static constexpr float segundosDisolver = 2.0f;

  std::string resourceFile = "script";
  std::string defaultlanguage = "es";
  engine::Ref<engine::Text> omitir;
  std::vector<Diapositiva> diapositivas;
  engine::Ref<engine::GameObject> canvasCargando;
  /// A group of the comic's mixer, whose mixer exposes "MusicaComic_Volumen".
  engine::AudioMixerGroup* audioMusicaComic = nullptr;
  engine::Ref<engine::AudioSource> golpear_Y_Abrir_Puerta;
  bool cargarEscena = true;
  bool detectarToques = true;
  /// The comic ended without loading a scene (the menu's copy).
  engine::Event<> comic_Cerro;
  std::string lang;
  TablaDeTextos lines;

  /// Slides shown so far (the next one's index).
  int siguiente() const { return k_; }
  bool terminando() const { return static_cast<bool>(salida_) || salidaHecha_; }

  void Reiniciar();
  /// The skip button (true): straight to the exit.
  void CargarEscenaJuego(bool desdeBoton);
  /// A tap on the comic. Fingers reach it through its full-screen backdrop; scripts may call it.
  void Tocar() { toquePendiente_ = true; }
  void OnPointerDown(const engine::PointerEvent&) override { Tocar(); }
  void CambiarIdioma();
  void loadLanguage(const std::string& language);
  std::string LoadScriptFile(const std::string& language) const { return lines.LoadScriptFile(language); }
  std::string GetText(const std::string& textKey) const { return lines.GetLine(textKey); }

  void Start() override;

 private:
  engine::Sequence Secuencia();
  engine::Sequence Disolver(engine::Ref<engine::UiImage> ui, engine::Ref<engine::Text> leyenda, float alfa, float tiempo);
  engine::Sequence CargarEscenaPrincipal();
  void Avanzar();
  void Final();
  bool ToqueNuevo();

  engine::SequenceHandle secuencia_;
  engine::SequenceHandle salida_;
  int k_ = 0;
  bool toquePendiente_ = false;
  bool salidaHecha_ = false;
};
