// The bats on the real house: the path-following bat woken and stopped by its three zones, its
// circuit and its rests, the player it reports once per screech; the wandering bat asleep in its
// tree until the player comes near; a hidden player reported by neither. And a bat whose flight
// path is too short to fly.
#include <gtest/gtest.h>

#include <string>

#include "CreaturesHouse.h"
#include "game/creatures/Follower.h"
#include "game/creatures/Mu_Chillidos.h"
#include "game/creatures/Murcielago.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "support/LogCapture.h"
#include "support/RunUntil.h"

namespace {

using engine::Vec3;

class Bat : public CreaturesHouse {
 protected:
  // The player is hidden unless a test asks otherwise, so the zones and the circuit can be tried
  // without sightings. The fatal checks here end this helper but not the test that called it.
  void Start(bool hidden = true) {
    Load(D::Normal, {}, hidden);
    f_ = engine::GameObject::Find("Criaturas/Murcielagos/Murcielago")->GetComponent<Follower>();
    ASSERT_NE(f_, nullptr);
    ASSERT_TRUE(f_->Valido());
  }
  engine::Collider* Zone(int n) {
    return engine::GameObject::Find("Criaturas/Murcielagos/Zonas/Trigger" + std::to_string(n))
        ->GetComponent<engine::Collider>();
  }
  /// The player walks into zone n (from outside it).
  void Enter(int n) {
    // Goes outside first, because a zone reacts to being entered: a player already inside would
    // not trigger it again. The frames after each teleport give the physics time to notice the
    // move.
    Line("teleport 16 0 24");
    Line("frames 2");
    Line("teleport " + At(engine::GameObject::Find("Criaturas/Murcielagos/Zonas/Trigger" + std::to_string(n))
                              ->transform().position() - Vec3(0, 1.25f, 0)));
    Line("frames 2");
  }
  // An open zone is one whose collider is enabled. A closed one cannot be triggered.
  bool Open(int n) { return Zone(n)->enabled(); }
  Follower* f_ = nullptr;
};

TEST_F(Bat, ZoneThreeWakesTheFollowerZoneOneStopsItAndZoneTwoReopensThem) {
  Start();
  EXPECT_TRUE(f_->detenerMurci);
  // At the start the bat is stopped, with zones 1 and 3 waiting for the player.
  EXPECT_TRUE(Open(1) && !Open(2) && Open(3));
  const Vec3 quieto = f_->transform().position();
  Run(3.0f);
  // Exact equality is intended: a stopped bat is not moved at all, so there is no rounding to
  // allow for.
  EXPECT_EQ(f_->transform().position(), quieto);

  Enter(3);
  EXPECT_FALSE(f_->detenerMurci);
  EXPECT_TRUE(f_->enabled());
  // Waking the bat closes 1 and 3 and opens 2. Stopping it leaves the same pattern, so zone 2 has
  // to be crossed before either can act again.
  EXPECT_TRUE(!Open(1) && Open(2) && !Open(3));
  Run(1.0f);
  EXPECT_GT(glm::distance(f_->transform().position(), quieto), 1.0f);

  // Zone 1 is closed now: walking through it changes nothing.
  Enter(1);
  EXPECT_FALSE(f_->detenerMurci);
  Enter(2);
  // Zone 2 closes itself and opens the other two, but does not change whether the bat flies.
  EXPECT_TRUE(Open(1) && !Open(2) && Open(3));
  Enter(1);
  EXPECT_TRUE(f_->detenerMurci);
  EXPECT_FALSE(f_->enabled());
  EXPECT_TRUE(!Open(1) && Open(2) && !Open(3));
  const Vec3 parado = f_->transform().position();
  // The step of the circuit has to stay frozen as well as the position, so that the bat does not
  // advance through its circuit while stopped.
  const int32_t paso = f_->estados;
  Run(3.0f);
  EXPECT_EQ(f_->transform().position(), parado);
  EXPECT_EQ(f_->estados, paso);
}

TEST_F(Bat, TheFollowerFliesItsCircuitAndRestsFourFourAndTenSeconds) {
  Start();
  Enter(3);
  Line("teleport 16 0 24");
  // One rest: the step during which it lasts, the step that follows, the point where the bat sits,
  // the length in seconds and the animator's value for the pose.
  struct Descanso {
    int32_t paso, siguiente;
    const char* punto;
    float segundos;
    int estado;
  };
  // The rests are listed in the order of the circuit, so each wait continues from where the
  // previous one ended. Step 7 leads back to 1, which closes the loop.
  for (const Descanso& d : {Descanso{2, 3, "PuntoTecho", 4.0f, 3}, Descanso{5, 6, "PuntoTumba", 4.0f, 3},
                            Descanso{7, 1, "PuntoTierra", 10.0f, 1}}) {
    SCOPED_TRACE(d.punto);
    ASSERT_TRUE(test::RunUntil(engine(), 20.0f, [&] { return f_->estados == d.paso; })) << "stuck at " << f_->estados;
    const double llegada = engine::Time::time();
    // The step number changes on arrival. One more frame is run before the position and the pose
    // are checked.
    engine().Step(1.0f / 60);
    const Vec3 punto = engine::GameObject::Find("Criaturas/Murcielagos/" + std::string(d.punto))->transform().position();
    EXPECT_LT(glm::distance(f_->transform().position(), punto), 1e-3f);
    EXPECT_EQ(f_->animator->GetInteger("estado"), d.estado);
    ASSERT_TRUE(test::RunUntil(engine(), d.segundos + 1.0f, [&] { return f_->estados == d.siguiente; }));
    // The margin is two and a half frames, about 0.04 s, since both the arrival and the departure
    // are noticed at a frame's end.
    EXPECT_NEAR(engine::Time::time() - llegada, d.segundos, 2.5 / 60);
    EXPECT_EQ(f_->animator->GetInteger("estado"), 0);
  }
  // The player was hidden throughout, so a whole circuit passes without a report.
  EXPECT_EQ(f_->_avisos, 0);
}

TEST_F(Bat, AFollowerReportsAPlayerNearbyOncePerScreechAndNeverAHiddenOrDistantOne) {
  Start(false);
  Enter(3);
  // Resting on the ground, ten seconds, with the player 2.5 m off.
  f_->estados = 7;
  engine().Step(1.0f / 60);
  const Vec3 b = f_->transform().position();
  // 2.5 m is close enough to be seen, and the 5 m tried at the end is not, so the bat's range lies
  // between the two.
  Line("teleport " + At(b + Vec3(2.5f, 0, 0)));
  ASSERT_TRUE(test::RunUntil(engine(), 0.5f, [&] { return f_->_avisos == 1; }));
  EXPECT_TRUE(f_->yaChillo);
  // The doll heads for the player the bat saw, or for the screech beside them.
  EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
  // The doll may hold its target in either member, so the test accepts whichever is set.
  const auto objetivo = doll_->ObjetivoConstante ? doll_->ObjetivoConstante : doll_->ObjetivoNoConstante;
  ASSERT_TRUE(objetivo.has_value());
  EXPECT_LT(glm::distance(*objetivo, jugador_->transform().position()), 3.0f);
  // While the screech lasts, no second report; the next sighting after it is one.
  const float chillido = f_->tamanioChillido;
  ASSERT_GT(chillido, 0.1f);
  // Stops 0.05 s short of the screech's end, when the count must still be 1. The second report
  // then has 0.2 s to arrive.
  Run(chillido - 0.05f);
  EXPECT_EQ(f_->_avisos, 1);
  ASSERT_TRUE(test::RunUntil(engine(), 0.2f, [&] { return f_->_avisos == 2; }));

  // The first round hides the player at 2.5 m and the second shows them at 5 m, so each has a
  // single reason for silence.
  for (bool escondido : {true, false}) {
    SCOPED_TRACE(escondido ? "hidden" : "5 m away");
    Run(1.0f);
    // Read after a second has passed, so a report made in that time does not count against the
    // case.
    const int32_t antes = f_->_avisos;
    jugador_->Escondido = escondido;
    if (!escondido) Line("teleport " + At(b + Vec3(5.0f, 0, 0)));
    Run(2.0f);
    EXPECT_EQ(f_->_avisos, antes);
  }
}

class WanderingBat : public CreaturesHouse {
 protected:
  void Start(bool hidden) {
    Load(D::Normal, {}, hidden);
    m_ = engine::GameObject::Find("Criaturas/Murcielagos/MurcielagoErrante")->GetComponent<Murcielago>();
    ASSERT_NE(m_, nullptr);
    // The bat makes its sounds through this component, whose counter tells the tests how many were
    // played.
    chillidos_ = m_->chillidos.Get();
    ASSERT_NE(chillidos_, nullptr);
  }
  Murcielago* m_ = nullptr;
  Mu_Chillidos* chillidos_ = nullptr;
};

TEST_F(WanderingBat, SleepsUntilThePlayerComesNearThenWandersAndCallsTheDoll) {
  Start(false);
  const Vec3 dormido = m_->transform().position();
  // The player is visible here but far away, so it is distance and not hiding that keeps the bat
  // asleep.
  Run(3.0f);
  EXPECT_FALSE(m_->murciDespierto);
  EXPECT_FALSE(m_->animator->enabled());
  EXPECT_EQ(m_->transform().position(), dormido);

  Line("teleport 31.5 0 21.5");
  Line("frames 2");
  EXPECT_TRUE(m_->murciDespierto);
  EXPECT_TRUE(m_->animator->enabled());
  // Waking plays one screech at once, before the bat is allowed to fly. The report further down
  // brings the count to at least two.
  EXPECT_EQ(chillidos_->_reproducidos, 1);
  ASSERT_TRUE(test::RunUntil(engine(), 4.0f, [&] { return m_->yaPuedeVolar; }));
  ASSERT_TRUE(test::RunUntil(engine(), 3.0f, [&] { return m_->_avisos > 0; }));
  ASSERT_TRUE(doll_->ObjetivoConstante.has_value());
  // The bat gives the doll the player's own position, so the margin is just 0.1 m.
  EXPECT_LT(glm::distance(*doll_->ObjetivoConstante, jugador_->transform().position()), 0.1f);
  EXPECT_GE(chillidos_->_reproducidos, 2);

  // It goes on from waypoint to waypoint, never to the one it just left.
  jugador_->Escondido = true;
  Line("teleport 16 0 24");
  int tramos = 0;
  // At most 3600 frames, which is 60 seconds, to complete twelve legs.
  for (int i = 0; i < 60 * 60 && tramos < 12; ++i) {
    // The flag is read before the step and again after it. A change from true to false means that
    // the bat has just chosen its next waypoint, which is the moment to compare index with
    // indexOld.
    const bool nuevo = m_->yaSeAlcanzoDestino;
    engine().Step(1.0f / 60);
    if (nuevo && !m_->yaSeAlcanzoDestino) {
      ++tramos;
      EXPECT_NE(m_->index, m_->indexOld);
    }
  }
  EXPECT_GE(tramos, 12);
}

TEST_F(WanderingBat, AHiddenPlayerIsNeverReported) {
  Start(true);
  Line("teleport 31.5 0 21.5");
  // Longer than the 4 and 3 seconds that the visible player's test allows for flying and
  // reporting, so a report would have had time to come.
  Run(8.0f);
  // Hiding does not keep the bat asleep: it wakes and flies as usual, and just the report is held
  // back.
  EXPECT_TRUE(m_->murciDespierto);
  EXPECT_TRUE(m_->yaPuedeVolar);
  EXPECT_EQ(m_->_avisos, 0);
  EXPECT_FALSE(doll_->ObjetivoConstante.has_value());
}

TEST(BatFlightPaths, APathTooShortToFlyIsRefusedNamingTheBat) {
  engine::Engine motor;
  test::LogCapture log;
  // V1 has two points and is accepted, V2 has one, and V3 is a Bezier curve with three, while a
  // cubic segment takes four. Two of the bat's four paths are therefore unusable.
  const std::string escena = R"({"name": "Vuelos", "objects": [
    {"name": "V1", "id": "v1", "components": [{"type": "PathCurve", "points": [[0, 1, 0], [4, 1, 0]]}]},
    {"name": "V2", "id": "v2", "components": [{"type": "PathCurve", "points": [[4, 1, 0]]}]},
    {"name": "V3", "id": "v3", "components": [{"type": "PathCurve", "bezier": true, "points": [[0, 1, 0], [1, 1, 0], [2, 1, 0]]}]},
    {"name": "Murcielago", "components": [{"type": "Follower", "pathCreator": "v1", "pathCreator2": "v2",
                                          "pathCreator3": "v3", "pathCreator4": "v1"}]}]})";
  std::string error;
  ASSERT_TRUE(motor.scenes().LoadSceneFromJson("Vuelos", escena, &error)) << error;
  motor.Step(1.0f / 60);
  EXPECT_TRUE(log.HasError("Murcielago", "Follower.pathCreator2", "V2", "1 points"));
  EXPECT_TRUE(log.HasError("Murcielago", "Follower.pathCreator3", "V3", "curve"));
  auto* f = engine::GameObject::Find("Murcielago")->GetComponent<Follower>();
  EXPECT_FALSE(f->Valido());
  // Clears the stop flag by hand, so that the refused paths are what keeps the bat at the origin
  // for the next 30 frames.
  f->detenerMurci = false;
  motor.StepFrames(30);
  EXPECT_EQ(f->transform().position(), Vec3(0, 0, 0));
}

}  // namespace
