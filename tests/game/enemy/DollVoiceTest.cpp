// The doll's voice on the real house: every group of both voice sets has its spoken takes and
// their subtitles, which line is chosen and when one is dropped, the drone sensor, and the
// chase music's fade and versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DollHouse.h"
#include "game/enemy/EN_Sensor.h"
#include "game/enemy/EN_Voces.h"
#include "game/enemy/IN_IDron.h"
#include "game/enemy/MS_MusicaPersecucion.h"
#include "game/interaction/UI_Observacion.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistration.h"
#include "support/LogCapture.h"

namespace {

using Evento = EN_Enemigo::EventoEspecial;
using Accion = EN_Enemigo::Accion;

// Pairs a group's name, used only in failure traces, with a pointer to its list inside
// EN_Voces_Contenido, so one table can be applied to either voice set.
struct Arreglo {
  const char* nombre;
  std::vector<EN_Voces_Grupo> EN_Voces_Contenido::*campo;
};
// A list is checked by the loop over both sets only if it has an entry here, so one added to
// EN_Voces_Contenido needs its own line.
const std::vector<Arreglo> kArreglos = {
    {"patrullar", &EN_Voces_Contenido::patrullar},           {"perseguir", &EN_Voces_Contenido::perseguir},
    {"observar", &EN_Voces_Contenido::observar},             {"atacar", &EN_Voces_Contenido::atacar},
    {"verDron", &EN_Voces_Contenido::verDron},               {"escucharMuñeco", &EN_Voces_Contenido::escucharMuñeco},
    {"escucharTelefono", &EN_Voces_Contenido::escucharTelefono}, {"romperTelefono", &EN_Voces_Contenido::romperTelefono},
    {"escucharCrujido", &EN_Voces_Contenido::escucharCrujido}, {"gatoAtaca", &EN_Voces_Contenido::gatoAtaca},
    {"gatoMuere", &EN_Voces_Contenido::gatoMuere},           {"patrullarConGatos", &EN_Voces_Contenido::patrullarConGatos}};

bool Contiene(const std::string& s, const std::string& parte) { return s.find(parte) != std::string::npos; }

// Each test calls Cargar first, then speaks through Decir, which sets the action and event
// directly instead of playing the game into that situation. It reads the result back from
// ultimoClip and from the doll's audio source.
class VozDoll : public DollHouse {
 protected:
  // Fetches the voice and its source again after each load, so a test that goes through several
  // difficulties must call this for each one and redo any change it made to the clips.
  void Cargar(D d) {
    Load(d);
    voces_ = doll_->voces.Get();
    ASSERT_NE(voces_, nullptr);
    fuente_ = voces_->audioEnemigo.Get();
    ASSERT_NE(fuente_, nullptr);
  }
  /// Says a line for `accion` and `evento`; the clip it played, or "" when it kept quiet.
  std::string Decir(Accion accion, Evento evento, bool forzar = true) {
    // Cleared first so that an empty result means this call played nothing; otherwise the name of
    // an earlier line would be returned.
    voces_->ultimoClip.clear();
    voces_->Actualizar_Accion(accion);
    voces_->Actualizar_EventoEspecial(evento);
    voces_->ReproducirVoz(forzar, 100);
    return voces_->ultimoClip;
  }
  EN_Voces* voces_ = nullptr;
  engine::AudioSource* fuente_ = nullptr;
};

}  // namespace

// The clips are the build's spoken lines: each take loads, lasts like a spoken line, and has the
// English subtitle it needs to be heard when the texts are English.
TEST_F(VozDoll, EveryGroupOfBothLanguagesHasSpokenTakesWithSubtitles) {
  Cargar(D::Normal);
  engine::Settings::SetString("prefsLanguage", "en");
  // No line is spoken in this test, so the subtitle table that GetText reads is loaded by hand.
  voces_->loadJSON("subtitl.en");
  for (const auto* set : {&voces_->vocesEspañol, &voces_->vocesIngles}) {
    // The set's address decides the prefix its clips must carry, which catches a take filed under
    // the wrong language.
    const std::string lengua = set == &voces_->vocesEspañol ? "voz_es_" : "voz_en_";
    for (const Arreglo& a : kArreglos) {
      SCOPED_TRACE(lengua + a.nombre);
      const std::vector<EN_Voces_Grupo>& grupos = set->*a.campo;
      // An empty list would pass the loop below without checking anything.
      ASSERT_FALSE(grupos.empty());
      for (const EN_Voces_Grupo& g : grupos) {
        ASSERT_GE(g.audios.size(), 2u);
        for (const engine::AudioClipPtr& clip : g.audios) {
          ASSERT_TRUE(clip);
          // rfind with position 0 can match only at the start, so this is a test for the prefix.
          EXPECT_EQ(clip->name().rfind(lengua, 0), 0u) << clip->name();
          EXPECT_GT(clip->length(), 0.4f) << clip->name();
          EXPECT_LT(clip->length(), 6.0f) << clip->name();
          // GetText answers "-1" as its first entry for a clip that has no subtitle.
          EXPECT_NE(voces_->GetText(clip->name()).front(), "-1") << clip->name() << " has no subtitle";
        }
      }
    }
  }
}

TEST_F(VozDoll, TheLineFollowsTheEventOrElseTheAction) {
  Cargar(D::Normal);
  struct Caso {
    Accion accion;
    Evento evento;
    const char* grupo;
  };
  // Cases that pair an event with an action show that the event wins: Perseguir with
  // EscucharTelefono must give the telephone line, not the chase one. The underscores on both
  // sides keep a group name from matching inside a longer one.
  const std::vector<Caso> casos = {{Accion::Observar, Evento::Nulo, "_observar_"},
                                   {Accion::Perseguir, Evento::Nulo, "_perseguir_"},
                                   {Accion::Atacar, Evento::Nulo, "_atacar_"},
                                   {Accion::Patrullar, Evento::EscucharCrujido, "_escucharcrujido_"},
                                   {Accion::Perseguir, Evento::EscucharTelefono, "_escuchartelefono_"},
                                   {Accion::Observar, Evento::RomperTelefono, "_rompertelefono_"},
                                   {Accion::Patrullar, Evento::GatoMuere, "_gatomuere_"}};
  for (const Caso& c : casos) {
    const std::string clip = Decir(c.accion, c.evento);
    EXPECT_TRUE(Contiene(clip, c.grupo)) << c.grupo << " got " << clip;
    // A spoken line uses up its event; if it stayed, the next case with Nulo would be the only
    // thing clearing it.
    EXPECT_EQ(voces_->_eventoEspecial, Evento::Nulo);
  }
  // The voice language picks the set.
  EXPECT_EQ(Decir(Accion::Perseguir, Evento::Nulo).rfind("voz_es_", 0), 0u);
  // The voice language belongs to the game state and is separate from the "prefsLanguage" setting,
  // which governs the texts. The change takes effect on the next line without loading the scene
  // again.
  ES_EstadoJuego::estadoJuego->AsignarIdioma(ES_EstadoJuego::Idioma::Ingles);
  EXPECT_EQ(Decir(Accion::Perseguir, Evento::Nulo).rfind("voz_en_", 0), 0u);
}

TEST_F(VozDoll, PatrolLinesAboutTheCatsOnlyAtTheHardSettings) {
  for (D d : {D::Normal, D::Extremo}) {
    Cargar(d);
    int conGatos = 0;
    // At Extremo 500 draws at one in five should give 100 cat lines, and the band of 40 accepts 60
    // to 140. Each draw is forced, so none is lost because the previous line is still playing.
    const int n = 500;
    for (int i = 0; i < n; ++i) conGatos += Contiene(Decir(Accion::Patrullar, Evento::Nulo), "_patrullarcongatos_");
    if (d == D::Normal) EXPECT_EQ(conGatos, 0);
    else EXPECT_NEAR(conGatos, n / 5, 40);  // one in five, four standard deviations either side
  }
}

TEST_F(VozDoll, AForcedLineCutsInAndAnOtherIsDroppedKeepingItsEvent) {
  Cargar(D::Normal);
  const std::string primera = Decir(Accion::Perseguir, Evento::Nulo);
  ASSERT_FALSE(primera.empty());
  ASSERT_TRUE(fuente_->isPlaying());
  // Not forced, while the first still plays: nothing changes, and the event waits.
  EXPECT_EQ(Decir(Accion::Patrullar, Evento::EscucharCrujido, false), "");
  // A line dropped because another is playing leaves its event pending, unlike one that is spoken.
  // The VerDron event set next replaces it.
  EXPECT_EQ(voces_->_eventoEspecial, Evento::EscucharCrujido);
  EXPECT_EQ(fuente_->clip->name(), primera);
  // Forced, it cuts in.
  EXPECT_TRUE(Contiene(Decir(Accion::Patrullar, Evento::VerDron, true), "_verdron_"));
  EXPECT_NE(fuente_->clip->name(), primera);
  // Knocked down, the doll says nothing at all.
  fuente_->Stop();
  // Set directly, without a fall. The source was stopped just before, so silence afterwards proves
  // that even a forced line did not start.
  doll_->_neutralizado = true;
  EXPECT_EQ(Decir(Accion::Atacar, Evento::Nulo), "");
  EXPECT_FALSE(fuente_->isPlaying());
}

TEST_F(VozDoll, EnglishTextsShowTheSubtitleAndSilenceAClipWithoutOne) {
  Cargar(D::Normal);
  UI_Observacion* caja = engine().scenes().FindObjectOfType<UI_Observacion>(true);
  ASSERT_NE(caja, nullptr);
  // Only the texts become English; the voice stays Spanish, which is why the clip replaced further
  // down is in vocesEspañol.
  engine::Settings::SetString("prefsLanguage", "en");
  const std::string clip = Decir(Accion::Atacar, Evento::Nulo);
  ASSERT_FALSE(clip.empty());
  EXPECT_EQ(voces_->subtitl_name, voces_->GetText(clip).front());
  // Gives the box some frames to take over the subtitle before its text is read.
  Run(0.5f);
  ASSERT_TRUE(caja->texto.Get());
  EXPECT_EQ(caja->texto->text, voces_->subtitl_name);

  // A take nobody wrote a subtitle for.
  const auto sinTexto = engine::AudioClip::FromSamples("toma_sin_subtitulo", std::vector<float>(22050, 0.1f), 1, 22050);
  // With a single group holding a single take the choice is certain. The clip has 22050 samples at
  // 22050 Hz, one second, so it is still sounding when isPlaying is read straight after.
  voces_->vocesEspañol.gatoAtaca = {EN_Voces_Grupo{{sinTexto}}};
  // The attack line may still be playing, and would make the check for silence fail.
  fuente_->Stop();
  EXPECT_EQ(Decir(Accion::Patrullar, Evento::GatoAtaca), "");
  EXPECT_FALSE(fuente_->isPlaying());
  // The same clip is heard once the texts are Spanish, so it was the missing subtitle that
  // silenced it.
  engine::Settings::SetString("prefsLanguage", "es");
  EXPECT_EQ(Decir(Accion::Patrullar, Evento::GatoAtaca), "toma_sin_subtitulo");
  EXPECT_TRUE(fuente_->isPlaying());
}

TEST_F(VozDoll, SubtitlesTurnedOffLeaveTheLineHeardWithoutItsBox) {
  Cargar(D::Normal);
  UI_Observacion* caja = engine().scenes().FindObjectOfType<UI_Observacion>(true);
  ASSERT_TRUE(caja && caja->texto.Get());
  engine::Settings::SetString("prefsLanguage", "en");
  engine::Settings::SetString("subtitulos", "false");
  // Emptied first so that text found later could only come from this line.
  caja->texto->SetText("");
  const std::string clip = Decir(Accion::Atacar, Evento::Nulo);
  ASSERT_FALSE(clip.empty());
  EXPECT_TRUE(fuente_->isPlaying());
  // The same wait after which the subtitle is expected in the box when subtitles are on.
  Run(0.5f);
  EXPECT_EQ(caja->texto->text, "");
}

TEST_F(VozDoll, AMissingClipIsAnErrorLineAndSilence) {
  Cargar(D::Normal);
  // Two ways for a clip to be missing: a list with no group at all, and below it a group whose
  // takes are all null.
  voces_->vocesEspañol.escucharMuñeco.clear();
  voces_->vocesEspañol.gatoMuere = {EN_Voces_Grupo{{nullptr, nullptr}}};
  test::LogCapture log;
  EXPECT_EQ(Decir(Accion::Patrullar, Evento::EscucharMuñeco), "");
  EXPECT_EQ(Decir(Accion::Patrullar, Evento::GatoMuere), "");
  EXPECT_FALSE(fuente_->isPlaying());
  // The message prints enum values: Patrullar is 0, EscucharMuñeco 2 and GatoMuere 7. Reordering
  // either enum changes the expected text.
  EXPECT_TRUE(log.HasError("no voice clip for action 0, event 2"));
  EXPECT_TRUE(log.HasError("no voice clip for action 0, event 7"));
  // A line that fails for want of a clip still uses up its event, so the error is not repeated by
  // the next line.
  EXPECT_EQ(voces_->_eventoEspecial, Evento::Nulo);
}

namespace {
// A drone whose flown state the test switches by hand, so nearness and flight can be varied
// separately.
class DronDePrueba : public engine::Component, public IN_IDron {
  VG_COMPONENT(DronDePrueba, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DronDePrueba>&) {}
  bool volando = false;
  bool Consultar_Usando() const override { return volando; }
};
VG_REGISTER_COMPONENT(DronDePrueba);
}  // namespace

TEST_F(VozDoll, TheFlownDroneIsNoticedOnceEachTimeItComesNear) {
  Cargar(D::Normal);
  EN_Sensor* sensor = doll_->GetComponent<EN_Sensor>();
  ASSERT_NE(sensor, nullptr);
  engine::GameObject* objeto = engine::GameObject::Create("DronDePrueba");
  DronDePrueba* dron = objeto->AddComponent<DronDePrueba>();
  sensor->dron = objeto;
  // Both points are fixed from where the doll stands now: about 1.4 m away and about 8.1 m away.
  const engine::Vec3 cerca = DollAt() + engine::Vec3(1, 1, 0), lejos = DollAt() + engine::Vec3(8, 1, 0);
  int lineas = 0;
  auto mover = [&](const engine::Vec3& p, int frames) {
    objeto->transform().SetPosition(p);
    for (int i = 0; i < frames; ++i) {
      // Cleared before every frame because ultimoClip keeps its value; without this one line would
      // be counted again on each later frame.
      voces_->ultimoClip.clear();
      engine().Step(1.0f / 60);
      lineas += Contiene(voces_->ultimoClip, "_verdron_");
    }
  };
  mover(cerca, 30);  // resting there, not flown
  EXPECT_EQ(lineas, 0);
  // Starting to fly within range counts as coming near, although the drone has not moved.
  dron->volando = true;
  mover(cerca, 30);  // taken up where it lay
  EXPECT_EQ(lineas, 1);
  mover(lejos, 5);
  // Noticed again only because it went out of range in between; the 30 frames near the doll add
  // one line, not thirty.
  mover(cerca, 30);
  EXPECT_EQ(lineas, 2);
  mover(lejos, 5);
  // Landed before it returns, so coming near adds nothing and the count stays at 2.
  dron->volando = false;
  mover(cerca, 30);
  EXPECT_EQ(lineas, 2);
}

TEST_F(VozDoll, ChaseMusicSwellsFadesAndMovesToItsNextVersion) {
  Cargar(D::Normal);
  MS_MusicaPersecucion* musica = voces_->musicaPersecucion.Get();
  ASSERT_NE(musica, nullptr);
  ASSERT_GE(musica->versiones.size(), 2u);
  engine::AudioSource* fuente = musica->audioSource.Get();
  ASSERT_NE(fuente, nullptr);
  EXPECT_TRUE(fuente->loop);
  for (const auto& v : musica->versiones) {
    ASSERT_TRUE(v);
    EXPECT_GT(v->length(), 8.0f) << v->name();
  }
  // The doll itself keeps the music off while it does not see the player: stand it aside.
  doll_->SetEnabled(false);
  const int32_t antes = musica->_version;
  voces_->MusicaPersecucion(true);
  // The version advances before playing and wraps: with two versions, 0 gives 1 and 1 gives 0.
  EXPECT_EQ(musica->_version, (antes + 1) % static_cast<int32_t>(musica->versiones.size()));
  EXPECT_EQ(fuente->clip, musica->versiones[static_cast<size_t>(musica->_version)]);
  EXPECT_TRUE(fuente->isPlaying());
  Run(1);
  // One second is enough to swell almost to the full volume of 0.2, which it must not exceed.
  EXPECT_GT(fuente->volume, 0.18f);
  EXPECT_LE(fuente->volume, 0.2f);
  // A chase that starts again while the music is still heard keeps its version.
  voces_->MusicaPersecucion(false);
  Run(1);
  // Confirms that the music is still audible after a second of fading, the condition for keeping
  // its version below.
  EXPECT_GT(fuente->volume, 0.1f);
  const int32_t sigue = musica->_version;
  voces_->MusicaPersecucion(true);
  EXPECT_EQ(musica->_version, sigue);
  // Once it has died away, the next chase plays the next version, wrapping after the last.
  voces_->MusicaPersecucion(false);
  Run(8);
  EXPECT_LT(fuente->volume, 0.01f);
  // Placed on the last version so that the next chase has to wrap to 0.
  musica->_version = static_cast<int32_t>(musica->versiones.size()) - 1;
  voces_->MusicaPersecucion(true);
  EXPECT_EQ(musica->_version, 0);
  EXPECT_EQ(fuente->clip, musica->versiones[0]);
}

// The bat's evil cry is kept for the two hardest settings; any other clip plays everywhere.
TEST_F(VozDoll, TheBatsCryIsHeardOnlyAtTheHardestSettings) {
  // The name is what marks this clip as the cry; its 11025 samples at 22050 Hz last half a second.
  const auto grito = engine::AudioClip::FromSamples("murcielago_brell_maligno", std::vector<float>(11025, 0.1f), 1, 22050);
  struct Caso {
    D d;
    bool suena;
  };
  for (const Caso& c : std::vector<Caso>{{D::Facil, false}, {D::Normal, false}, {D::Dificil, false}, {D::Extremo, true}, {D::Fantasma, true}}) {
    SCOPED_TRACE(static_cast<int>(c.d));
    Cargar(c.d);
    // The same clip and event are used at every difficulty, so only the difficulty can decide
    // whether it sounds.
    voces_->vocesEspañol.escucharCrujido = {EN_Voces_Grupo{{grito}}};
    EXPECT_EQ(Decir(Accion::Patrullar, Evento::EscucharCrujido), c.suena ? "murcielago_brell_maligno" : "");
    EXPECT_EQ(fuente_->isPlaying(), c.suena);
    // The event is used up even where the cry is withheld.
    EXPECT_EQ(voces_->_eventoEspecial, Evento::Nulo);
  }
}
