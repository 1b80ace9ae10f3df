// The sound bank of the real house: every clip and player it holds has a sound behind it, and the
// clips that no other test hears are played where and when they belong: the door shut beside the
// player as the night opens, the stab and the fall of a catch, a dial's turn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../interaction/ItemsHouse.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/puzzle4/PZ_4_Marcador.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Json.h"
#include "platform/core/TypeInfo.h"

namespace {

class SoundBank : public ItemsHouse {
 protected:
  static engine::Vec3 Where(const engine::AudioClipPtr& clip) {
    engine::Vec3 donde(0);
    EXPECT_EQ(PlayedFrom({clip}, &donde), 1) << (clip ? clip->assetName() : "a clip the bank lacks");
    return donde;
  }
};

}  // namespace

// A clip the generator stopped writing, or a field the house builder forgot, would only show as
// silence: every clip field names a clip that loads with sound in it, and every player has one.
TEST_F(SoundBank, EveryClipAndPlayerOfTheBankHasASound) {
  LoadHouse(5, D::Normal);
  Sonidos* banco = Sonidos::sonidos.Get();
  ASSERT_NE(banco, nullptr);
  auto conSonido = [](const engine::Json& nombre, const std::string& campo) {
    ASSERT_TRUE(nombre.is_string()) << campo << " names no clip";
    const engine::AudioClipPtr clip = engine::AudioClip::Load(nombre.get<std::string>());
    ASSERT_NE(clip, nullptr) << campo << ": " << nombre.get<std::string>() << " does not load";
    EXPECT_GT(clip->length(), 0.05f) << campo;
  };
  int campos = 0;
  for (const engine::FieldInfo* f : Sonidos::StaticType().AllFields()) {
    if (f->kind != engine::FieldKind::String && f->kind != engine::FieldKind::Array) continue;
    const engine::Json valor = f->write(banco, engine::NullContext::Instance());
    if (f->kind == engine::FieldKind::Array) {
      ASSERT_TRUE(valor.is_array() && !valor.empty()) << f->name << " is an empty list";
      for (const engine::Json& v : valor) conSonido(v, f->name);
    } else {
      conSonido(valor, f->name);
    }
    ++campos;
  }
  EXPECT_GT(campos, 30);
  for (auto player : {&Sonidos::musicaAmbiente, &Sonidos::musicaPersecucion, &Sonidos::sonidoAmbiente,
                      &Sonidos::sonidoFinal, &Sonidos::vocesAmbiente}) {
    engine::AudioSource* s = (banco->*player).Get();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip, nullptr) << s->gameObject()->name;
    EXPECT_FALSE(s->clip->empty()) << s->gameObject()->name;
  }
}

// What sounds as the night opens, besides the one-shots of the pool: the music, the chase music
// and the whispers waiting at volume 0, the claw machine's motor fading to 0, a bat's wings.
// Not the catch sting, the telephone's ring or its smash, nor the ambient bed that nothing plays.
TEST_F(SoundBank, TheNightOpensWithOnlyItsLoopsSounding) {
  LoadHouse(5, D::Normal);
  Run(0.1f);
  std::set<std::string> suenan;
  for (engine::AudioSource* s : engine().scenes().FindObjectsOfType<engine::AudioSource>()) {
    bool delPool = false;
    for (const auto& r : ST_Audio::audio->audioSources) delPool = delPool || r.Get() == s;
    if (s->isPlaying() && !delPool) suenan.insert(s->gameObject()->Path());
  }
  EXPECT_EQ(suenan, (std::set<std::string>{"Escena/Sonidos/MusicaAmbiente", "Escena/Sonidos/MusicaPersecucion",
                                           "Escena/Sonidos/VocesAmbiente", "puzle3/MaquinaPeluche/Sonido",
                                           "Criaturas/Murcielagos/Murcielago/Aleteo"}));
  const Sonidos& banco = *Sonidos::sonidos;
  EXPECT_EQ(banco.musicaPersecucion->volume, 0.0f);
  EXPECT_EQ(banco.vocesAmbiente->volume, 0.0f);
  EXPECT_TRUE(banco.vocesAmbiente->loop);
  EXPECT_LT(Get<engine::AudioSource>("puzle3/MaquinaPeluche/Sonido")->volume, 0.05f);
}

// One second into the night a door shuts 2 units along x from the player.
TEST_F(SoundBank, TheNightOpensWithADoorShutBesideThePlayer) {
  LoadHouse(5, D::Normal);
  const engine::AudioClipPtr puerta = Sonidos::sonidos->puerta_cerrandose_2;
  const engine::Vec3 inicio = doll_->jugador->transform().position();
  Run(0.9f);
  EXPECT_EQ(PlayedFrom({puerta}), 0);
  Run(0.2f);
  const engine::Vec3 donde = Where(puerta);
  EXPECT_NEAR(glm::length(donde - (inicio + engine::Vec3(2, 0, 0))), 0.0f, 0.05f);
}

// The knife at the end of the zoom toward the doll, the body on the floor at the end of the fall,
// both at the rig.
TEST_F(SoundBank, ACatchStabsThePlayerAndDropsTheBody) {
  Load();
  JG_AnimacionMorir* rig = doll_->jugador->jugadorAnimacionMorir.Get();
  ASSERT_NE(rig, nullptr);
  const Sonidos& s = *Sonidos::sonidos;
  Line("call **/Jugador:JG_Jugador Es_Atacado");
  Run(JG_AnimacionMorir::tiempoAcercar - 0.1f);
  EXPECT_EQ(PlayedFrom({s.acuchillar, s.cuerpo_golpeando_suelo}), 0);
  Run(0.2f);
  EXPECT_LT(glm::length(Where(s.acuchillar) - rig->transform().position()), 0.05f);
  EXPECT_EQ(PlayedFrom({s.cuerpo_golpeando_suelo}), 0);
  Run(JG_AnimacionMorir::tiempoAlejar);
  EXPECT_LT(glm::length(Where(s.cuerpo_golpeando_suelo) - rig->transform().position()), 0.05f);
}

// A dial clicks round at every step it is turned, from where it stands on the lock.
TEST_F(SoundBank, ADialClicksAsItTurns) {
  Load();
  PZ_4_Marcador* dial = Get<PZ_4_Marcador>("**/Marcador1");
  ASSERT_NE(dial, nullptr);
  const engine::AudioClipPtr clic = Sonidos::sonidos->marcador_girar;
  EXPECT_EQ(PlayedFrom({clic}), 0);
  dial->Interaccionar(IT_Interactivo::Acciones::Recoger, false);
  Run(0.05f);
  EXPECT_LT(glm::length(Where(clic) - dial->transform().position()), 0.05f);
}

