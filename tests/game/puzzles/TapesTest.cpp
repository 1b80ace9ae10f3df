// The tapes on the real house: a recording played from the hand with the game's sound turned
// down and English subtitles following it, the sound back when it ends, is cut short or the
// tape is dropped or the player caught, and the achievement of the seven tapes.
#include <gtest/gtest.h>

#include "../interaction/ItemsHouse.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/UI_Observacion_2.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/tapes/PZ_Casete.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

class Tapes : public ItemsHouse {
 protected:
  PZ_Casete* Cinta(int n) { return Get<PZ_Casete>("**/Casete" + std::to_string(n)); }
  float Volumen() {
    float db = 99;
    ES_EstadoEscena::estadoEscena->audioGlobal->audioMixer()->GetFloat("AudioGeneral_Volumen", db);
    return db;
  }
  engine::AudioSource& Fuente() { return *doll_->jugador->audioJugador; }
  std::string Subtitulo() {
    UI_Observacion_2* caja = UI_Canvas::canvas->observacion_2.Get();
    return caja && caja->texto.Get() ? caja->texto->text : std::string();
  }
  /// Opens the drawer the tape lies in and takes the tape.
  void TomarCinta(int n) {
    engine::Transform* t = Find("**/Casete" + std::to_string(n))->transform().parent();
    while (t && !t->gameObject()->GetComponent<IT_Cajon>()) t = t->parent();
    ASSERT_NE(t, nullptr);
    Line("teleport " + t->gameObject()->Path());
    t->gameObject()->GetComponent<IT_Cajon>()->Interaccionar(Acciones::Recoger, false);
    Run(1.0f);
    Take("**/Casete" + std::to_string(n), false);
  }
};

}  // namespace

// In English the tape button plays the recording on the player's own player with the rest
// turned down by 20 dB; each English line shows from the time its sentence starts, and at the
// recording's end the sound is back and the box empty. The button's release does nothing.
TEST_F(Tapes, ARecordingPlaysOverTheDuckedHouseWithTimedSubtitles) {
  Load(3, D::Normal, "en");
  TomarCinta(1);
  EXPECT_EQ(Volumen(), 0.0f);
  Line("action Casete down");
  EXPECT_EQ(Volumen(), PZ_Casete::volumenDuranteCinta);
  ASSERT_TRUE(Fuente().isPlaying());
  ASSERT_TRUE(Fuente().clip);
  EXPECT_EQ(Fuente().clip->name(), "casete_1");
  EXPECT_EQ(Fuente().clip, Sonidos::sonidos->audios_casete[0]);
  EXPECT_FLOAT_EQ(Fuente().volume, PZ_Casete::volumenCinta);
  // The same line and times the game reads.
  TablaDeTextos tabla;
  tabla.AddEntries(*engine::Resources::LoadText("subtitl.en"), "subtitl.en");
  const std::vector<std::string> lineas = tabla.GetText("casete_1");
  const std::vector<std::string> tiempos = tabla.GetText("casete_1_tiempos");
  ASSERT_EQ(lineas.size(), 3u);
  ASSERT_EQ(tiempos.size(), 3u);
  const float largo = Fuente().clip->length();
  float ahora = 0;
  for (size_t i = 0; i < lineas.size(); ++i) {
    const float en = std::stof(tiempos[i]) + 0.1f;
    Run(en - ahora);
    ahora = en;
    EXPECT_EQ(Subtitulo(), lineas[i]) << "at " << ahora << " s";
  }
  Line("action Casete up");
  EXPECT_TRUE(Fuente().isPlaying());
  Run(largo - ahora - 0.2f);
  EXPECT_TRUE(Fuente().isPlaying());
  EXPECT_EQ(Volumen(), PZ_Casete::volumenDuranteCinta);
  Run(0.4f);
  EXPECT_FALSE(Fuente().isPlaying());
  EXPECT_EQ(Volumen(), 0.0f);
  EXPECT_EQ(Subtitulo(), "");
}

// In Spanish a recording shows no subtitle.
TEST_F(Tapes, InSpanishNoSubtitleShows) {
  Load(3, D::Normal, "es");
  TomarCinta(2);
  Line("action Casete");
  for (int i = 0; i < 8; ++i) {
    Run(1.0f);
    EXPECT_EQ(Subtitulo(), "");
  }
  EXPECT_TRUE(Fuente().isPlaying());
}

// A recording cut short by dropping the tape, by a catch, or by playing it again from the start
// stops at once (or starts over) and the house's sound is back at its level.
TEST_F(Tapes, DroppingTheTapeOrACatchStopsTheRecordingAndRestoresTheSound) {
  Load(3, D::Normal, "en");
  TomarCinta(3);
  PZ_Casete* c = Cinta(3);
  c->Interaccionar(Acciones::Casete, false);
  Run(2.0f);
  c->Interaccionar(Acciones::Casete, false);
  const float largo = Fuente().clip->length();
  Run(largo - 1.0f);
  EXPECT_TRUE(Fuente().isPlaying()) << "played again, it starts over";
  Line("action Soltar");
  EXPECT_FALSE(Fuente().isPlaying());
  EXPECT_EQ(Volumen(), 0.0f);
  EXPECT_EQ(Subtitulo(), "");

  Run(1.0f);
  Take("**/Casete3");
  c->Interaccionar(Acciones::Casete, false);
  Run(1.0f);
  ASSERT_EQ(Volumen(), PZ_Casete::volumenDuranteCinta);
  doll_->jugador->Es_Atacado();
  Run(0.1f);
  EXPECT_FALSE(Fuente().isPlaying());
  EXPECT_EQ(Volumen(), 0.0f);
}

// The same tape seven times earns nothing; the seven tapes since the scene loaded earn the
// achievement of the tapes.
TEST_F(Tapes, AllSevenTapesEarnTheirAchievementOnce) {
  Load(3, D::Normal, "es", [] { engine::GameObject::Create("Logros")->AddComponent<ES_Logros_Activador>(); });
  ES_Logros_Activador* logros = ES_Logros_Activador::logrosActivador.Get();
  ASSERT_NE(logros, nullptr);
  ES_Datos_Controlador& datos = ES_EstadoJuego::estadoJuego->DatosControlador();
  TomarCinta(1);
  for (int i = 0; i < 7; ++i) {
    Line("action Casete");
    Run(0.5f);
  }
  EXPECT_FALSE(datos.Consultar_Logro_Desbloqueado(14));
  for (int n = 2; n <= 6; ++n) Cinta(n)->Interaccionar(Acciones::Casete, false);
  EXPECT_FALSE(datos.Consultar_Logro_Desbloqueado(14));
  Cinta(7)->Interaccionar(Acciones::Casete, false);
  EXPECT_TRUE(datos.Consultar_Logro_Desbloqueado(14));
}
