// Pickups on the real house: hidden in drawers until opened, thrown down a corridor, let fall,
// set down, and scattered by the seeded generator.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ItemsHouse.h"
#include "game/core/ST_Utilidades.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/interaction/OJ_ParaTirar.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/Physics.h"
#include "support/LogCapture.h"
#include "support/RunUntil.h"

namespace {

using Acciones = IT_Interactivo::Acciones;
using Estados = EN_Enemigo::Estados;

float Horizontal(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// The drone's key lies under a bed in the house; these tests scatter it like any small item.
TEST_F(ItemsHouse, AnItemHiddenInADrawerIsTakenOnlyOnceTheDrawerIsOpen) {
  Load(5, D::Normal, "es", [&] { Find("**/LlaveEstuche")->GetComponent<IT_Recogible>()->posicionarseAleatoriamente = true; });
  auto* llave = Find("**/LlaveEstuche")->GetComponent<IT_Recogible>();
  ASSERT_NE(llave, nullptr);
  OJ_Posicion* spot = llave->_padrePosicionElemento.Get();
  ASSERT_NE(spot, nullptr) << "random placement hid the key in no spot";
  EXPECT_EQ(spot->interactivoActivar.Get(), llave);
  EXPECT_FALSE(llave->gameObject()->activeSelf());
  IT_Cajon* cajon = nullptr;
  for (IT_Cajon* c : engine().scenes().FindObjectsOfType<IT_Cajon>(true))
    if (c->posicion.Get() == spot) cajon = c;
  ASSERT_NE(cajon, nullptr) << "the key's spot " << spot->gameObject()->Path() << " is in no drawer";
  const std::string llavePath = llave->gameObject()->Path(), cajonPath = cajon->gameObject()->Path();

  // Closed: the gaze meets the drawer, never the key.
  Line("teleport " + cajonPath);
  Line("look-at " + llavePath);
  Line("frames 2");
  EXPECT_FALSE(Try("expect-looking " + llavePath));
  EXPECT_FALSE(Try("action Recoger") && Held() == llave);

  Line("look-at " + cajonPath);
  Line("frames 2");
  Line("expect-looking " + cajonPath);
  Line("action Recoger");
  Run(2.5f);
  EXPECT_TRUE(llave->gameObject()->activeSelf());
  EXPECT_GT(glm::distance(cajon->transform().localPosition(), cajon->_posicionInicial), 0.25f);
  Take(llavePath, false);
  EXPECT_TRUE(llave->_recodigo);
}

TEST_F(ItemsHouse, AThrownBottleFliesDownTheCorridorAndLandsOnceWithItsSoundAndTheDollsNoise) {
  Load();
  auto* botella = Find("**/Botella1")->GetComponent<OJ_ParaTirar>();
  ASSERT_EQ(botella->tipoDeSonido, IT_Recogible::TipoDeSonido::Vidrio);
  Take("**/Botella1");
  // In the hand: hanging from the arm in its pose, out of the gaze's reach, carried not simulated.
  JG_Brazo* brazo = doll_->jugador->brazo.Get();
  ASSERT_NE(brazo, nullptr);
  EXPECT_TRUE(brazo->brazoAnimado->activeInHierarchy());
  EXPECT_EQ(botella->transform().parent(), &brazo->brazoAnimado->transform());
  EXPECT_LT(glm::distance(botella->transform().localPosition(), botella->posicionBrazo), 1e-5f);
  EXPECT_EQ(botella->gameObject()->layer(), 0);
  EXPECT_TRUE(botella->rigidbody->isKinematic);
  // Down the main hall, from its south end, looking along it at the window.
  Line("teleport 12.5 0 6 0");
  Line("look-at **/Ventanas/VentanaSala");
  Line("frames 2");
  ASSERT_NE(doll_->estadoActual, Estados::Persecucion);
  ASSERT_EQ(PlayedFrom(Sonidos::sonidos->caida_botella), 0);
  Line("action Soltar");
  engine().Step(1.0f / 60);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(brazo->brazoAnimado->activeInHierarchy()) << "the empty arm stays in view";
  EXPECT_EQ(botella->transform().parent(), nullptr);
  EXPECT_GT(botella->rigidbody->velocity().z, 4.5f) << "thrown along the view at 5.5 m/s";

  ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return botella->_yaColisiono; }));
  const engine::Vec3 aterrizaje = botella->transform().position();
  EXPECT_GT(aterrizaje.z, 8.0f);
  EXPECT_LT(aterrizaje.z, 14.0f);
  EXPECT_NEAR(aterrizaje.y, 0.0f, 0.2f) << "the first contact is the hall's floor";
  engine::Vec3 sonido;
  EXPECT_EQ(PlayedFrom(Sonidos::sonidos->caida_botella, &sonido), 1);
  EXPECT_LT(glm::distance(sonido, aterrizaje), 0.05f);
  EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  EXPECT_LT(Horizontal(*doll_->ObjetivoNoConstante, aterrizaje), 0.5f);

  // Bounces and rolling make no second sound; the bottle rests on the floor, in the hall.
  Run(3);
  EXPECT_EQ(PlayedFrom(Sonidos::sonidos->caida_botella), 1);
  const engine::Vec3 reposo = botella->transform().position();
  EXPECT_GT(reposo.y, -0.02f);
  EXPECT_LT(reposo.y, 0.2f);
  EXPECT_GT(reposo.x, 8.1f);
  EXPECT_LT(reposo.x, 16.9f);
  EXPECT_GT(reposo.z, 5.1f);
  EXPECT_LT(reposo.z, 17.9f);
}

// The other ways an item leaves the hand, each from the same bottle held in the kitchen, and a
// throw with the hand reaching into the wall.
TEST_F(ItemsHouse, LetFallSetDownSetDownWithNoFloorAndThrowIntoAWall) {
  enum class Caso { Intercambio, Captura, Escalon, SinSuelo, Pared };
  for (Caso caso : {Caso::Intercambio, Caso::Captura, Caso::Escalon, Caso::SinSuelo, Caso::Pared}) {
    SCOPED_TRACE(static_cast<int>(caso));
    Load();
    auto* botella = Find("**/Botella1")->GetComponent<IT_Recogible>();
    Take("**/Botella1");
    Line("teleport 21 0 14 0");
    Line("frames 2");
    switch (caso) {
      case Caso::Intercambio: {
        // Taking a second item lets the first fall where the player stands; glass is heard.
        Take("**/Jarron1");
        const engine::Vec3 jugador = doll_->jugador->transform().position();
        EXPECT_FALSE(botella->_recodigo);
        ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return botella->_yaColisiono; }));
        EXPECT_LT(Horizontal(botella->transform().position(), jugador), 0.8f);
        EXPECT_EQ(PlayedFrom(Sonidos::sonidos->caida_botella), 1);
        EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
        break;
      }
      case Caso::Captura: {
        // The doll's catch sets it down upright, 0.12 above the floor, silently.
        Held()->Interaccionar(Acciones::DejarEnSuelo, false);
        EXPECT_EQ(Held(), nullptr);
        const engine::Vec3 p = botella->transform().position();
        EXPECT_NEAR(p.y, 0.12f, 0.01f);
        const engine::Vec3 e = botella->transform().eulerAngles();
        EXPECT_NEAR(ST_Utilidades::Angulo(e.x), 0.0f, 0.01f);
        EXPECT_NEAR(ST_Utilidades::Angulo(e.z), 0.0f, 0.01f);
        Run(2);
        EXPECT_TRUE(botella->_yaColisiono);
        EXPECT_EQ(PlayedFrom(Sonidos::sonidos->caida_botella), 0);
        EXPECT_NE(doll_->estadoActual, Estados::Persecucion) << "the doll heard a set-down";
        break;
      }
      case Caso::Escalon: {
        // Caught on the main stairs: the bottle stays on the step under it, not on the hall's
        // floor beneath the flight, where no one could reach it again.
        Line("teleport 8.75 1 10.3 0");
        Run(0.5f);
        const engine::Vec3 pies = doll_->jugador->transform().position();
        ASSERT_GT(pies.y, 0.4f) << "the player is not on the stairs";
        Held()->Interaccionar(Acciones::DejarEnSuelo, false);
        const engine::Vec3 p = botella->transform().position();
        EXPECT_NEAR(p.y, pies.y + 0.12f, 0.25f);
        break;
      }
      case Caso::SinSuelo: {
        // Every static surface under the hand taken away: the set-down becomes a fall.
        const uint32_t estatico = engine::ProjectSettings::GetMask({"Estatico", "Suelo", "Escalera"});
        engine::RaycastHit hit;
        for (int i = 0; i < 6 && engine::Physics::Raycast(botella->transform().position(), {0, -1, 0}, 10.0f, estatico,
                                                            &hit, engine::QueryTriggers::Ignore);
             ++i) {
          hit.collider->SetEnabled(false);
        }
        const float antes = botella->transform().position().y;
        Held()->Interaccionar(Acciones::DejarEnSuelo, false);
        EXPECT_FALSE(botella->_cancelarRuidoTemporalmente);
        EXPECT_FALSE(botella->rigidbody->isKinematic);
        EXPECT_TRUE(botella->rigidbody->useGravity);
        Run(0.4f);
        EXPECT_LT(botella->transform().position().y, antes - 0.3f) << "left floating";
        break;
      }
      case Caso::Pared: {
        // Nose to the kitchen's east wall (its inner face at x 25.9), with the bottle pushed
        // through it as a longer reach would hold it.
        Line("teleport 25.55 0 13 90");
        Line("frames 2");
        botella->transform().SetPosition(botella->transform().position() + engine::Vec3(0.3f, 0, 0));
        ASSERT_GT(botella->transform().position().x, 25.9f);
        // The throw's random spin decides where the bottle bounces to; drawn from a fixed state,
        // so what the scene draws at its start does not move the bottle onto the chest of drawers.
        engine::Random::Seed(11);
        Held()->Interaccionar(Acciones::Soltar, false);
        Run(2);
        const engine::Vec3 p = botella->transform().position();
        EXPECT_LT(p.x, 25.9f) << "the bottle went into the wall";
        EXPECT_GT(p.y, -0.02f);
        EXPECT_LT(p.y, 0.2f) << "it lies on the kitchen floor";
        break;
      }
    }
  }
}

TEST_F(ItemsHouse, TheSameSeedPlacesEveryItemAtTheSameSpotAndAnotherSeedElsewhere) {
  auto lugares = [&](uint64_t seed) {
    Load(seed);
    std::map<std::string, engine::Vec3> m;
    for (IT_Recogible* r : engine().scenes().FindObjectsOfType<IT_Recogible>(true))
      m[r->gameObject()->name] = r->transform().position();
    return m;
  };
  const auto a = lugares(5), b = lugares(5), c = lugares(6);
  ASSERT_GE(a.size(), 20u);
  int distintos = 0;
  for (auto& [nombre, p] : a) {
    EXPECT_LT(glm::distance(p, b.at(nombre)), 1e-5f) << nombre;
    if (glm::distance(p, c.at(nombre)) > 0.05f) ++distintos;
  }
  EXPECT_GT(distintos, 10) << "another seed left the items where they were";
  // Each clutter spot is taken once.
  std::vector<engine::Vec3> tirables;
  for (OJ_ParaTirar* t : engine().scenes().FindObjectsOfType<OJ_ParaTirar>(true)) tirables.push_back(t->transform().position());
  for (size_t i = 0; i < tirables.size(); ++i)
    for (size_t j = i + 1; j < tirables.size(); ++j) EXPECT_GT(Horizontal(tirables[i], tirables[j]), 0.05f);
}

TEST_F(ItemsHouse, ItemsBeyondTheSpotsLeftStayWhereTheSceneHasThem) {
  test::LogCapture log;
  std::set<engine::GameObject*> puestos;
  Load(5, D::Normal, "es", [&] {
    OJ_Contenido* registro = engine().scenes().FindObjectOfType<OJ_Contenido>(true);
    ASSERT_NE(registro, nullptr);
    ASSERT_GT(registro->posiciones_para_tirar.size(), 10u);
    registro->posiciones_para_tirar.resize(10);
    for (auto& s : registro->posiciones_para_tirar) puestos.insert(s->gameObject());
    registro->posiciones_tamaño_pequeño.clear();
    Find("**/LlaveEstuche")->GetComponent<IT_Recogible>()->posicionarseAleatoriamente = true;
  });
  int sinLugar = 0;
  std::set<engine::GameObject*> usados;
  for (OJ_ParaTirar* t : engine().scenes().FindObjectsOfType<OJ_ParaTirar>(true)) {
    const bool avisado = log.HasError(t->gameObject()->Path(), "no clutter spot is left");
    if (avisado) {
      ++sinLugar;
      continue;
    }
    for (engine::GameObject* s : puestos)
      if (glm::distance(s->transform().position(), t->transform().position()) < 1e-4f) usados.insert(s);
  }
  EXPECT_EQ(sinLugar, 8);
  EXPECT_EQ(usados.size(), 10u) << "ten items on the ten spots, one each";
  auto* llave = Find("**/LlaveEstuche")->GetComponent<IT_Recogible>();
  EXPECT_EQ(llave->_padrePosicionElemento.Get(), nullptr);
  EXPECT_TRUE(llave->gameObject()->activeSelf()) << "an item with no spot is not hidden";
  EXPECT_TRUE(log.HasError("LlaveEstuche", "no spot of the group TamañoPequeño"));
}
