// The doll knocked down in the real house: its limp body falls and rests on the floor in one
// piece, never through the floor or a wall and without trembling; it stands up again after the
// difficulty's time at the route point farthest from the player and patrols without a word; a
// door it was about to open keeps working.
#include <algorithm>
#include <cmath>
#include <map>

#include "DollHouse.h"
#include "game/enemy/EN_Ragdoll.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Voces.h"
#include "game/interaction/IT_Puerta.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "support/LogCapture.h"
#include "support/RunUntil.h"

namespace {

/// What a bone may not pass: the house without the doll, its bones and the player.
uint32_t Paredes() {
  uint32_t mask = engine::Physics::kAllLayers;
  for (const char* l : {"Hueso", "Enemigo", "Jugador"}) mask &= ~(1u << engine::ProjectSettings::NameToLayer(l));
  return mask;
}

float Horizontal(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// How far a bone's capsule reaches past a plane (through `punto`, facing `normal`) against its
/// normal: negative when the whole capsule is in front of it.
float Hundimiento(const engine::Rigidbody& hueso, engine::Vec3 punto, engine::Vec3 normal) {
  const auto* c = hueso.gameObject()->GetComponent<engine::CapsuleCollider>();
  engine::Vec3 eje{0, 0, 0};
  eje[c->direction] = std::max(0.0f, c->height / 2 - c->radius);
  const engine::Transform& t = hueso.transform();
  const float a = glm::dot(t.TransformPoint(c->center + eje) - punto, normal);
  const float b = glm::dot(t.TransformPoint(c->center - eje) - punto, normal);
  return c->radius - std::min(a, b);
}

/// The lowest point of a bone's capsule in the world.
float Fondo(const engine::Rigidbody& hueso) { return -Hundimiento(hueso, {0, 0, 0}, {0, 1, 0}); }

}  // namespace

class Ragdoll : public DollHouse {
 protected:
  void Load(D d) {
    DollHouse::Load(d);
    ragdoll_ = doll_->GetComponent<EN_Ragdoll>();
    ASSERT_NE(ragdoll_, nullptr);
    ASSERT_EQ(ragdoll_->huesos.size(), 6u);
  }
  /// Puts the standing doll at `p`, facing `yaw` degrees.
  void Poner(engine::Vec3 p, float yaw) {
    doll_->transform().SetPosition(p);
    doll_->transform().SetEulerAngles({0, yaw, 0});
    doll_->agente->Warp(p);
    Run(0.2f);
  }
  bool Quietos() const {
    return std::all_of(ragdoll_->huesos.begin(), ragdoll_->huesos.end(), [](const auto& h) { return h->IsSleeping(); });
  }
  /// The widest gap between the two ends of any of the body's joints.
  float PeorJunta() const {
    float peor = 0;
    for (const auto& h : ragdoll_->huesos)
      for (engine::Joint* j : h->gameObject()->GetComponents<engine::Joint>()) {
        const engine::Vec3 a = h->transform().TransformPoint(j->anchor);
        // The anchor as the torso carries it: where it was in the torso at rest.
        const engine::Transform& torso = j->connectedBody->transform();
        peor = std::max(peor, glm::distance(a, torso.TransformPoint(reposoEnTorso_.at(j))));
      }
    return peor;
  }
  /// Each joint's point in the torso's space in the scene's standing pose.
  void RecordarJuntas() {
    for (const auto& h : ragdoll_->huesos)
      for (engine::Joint* j : h->gameObject()->GetComponents<engine::Joint>())
        reposoEnTorso_[j] = j->connectedBody->transform().InverseTransformPoint(h->transform().TransformPoint(j->anchor));
  }

  EN_Ragdoll* ragdoll_ = nullptr;
  std::map<engine::Joint*, engine::Vec3> reposoEnTorso_;
};

struct Golpe {
  const char* hueso;
  engine::Vec3 impulso;  // in the doll's own frame: +z is where it faces
};

TEST_F(Ragdoll, KnockedDownTheBodyFallsAndRestsOnTheFloorInOnePiece) {
  const Golpe golpes[] = {{"Cabeza", {0, 0, -9}}, {"Torso", {12, 2, 0}}, {"Pierna_I", {0, 0, 8}}, {"Brazo_D", {-5, 0, -5}}};
  for (const Golpe& g : golpes) {
    SCOPED_TRACE(g.hueso);
    Load(D::Normal);
    RecordarJuntas();
    const engine::Vec3 de = DollAt();
    Line(std::string("call Enemigo/Muñeco:EN_Ragdoll Derribar ") + g.hueso + " " +
         [&] {
           const engine::Vec3 w = doll_->transform().rotation() * g.impulso;
           return "[" + std::to_string(w.x) + "," + std::to_string(w.y) + "," + std::to_string(w.z) + "]";
         }());
    EXPECT_TRUE(doll_->_neutralizado);
    EXPECT_FALSE(doll_->animator->enabled());
    float peorJunta = 0, masBajo = 10, alFinal = 10;
    ASSERT_TRUE(test::RunUntil(engine(), 12, [&] {
      peorJunta = std::max(peorJunta, PeorJunta());
      for (const auto& h : ragdoll_->huesos) masBajo = std::min(masBajo, Fondo(*h));
      return Quietos();
    })) << "the body never came to rest";
    // On the floor (the ground floor is at 0), lying, its joints held all the way down. Landing,
    // a bone may sink into the floor for a step by less than its own thickness; at rest it lies
    // on it.
    for (const auto& h : ragdoll_->huesos) alFinal = std::min(alFinal, Fondo(*h));
    EXPECT_GT(masBajo, -0.05f);
    EXPECT_NEAR(alFinal, 0.0f, 0.01f);
    EXPECT_LT(peorJunta, 0.04f);
    EXPECT_LT(ragdoll_->huesos[0]->transform().position().y, 0.3f) << "the torso is not lying down";
    for (const auto& h : ragdoll_->huesos) {
      EXPECT_LT(Fondo(*h), 0.35f) << h->gameObject()->name << " rests on something";
      // Nothing solid between where the doll stood and the bone: it went through no wall.
      EXPECT_FALSE(engine::Physics::Linecast(de + engine::Vec3(0, 0.4f, 0), h->transform().position(), Paredes()))
          << h->gameObject()->name << " is behind a wall";
    }
    // At rest it stays so: no trembling, no creeping.
    std::vector<engine::Vec3> antes;
    for (const auto& h : ragdoll_->huesos) antes.push_back(h->transform().position());
    Run(2);
    EXPECT_TRUE(Quietos());
    for (size_t i = 0; i < antes.size(); ++i)
      EXPECT_LT(glm::distance(antes[i], ragdoll_->huesos[i]->transform().position()), 1e-3f);
  }
}

TEST_F(Ragdoll, ThrownAtAWallTheBodyStaysInTheRoom) {
  for (float fuerza : {8.0f, 14.0f, 20.0f}) {
    SCOPED_TRACE(fuerza);
    Load(D::Normal);
    // The nearest long wall of the room the doll starts in (found above the furniture), its
    // thickness across the normal and its length along the floor.
    auto medida = [](const engine::GameObject& o, engine::Vec3 dir) {
      const auto* caja = o.GetComponent<engine::BoxCollider>();
      if (!caja) return 0.0f;
      float m = 0;
      for (int i = 0; i < 3; ++i) {
        engine::Vec3 e{0, 0, 0};
        e[i] = 1;
        m += std::abs(glm::dot(o.transform().rotation() * e, dir)) * caja->size[i] * std::abs(o.transform().lossyScale()[i]);
      }
      return m;
    };
    auto largo = [](engine::Vec3 n) { return glm::normalize(glm::cross(n, engine::Vec3(0, 1, 0))); };
    const engine::Vec3 pecho = DollAt() + engine::Vec3(0, 1.1f, 0);
    engine::RaycastHit pared;
    float cerca = 1e9f;
    for (engine::Vec3 d : {engine::Vec3(1, 0, 0), engine::Vec3(-1, 0, 0), engine::Vec3(0, 0, 1), engine::Vec3(0, 0, -1)}) {
      engine::RaycastHit h;
      // Long enough that the doll falls against it, not through a doorway beside it.
      if (engine::Physics::Raycast(pecho, d, 6, Paredes(), &h) && h.gameObject()->name.rfind("Pared", 0) == 0 &&
          medida(*h.gameObject(), largo(h.normal)) > 2.6f && h.distance < cerca) {
        cerca = h.distance;
        pared = h;
      }
    }
    ASSERT_LT(cerca, 6.0f);
    const engine::Vec3 n = pared.normal;
    const float grosor = medida(*pared.gameObject(), n);
    ASSERT_GT(grosor, 0.05f);
    const auto* caja = pared.gameObject()->GetComponent<engine::BoxCollider>();
    const engine::Transform& tp = pared.gameObject()->transform();
    // The doll half a metre from the wall where nothing stands between them, knocked towards it
    // at the torso.
    engine::Vec3 medio = tp.TransformPoint(caja->center);
    medio += n * glm::dot(pared.point - medio, n);
    const float suelo = DollAt().y;
    bool libre = false;
    engine::Vec3 sitio;
    for (float a : {0.0f, 0.6f, -0.6f, 1.0f, -1.0f}) {
      sitio = medio + largo(n) * a + n * 0.5f;
      sitio.y = suelo;
      libre = true;
      for (float y : {0.1f, 0.4f, 0.8f, 1.1f}) {
        engine::RaycastHit h;
        libre = libre && engine::Physics::Raycast(sitio + engine::Vec3(0, y, 0), -n, 1.0f, Paredes(), &h) &&
                h.gameObject() == pared.gameObject();
      }
      if (libre) break;
    }
    ASSERT_TRUE(libre) << "furniture stands all along " << pared.gameObject()->Path();
    medio = sitio - n * 0.5f;
    Poner(sitio, 0);
    const engine::Vec3 golpe = -n * fuerza;
    Line("call Enemigo/Muñeco:EN_Ragdoll Derribar Torso [" + std::to_string(golpe.x) + "," + std::to_string(golpe.y) +
         "," + std::to_string(golpe.z) + "]");
    float peor = -1;
    ASSERT_TRUE(test::RunUntil(engine(), 12, [&] {
      for (const auto& h : ragdoll_->huesos) peor = std::max(peor, Hundimiento(*h, medio, n));
      return Quietos();
    }));
    // Striking it a bone may dent into the wall for a step, never as far as its middle (from
    // there it would be pushed out on the far side); at rest the whole body is in the room.
    EXPECT_GT(peor, 0.0f) << "the body never reached the wall";
    EXPECT_LT(peor, grosor / 2) << "the wall is " << grosor << " m thick";
    for (const auto& h : ragdoll_->huesos) EXPECT_LT(Hundimiento(*h, medio, n), 0.01f) << h->gameObject()->name;
  }
}

struct Recuperacion {
  ES_EstadoJuego::Dificultad dificultad;
  float segundos;
};

class RagdollRecovery : public Ragdoll, public ::testing::WithParamInterface<Recuperacion> {};

TEST_P(RagdollRecovery, StandsUpAfterTheDifficultysTimeAtTheFarthestRoutePointAndPatrolsSilently) {
  Load(GetParam().dificultad);
  EXPECT_FLOAT_EQ(doll_->tiempo_Neutralizacion, GetParam().segundos);
  doll_->ComenzarAPatrullar();
  Run(2);
  EN_Voces& voces = *doll_->voces;
  engine::Rigidbody& cabeza = *ragdoll_->huesos[1];
  ASSERT_TRUE(ragdoll_->Golpear(cabeza, cabeza.transform().position(), {0, 0, 6}));
  const double caida = engine::Time::time();
  // A second blow while it is down does nothing: one knock-down, one recovery.
  Run(1);
  EXPECT_FALSE(ragdoll_->Golpear(cabeza, cabeza.transform().position(), {0, 0, 6}));
  Line("call Enemigo/Muñeco:EN_Ragdoll Derribar Torso [3,0,0]");
  const std::string vozAntes = voces.ultimoClip;

  // Limp for the whole time, then fading.
  ASSERT_TRUE(test::RunUntil(engine(), GetParam().segundos + 1, [&] { return ragdoll_->Recuperandose(); }));
  EXPECT_NEAR(engine::Time::time() - caida, GetParam().segundos, 2.0 / 60);
  EXPECT_TRUE(doll_->_neutralizado);
  Run(1.25f);
  auto* vestido = engine::GameObject::Find("Enemigo/Muñeco/Cuerpo/Torso/Vestido")->GetComponent<engine::MeshRenderer>();
  const float opacidadMitad = vestido->material().color.a;
  EXPECT_GT(opacidadMitad, 0.35f);
  EXPECT_LT(opacidadMitad, 0.65f);

  // Moved while the player is where the test puts them: the farthest point from there.
  Line("teleport 12.5 0 11.0");
  ASSERT_TRUE(test::RunUntil(engine(), 2, [&] { return !doll_->_neutralizado; }));
  const engine::Vec3 jugador = doll_->jugador->transform().position();
  engine::Vec3 lejano{0, 0, 0};
  float mejor = -1;
  for (const auto& p : doll_->recorrido->puntosSeleccionados)
    if (float dist = glm::distance(p->transform().position(), jugador); dist > mejor) {
      mejor = dist;
      lejano = p->transform().position();
    }
  EXPECT_LT(glm::distance(DollAt(), lejano), 0.05f);
  EXPECT_NEAR(engine::Time::time() - caida, GetParam().segundos + EN_Ragdoll::tiempoDesvanecer, 3.0 / 60);
  // Whole again: opaque, animated, its bones back in place and moved by the animation.
  EXPECT_FLOAT_EQ(vestido->material().color.a, 1.0f);
  EXPECT_TRUE(doll_->animator->enabled());
  for (const auto& h : ragdoll_->huesos) EXPECT_TRUE(h->isKinematic) << h->gameObject()->name;
  EXPECT_NEAR(ragdoll_->huesos[0]->transform().position().y, DollAt().y + 0.62f, 0.05f);
  EXPECT_NEAR(Horizontal(ragdoll_->huesos[0]->transform().position(), DollAt()), 0.0f, 0.05f);

  // A second later it patrols, without a line of its voice for getting up.
  Run(1.1f);
  EXPECT_FALSE(ragdoll_->_activado);
  EXPECT_EQ(doll_->NombreEstado(), "Patrulla");
  EXPECT_EQ(voces.ultimoClip, vozAntes);
  const engine::Vec3 alli = DollAt();
  Run(3);
  EXPECT_GT(Horizontal(DollAt(), alli), 1.0f) << "it does not walk its route";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, RagdollRecovery,
                         ::testing::Values(Recuperacion{ES_EstadoJuego::Dificultad::Extremo, 20},
                                           Recuperacion{ES_EstadoJuego::Dificultad::Facil, 60}),
                         [](const auto& p) { return p.index == 0 ? std::string("Extremo") : std::string("Facil"); });

TEST_F(Ragdoll, KnockedDownWhileOpeningADoorTheDoorStillWorks) {
  Load(D::Normal);
  engine::GameObject* objeto = engine::GameObject::Find("Puertas/PlantaBaja/MarcoPuertaComedor/PuertaComedor");
  ASSERT_NE(objeto, nullptr);
  IT_Puerta* puerta = objeto->GetComponent<IT_Puerta>();
  ASSERT_NE(puerta, nullptr);
  // It stands open when the night starts: shut first, as the player's hand does.
  if (puerta->Consultar_Abierta()) puerta->Abrir_Desde_Enemigo();
  ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return !puerta->Consultar_Abierta(); }));
  Run(1);
  doll_->ComenzarAPatrullar();
  Run(0.5f);
  doll_->Informar_AbrirPuerta(puerta);
  ASSERT_TRUE(doll_->AbriendoPuerta());
  Run(doll_->tiempo_Abrir_Puertas / 2);
  Line("call Enemigo/Muñeco:EN_Ragdoll Derribar Cabeza [0,0,6]");
  EXPECT_FALSE(doll_->AbriendoPuerta());
  // A doll on the floor opens nothing: the door stays shut, and opens and closes for the player.
  Run(doll_->tiempo_Abrir_Puertas + 1);
  EXPECT_FALSE(puerta->Consultar_Abierta());
  puerta->Abrir_Desde_Enemigo();
  ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return puerta->Consultar_Abierta(); }));
  Run(2);
  puerta->Abrir_Desde_Enemigo();
  ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return !puerta->Consultar_Abierta(); }));
  // Up again, the doll opens it as before.
  ASSERT_TRUE(test::RunUntil(engine(), doll_->tiempo_Neutralizacion + 5, [&] { return !ragdoll_->_activado; }));
  Run(2);
  doll_->Informar_AbrirPuerta(puerta);
  ASSERT_TRUE(doll_->AbriendoPuerta());
  ASSERT_TRUE(test::RunUntil(engine(), doll_->tiempo_Abrir_Puertas + 2, [&] { return puerta->Consultar_Abierta(); }));
}

TEST_F(Ragdoll, AnUnknownBoneFailsTheLineWithTheDollsBones) {
  Load(D::Normal);
  std::string error;
  engine::ScriptRunner runner(engine::ScriptRunner::Context{engine(), [this](float dt) { engine().Step(dt); }, {}});
  EXPECT_FALSE(runner.RunLine("call Enemigo/Muñeco:EN_Ragdoll Derribar Rodilla [0,0,1]", &error));
  EXPECT_NE(error.find("no bone 'Rodilla'"), std::string::npos) << error;
  EXPECT_NE(error.find("Cabeza"), std::string::npos) << error;
  EXPECT_FALSE(ragdoll_->_activado);
  EXPECT_FALSE(doll_->_neutralizado);
}

// With no route point left in the set in use there is nowhere farther to go: the doll stands up
// where it fell, says why, and is never put at the world's origin.
TEST_F(Ragdoll, WithNoRoutePointLeftItStandsUpWhereItFell) {
  Load(D::Extremo);
  // Every route point of the house gone, whichever set the doll draws from later.
  EN_Recorrido& r = *doll_->recorrido;
  for (const auto* set : {&r.puntosRecorrido, &r.zonaCocina, &r.zonaSalaPrincipal, &r.zonaSotano, &r.zonaCine,
                          &r.zonaPuertaFinal})
    for (const auto& p : *set) engine::GameObject::Destroy(p.Get());
  Run(0.1f);
  const engine::Vec3 antes = DollAt();
  ASSERT_GT(glm::length(antes), 3.0f);
  test::LogCapture log;
  Line("call Enemigo/Muñeco:EN_Ragdoll Derribar Torso [0,0,4]");
  ASSERT_TRUE(test::RunUntil(engine(), doll_->tiempo_Neutralizacion + 3, [&] { return !doll_->_neutralizado; }));
  EXPECT_LT(Horizontal(DollAt(), antes), 0.05f);
  EXPECT_TRUE(log.HasError("the route set in use has no point"));
}
