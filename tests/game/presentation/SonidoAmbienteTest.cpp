// The scene's shared sound: the positional pool heard through the loopback mix, the sound bank
// and the random song as a scene sets them up.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Log.h"
#include "game/presentation/MusicaAleatoria.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"

using namespace engine;

namespace {

// Adds a sound pool to the audio fixture, with the listener at the origin so that a sound's
// distance is the length of its position. The tests start sounds through the pool, then look at
// its players or measure the mix.
class PoolFixture : public test::AudioFixture {
 protected:
  void SetUp() override {
    // The base goes first: the listener and the pool are created in the engine it prepares.
    AudioFixture::SetUp();
    MakeListener({0, 0, 0});
    pool_ = GameObject::Create("SonidosCasa")->AddComponent<ST_Audio>();
  }
  int Sonando() const {
    int n = 0;
    for (auto& s : pool_->audioSources) n += s && s->isPlaying();
    return n;
  }
  // Frees all the players at once, so the next sound goes to player 0 again.
  void PararTodo() {
    for (auto& s : pool_->audioSources) s->Stop();
  }
  ST_Audio* pool_ = nullptr;
};

// Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void. After a
// failure the caller therefore still gets the null or empty clip.
AudioClipPtr Generado(const std::string& nombre) {
  AudioClipPtr c = AudioClip::Load("generated/" + nombre);
  EXPECT_TRUE(c && !c->empty()) << "the sound generator made no '" << nombre << "'";
  return c;
}

}  // namespace

TEST_F(PoolFixture, TenPositionalPlayersUnderTheHolder) {
  EXPECT_EQ(ST_Audio::audio.Get(), pool_);
  GameObject* holder = pool_->contenedor.Get();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name, "Contenedor");
  EXPECT_EQ(holder->transform().childCount(), 10u);
  for (auto& ref : pool_->audioSources) {
    AudioSource* s = ref.Get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->transform().parent(), &holder->transform());
    // Fully positional, with the fade running from 0 to 7 units. The levels expected in the fading
    // test below rest on these three values.
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->minDistance, 0.0f);
    EXPECT_EQ(s->maxDistance, 7.0f);
    EXPECT_FALSE(s->isPlaying());
  }
  // The pool goes with its object, holder and players included. The component is gone too, so
  // what is checked afterwards is held in references taken before.
  Ref<GameObject> heldHolder = pool_->contenedor;
  Ref<AudioSource> heldPlayer = pool_->audioSources[9];
  GameObject::Destroy(pool_->gameObject());
  pool_ = nullptr;
  // Destruction takes effect with the frame; after it the references taken earlier must read as
  // empty instead of pointing at freed objects.
  engine_.StepFrames(1);
  EXPECT_FALSE(ST_Audio::audio);
  EXPECT_FALSE(heldHolder);
  EXPECT_FALSE(heldPlayer);
}

TEST_F(PoolFixture, EleventhSoundIsDroppedAndASlotFreesWhenItsSoundEnds) {
  AudioClipPtr largo = Generado("ambiente_1"), corto = Generado("paso_1"), otro = Generado("puerta_cerrada");
  // The timing relies on these lengths: the wait for the short clip stays under 2.1 s, so the nine
  // long sounds are still playing when player 9 falls idle.
  ASSERT_GT(largo->length(), 5.0f);
  ASSERT_LT(corto->length(), 2.0f);
  // Sounds take the first idle player in order, so the long ones fill players 0 to 8 and the
  // footstep gets player 9.
  for (int i = 0; i < 9; ++i) pool_->ReproducirAudioEnPosicion(largo, {float(i), 0, 0}, 0.5f, nullptr);
  pool_->ReproducirAudioEnPosicion(corto, {0, 0, 2}, 0.5f, nullptr);
  ASSERT_EQ(Sonando(), 10);
  EXPECT_EQ(pool_->audioSources[9]->clip, corto);

  // All ten are busy, so this call must change nothing: no player is interrupted and none has its
  // clip replaced.
  pool_->ReproducirAudioEnPosicion(otro, {1, 0, 1}, 1.0f, nullptr);
  for (auto& s : pool_->audioSources) EXPECT_NE(s->clip, otro) << "the eleventh sound took a busy player";
  EXPECT_EQ(pool_->audioSources[0]->clip, largo);

  // The footstep ends: its player is the first idle one again.
  engine_.StepSeconds(corto->length() + 0.1f);
  EXPECT_EQ(Sonando(), 9);
  AudioMixer::LoadMixers(Json::parse(R"({"PruebaCasa": {"groups": [{"name": "Master"}, {"name": "Global", "parent": "Master"}]}})"),
                         "test");
  // The path is the mixer's name and the group's name; the parent group Master is left out.
  AudioMixerGroup* global = AudioMixer::FindGroupByPath("PruebaCasa/Global");
  ASSERT_NE(global, nullptr);
  // Player 9 last had volume 0.5, another position and no group, so the checks below show that
  // each setting is written anew on reuse.
  pool_->ReproducirAudioEnPosicion(otro, {1, 0, 1}, 0.3f, global);
  AudioSource* s = pool_->audioSources[9].Get();
  EXPECT_EQ(s->clip, otro);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(s->loop);
  EXPECT_EQ(s->volume, 0.3f);
  EXPECT_EQ(s->outputAudioMixerGroup, global);
  EXPECT_EQ(s->transform().position(), Vec3(1, 0, 1));

  // Scripts reach the pool by name, with the clip and the group as scene files name them.
  PararTodo();
  ST_Audio::StaticType().FindOperation("ReproducirAudioEnPosicion")
      ->call(pool_, {Json("generated/paso_2"), Json::array({0, 0, 3}), Json(0.4), Json("PruebaCasa/Global")});
  s = pool_->audioSources[0].Get();
  EXPECT_EQ(s->clip, AudioClip::Load("generated/paso_2"));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->outputAudioMixerGroup, global);
  EXPECT_EQ(Sonando(), 1);
}

// Levels are divided by the level at distance zero, which cancels the tone's own loudness. The
// expected share is 1 - distance / 7: 1.75 units give 0.75, 6.5 units give 0.5 / 7, about 0.07,
// and from 7 on it is zero.
TEST_F(PoolFixture, PooledSoundFadesLinearlyAndIsSilentBeyondSevenUnits) {
  AudioClipPtr tono = test::Tone(1.0f);
  pool_->ReproducirAudioEnPosicion(tono, {0, 0, 0}, 1.0f, nullptr);
  const double lleno = Measure().both();
  // Guards the divisions below against a silent reference.
  ASSERT_GT(lleno, 0.1);
  struct Caso { float distancia; double esperado; };
  for (Caso c : {Caso{1.75f, 0.75}, Caso{3.5f, 0.5}, Caso{5.25f, 0.25}, Caso{6.5f, 0.5 / 7}, Caso{7.0f, 0.0},
                 Caso{7.5f, 0.0}, Caso{30.0f, 0.0}}) {
    // Without this the previous tone would still sound and add to the next measurement.
    PararTodo();
    // Straight ahead, so both channels carry the same share.
    pool_->ReproducirAudioEnPosicion(tono, {0, 0, c.distancia}, 1.0f, nullptr);
    const double nivel = Measure().both();
    EXPECT_NEAR(nivel / lleno, c.esperado, 0.02) << "at " << c.distancia << " units";
    if (c.esperado == 0.0) {
      // The tolerance of 0.02 above would let a faint sound pass, so silence gets its own, much
      // stricter limit.
      EXPECT_LT(nivel, 1e-6) << "at " << c.distancia << " units";
    }
  }
  // The volume given scales the same sound.
  PararTodo();
  pool_->ReproducirAudioEnPosicion(tono, {0, 0, 3.5f}, 0.5f, nullptr);
  // Half the range gives 0.5 and the volume 0.5 halves it again, hence 0.25.
  EXPECT_NEAR(Measure().both() / lleno, 0.25, 0.02);
}

TEST_F(PoolFixture, AMissingClipTakesNoPlayer) {
  Log::SetEcho(false);
  pool_->ReproducirAudioEnPosicion(nullptr, {0, 0, 0}, 1.0f, nullptr);
  Log::SetEcho(true);
  EXPECT_EQ(Sonando(), 0);
  // No clip was assigned either, so the call ended before it touched a player.
  for (auto& s : pool_->audioSources) EXPECT_EQ(s->clip, nullptr);
}

using BankFixture = test::AudioFixture;

TEST_F(BankFixture, SceneSetsTheBankByAssetNameAndASingleSongAlwaysPlays) {
  // The id "musica" is used twice, by the song component and by the bank, and both fields resolve
  // to the AudioSource on that object. With playOnAwake off, the music sounds only if the song
  // component starts it.
  const char* escena = R"({"objects": [
    {"id": "oyente", "name": "Oyente", "components": [{"type": "AudioListener"}]},
    {"id": "musica", "name": "Musica", "components": [
      {"type": "AudioSource", "playOnAwake": false, "loop": true},
      {"type": "MusicaAleatoria", "audioSource": "musica", "canciones": ["generated/ambiente_2"]}]},
    {"id": "banco", "name": "Banco", "components": [{"type": "Sonidos",
      "puerta_abriendose": "generated/puerta_abriendose", "puerta_cerrada": "generated/puerta_cerrada",
      "expulsar_muñeco": "generated/metal_2", "razguñada": "generated/puerta_rechina_1",
      "piso_cruje": ["generated/piso_cruje_1", "generated/piso_cruje_2", "generated/piso_cruje_3", "generated/piso_cruje_4"],
      "caida_metal": ["generated/caida_metal_1"],
      "musicaAmbiente": "musica"}]}]})";
  std::string error;
  ASSERT_TRUE(engine_.scenes().LoadSceneFromJson("EscenaSonidos", escena, &error)) << error;
  engine_.StepFrames(1);

  Sonidos* banco = Sonidos::sonidos.Get();
  ASSERT_NE(banco, nullptr);
  EXPECT_EQ(banco->gameObject()->name, "Banco");
  ASSERT_TRUE(banco->expulsar_muñeco);
  EXPECT_EQ(banco->expulsar_muñeco->name(), AudioClip::Load("generated/metal_2")->name());
  EXPECT_FALSE(banco->expulsar_muñeco->empty());
  EXPECT_FALSE(banco->razguñada->empty());
  EXPECT_EQ(banco->puerta_abriendose, AudioClip::Load("generated/puerta_abriendose"));
  // The scene text does not mention this field, so it stays null.
  EXPECT_EQ(banco->cajon_abriendose, nullptr);
  ASSERT_EQ(banco->piso_cruje.size(), 4u);
  // The pick is random, so the test asks just that each of 20 draws comes from the list.
  for (int i = 0; i < 20; ++i) {
    AudioClipPtr c = banco->Aleatorio(banco->piso_cruje);
    EXPECT_NE(std::find(banco->piso_cruje.begin(), banco->piso_cruje.end(), c), banco->piso_cruje.end());
  }
  EXPECT_EQ(banco->Aleatorio(banco->caida_metal), banco->caida_metal[0]);
  Log::SetEcho(false);
  // An empty list gives null instead of an index out of range. Log output is muted around this
  // call.
  EXPECT_EQ(banco->Aleatorio(banco->caida_botella), nullptr);
  Log::SetEcho(true);

  // The one song was given to the player at the start, and it is heard.
  AudioSource* musica = banco->musicaAmbiente.Get();
  ASSERT_NE(musica, nullptr);
  EXPECT_EQ(musica->clip, AudioClip::Load("generated/ambiente_2"));
  EXPECT_TRUE(musica->isPlaying());
  EXPECT_GT(Measure().both(), 0.005);

  // More copies of the scene's song component, each with the same single song, all pick it.
  for (int i = 0; i < 8; ++i) {
    GameObject* o = GameObject::Create("Otra");
    auto* fuente = o->AddComponent<AudioSource>();
    // With automatic start off, isPlaying below can come only from MusicaAleatoria.
    fuente->playOnAwake = false;
    auto* m = o->AddComponent<MusicaAleatoria>();
    m->audioSource = fuente;
    m->canciones = {AudioClip::Load("generated/suspenso_2")};
    // The component makes its choice in this frame, so the source and the songs have to be set
    // before it.
    engine_.StepFrames(1);
    EXPECT_EQ(fuente->clip, m->canciones[0]);
    EXPECT_TRUE(fuente->isPlaying());
  }
}
