// A cassette tape: held, the tape button plays its recording through the player's own sound
// player while the rest of the game's sound is turned down, with English subtitles timed to the
// recording; every tape heard is told to the achievements' keeper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/TablaDeTextos.h"
#include "game/interaction/IT_Recogible.h"
#include "platform/core/Sequence.h"

class JG_Jugador;

class PZ_Casete : public IT_Recogible {
  VG_COMPONENT(PZ_Casete, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_Casete>& t);

  /// The game's sound while a recording plays, decibels.
  static constexpr float volumenDuranteCinta = -20.0f;
  static constexpr float volumenCinta = 0.4f;

  /// 0 to 6: its recording in the sound bank's audios_casete and its flag among the tapes heard.
  int32_t numeroCasete = 0;
  /// Shown in the hand while the tape is held; its name goes to the pickup's Recoger.
  engine::Ref<engine::GameObject> objetoActivar;
  std::string lang;
  /// The subtitle shown last.
  std::string subtitl_name;
  TablaDeTextos lines;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Recoger(std::string ObjetoBrazo) override;
  void Soltar(Caida caida) override;
  void ReproducirCasete();
  void DetenerCasete();
  /// Whether this tape's recording is playing now.
  bool Reproduciendo() const { return reproduciendo_; }

  void loadJSON(const std::string& subtitl_file);
  std::vector<std::string> GetText(const std::string& textKey) const;
  std::string LoadScriptFile(const std::string& subtitl_file) const;

  void OnDisable() override;

 protected:
  void Inicializar_Start() override;

 private:
  /// Stops the recording when it ends or a catch starts; shows each subtitle line at its time on
  /// the way. Run by the player: the held tape's own object is hidden.
  static engine::Sequence Reproducir(engine::Ref<PZ_Casete> yo, engine::Ref<JG_Jugador> jugador, float duracion,
                                     std::vector<std::string> textos, std::vector<float> inicios);
  void Volumen(float db) const;
  engine::SequenceHandle detener_;
  bool reproduciendo_ = false;
};
