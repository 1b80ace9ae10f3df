// The animated doll's four sounds follow its animation: each stage waits for its state (and for
// the player to fall silent), and the stages go round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioTestSupport.h"
#include "game/presentation/SonidosPorAnimacion.h"

using namespace engine;

namespace {

// The doll's routine: each state plays out and blends into the next, round and round.
const char* kMuneca = R"({
  "defaultState": "Creepiness#1 PART 1",
  "states": [
    {"name": "Creepiness#1 PART 1", "clip": {"length": 2, "loop": false, "tracks": []}},
    {"name": "Creepiness2", "clip": {"length": 6, "loop": false, "tracks": []}},
    {"name": "STAND UP", "clip": {"length": 2, "loop": false, "tracks": []}},
    {"name": "Creepiness#3", "clip": {"length": 2, "loop": false, "tracks": []}}
  ],
  "transitions": [
    {"from": "Creepiness#1 PART 1", "to": "Creepiness2", "exitTime": 1, "duration": 0.3},
    {"from": "Creepiness2", "to": "STAND UP", "exitTime": 1, "duration": 0.5},
    {"from": "STAND UP", "to": "Creepiness#3", "exitTime": 1, "duration": 0.5},
    {"from": "Creepiness#3", "to": "Creepiness#1 PART 1", "exitTime": 1, "duration": 0.3}
  ]
})";

struct Momento {
  double t;
  std::string actual, siguiente;
};

}  // namespace

using MunecaFixture = test::AudioFixture;

TEST_F(MunecaFixture, DollSoundsFollowTheAnimationStages) {
  MakeListener({0, 0, 0});
  GameObject* muneca = GameObject::Create("MuñecaAnimada");
  muneca->SetActive(false);
  auto* fuente = muneca->AddComponent<AudioSource>();
  // Something already sounds when the scene starts: the first stage waits for it to end.
  AudioClipPtr ocupado = test::Tone(1.0f, 300);
  fuente->clip = ocupado;
  auto* animator = muneca->AddComponent<Animator>();
  animator->SetController(AnimatorController::FromJson("muneca", Json::parse(kMuneca), "test"));
  auto* sonidos = muneca->AddComponent<SonidosPorAnimacion>();
  for (float hz : {400.0f, 500.0f, 600.0f, 700.0f}) sonidos->sounds.push_back(test::Tone(0.3f, hz));
  muneca->SetActive(true);
  ASSERT_TRUE(fuente->isPlaying());

  // Follow the animation and the player frame by frame.
  const float dt = 1.0f / 60;
  std::vector<Momento> cambiosActual, cambiosSiguiente;
  struct Inicio { double t; int indice; std::string actual, siguiente; int etapa; };
  std::vector<Inicio> inicios;
  std::string actual, siguiente;
  AudioClipPtr ultimo = ocupado;
  double t = 0;
  while (t < 13.6) {
    engine_.Step(dt);
    t += dt;
    if (animator->currentState() != actual) cambiosActual.push_back({t, actual = animator->currentState(), ""});
    if (animator->nextState() != siguiente) cambiosSiguiente.push_back({t, "", siguiente = animator->nextState()});
    if (fuente->clip != ultimo) {
      ultimo = fuente->clip;
      int i = 0;
      while (i < 4 && sonidos->sounds[static_cast<size_t>(i)] != ultimo) ++i;
      inicios.push_back({t, i, actual, siguiente, sonidos->iterations});
      EXPECT_TRUE(fuente->isPlaying());
    }
  }
  auto cuando = [](const std::vector<Momento>& v, const std::string& estado, bool siguienteEstado, double despues) {
    for (const Momento& m : v)
      if (m.t > despues && (siguienteEstado ? m.siguiente : m.actual) == estado) return m.t;
    return -1.0;
  };

  ASSERT_EQ(inicios.size(), 5u) << "four stages and the first again";
  for (size_t k = 0; k < inicios.size(); ++k) EXPECT_EQ(inicios[k].indice, static_cast<int>(k % 4)) << "start " << k;
  // Stage 0: 0.4 s after the player fell silent (the clip of 1 s), in the first state.
  EXPECT_NEAR(inicios[0].t, 1.4, 0.05);
  EXPECT_EQ(inicios[0].actual, "Creepiness#1 PART 1");
  // Stage 1: tested every 3.6 s, so 3.6 s (and a frame) after the first sound.
  EXPECT_NEAR(inicios[1].t, inicios[0].t + 3.6, 0.06);
  EXPECT_EQ(inicios[1].actual, "Creepiness2");
  // Stage 2: as soon as the blend into "STAND UP" begins.
  const double haciaPie = cuando(cambiosSiguiente, "STAND UP", true, inicios[1].t);
  ASSERT_GT(haciaPie, 0);
  EXPECT_NEAR(inicios[2].t, haciaPie, 0.02);
  // Stage 3: 0.5 s after the blend into "Creepiness#3" begins.
  const double hacia3 = cuando(cambiosSiguiente, "Creepiness#3", true, inicios[2].t);
  ASSERT_GT(hacia3, 0);
  EXPECT_NEAR(inicios[3].t, hacia3 + 0.5, 0.05);
  // Round again: stage 0 waits for the first state to be current once more.
  const double vuelta = cuando(cambiosActual, "Creepiness#1 PART 1", false, inicios[3].t);
  ASSERT_GT(vuelta, 0);
  EXPECT_NEAR(inicios[4].t, vuelta + 0.4, 0.05);
  EXPECT_EQ(sonidos->iterations, 1);
}
