// Doors on the real house: the locked shed, the nailed garden door, the swing of a cupboard door,
// and a door closing on whoever stands in it.
#include <gtest/gtest.h>

#include "ItemsHouse.h"
#include "game/core/ST_Utilidades.h"
#include "game/interaction/IN_IAbrirPuerta.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/TypeRegistration.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/physics/FirstPersonController.h"
#include "support/RunUntil.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

float Yaw(const IT_Puerta& p) { return IT_Puerta::F(p.transform().localEulerAngles().y); }

std::string Mensaje() {
  UI_Observacion* caja = UI_Canvas::canvas->observacion.Get();
  return caja && caja->texto.Get() ? caja->texto->text : std::string();
}

// Whether a whole path joins the walkable points nearest `a` and `b`.
bool Camino(const engine::Vec3& a, const engine::Vec3& b) {
  engine::NavMeshHit ha, hb;
  if (!engine::NavMesh::SamplePosition(a, 1.0f, engine::NavMesh::AllAreas, ha) ||
      !engine::NavMesh::SamplePosition(b, 1.0f, engine::NavMesh::AllAreas, hb))
    return false;
  engine::NavMeshPath path;
  engine::NavMesh::CalculatePath(ha.position, hb.position, engine::NavMesh::AllAreas, path);
  return path.status() == engine::NavMeshPathStatus::Complete;
}

}  // namespace

// The shed door with its own remark stays open once unlocked; with the generic remark it becomes
// an ordinary door that opens and closes without the key.
TEST_F(ItemsHouse, ALockedDoorShowsItsRemarkUntilItsKeyIsHeldThenOpens) {
  for (bool generica : {false, true}) {
    SCOPED_TRACE(generica);
    Load(5, D::Extremo);  // the shed key lies in the grounds at the hardest difficulties
    auto* puerta = Get<IT_Puerta>("**/PuertaCobertizo");
    ASSERT_NE(puerta, nullptr);
    ASSERT_NE(puerta->llave.Get(), nullptr);
    if (generica) puerta->observacion = IT_Puerta::mensajeLlaveEs;
    auto* obstaculo = puerta->GetComponent<engine::NavMeshObstacle>();
    ASSERT_NE(obstaculo, nullptr);
    EXPECT_TRUE(obstaculo->enabled());
    const engine::Vec3 dentro{-6.0f, 0, 36.4f}, fuera{-6.0f, 0, 33.0f};
    if (auto* o = doll_->jugador->gameObject()->GetComponent<engine::NavMeshObstacle>()) o->SetEnabled(false);

    puerta->Interaccionar(Acciones::Recoger, false);
    Run(0.5f);
    EXPECT_FALSE(puerta->_abierta);
    EXPECT_EQ(Mensaje(), puerta->observacion);
    EXPECT_FALSE(Camino(fuera, dentro));

    // Another pickup in the hand is no key.
    Take("**/Botella1");
    puerta->Interaccionar(Acciones::Recoger, false);
    EXPECT_FALSE(puerta->_abierta);

    Take("**/puzle6/LlaveCobertizo");
    puerta->Interaccionar(Acciones::Recoger, false);
    EXPECT_TRUE(puerta->_abierta);
    EXPECT_TRUE(puerta->_cerrojoAbierto);
    EXPECT_FALSE(obstaculo->enabled());
    Run(3.6f);
    EXPECT_NEAR(Yaw(*puerta), -90.0f, 0.01f);
    EXPECT_TRUE(Camino(fuera, dentro)) << "the open shed is still carved out of the walkable surface";
    EXPECT_EQ(puerta->VisibleParaMano, generica);
    if (generica) {
      Held()->Interaccionar(Acciones::Soltar, false);
      puerta->Interaccionar(Acciones::Recoger, false);
      EXPECT_FALSE(puerta->_abierta) << "an unlocked door closes without its key";
    }
  }
}

// Nailed shut, the garden door only shows its remark, to the player and to the doll alike; with
// its block lifted (as the doll does at the hardest difficulties) the doll opens it and its
// doorway is no longer carved out of the walkable surface.
TEST_F(ItemsHouse, ABlockedDoorNeverOpensUntilItsBlockIsLifted) {
  for (bool levantado : {false, true}) {
    SCOPED_TRACE(levantado);
    Load();
    auto* puerta = Get<IT_Puerta>("**/PuertaMalograda");
    auto* obstaculo = puerta->GetComponent<engine::NavMeshObstacle>();
    ASSERT_TRUE(puerta->bloqueada);
    ASSERT_TRUE(obstaculo->enabled());
    if (levantado) puerta->Asignar_Bloqueada(false);
    EXPECT_EQ(obstaculo->enabled(), !levantado);
    puerta->Abrir_Desde_Enemigo();
    Run(0.5f);
    if (!levantado) {
      EXPECT_EQ(Mensaje(), puerta->observacion);
      EXPECT_FALSE(puerta->observacion.empty());
      puerta->Interaccionar(Acciones::Recoger, false);
    }
    Run(3.5f);
    EXPECT_EQ(puerta->_abierta, levantado);
    EXPECT_NEAR(std::abs(Yaw(*puerta)), levantado ? 90.0f : 0.0f, 0.01f);
  }
}

TEST_F(ItemsHouse, ADoorEasesOpenInItsTimeAndTurnsBackFromWhereItIs) {
  Load();
  auto* puerta = Get<IT_Puerta>("**/PuertaAlacenaCocina");
  ASSERT_FALSE(puerta->_abierta);
  ASSERT_FALSE(puerta->collider->isTrigger);
  puerta->Interaccionar(Acciones::Recoger, false);
  Run(0.1f);
  EXPECT_TRUE(puerta->collider->isTrigger) << "an opening door lets everything through";
  Run(3.5f);
  EXPECT_NEAR(Yaw(*puerta), -100.0f, 0.01f);
  // Closing, then reversed at once: the new movement starts where the door is.
  puerta->Interaccionar(Acciones::Recoger, false);
  Run(0.4f);
  const float aMitad = Yaw(*puerta);
  EXPECT_GT(aMitad, -99.0f);
  EXPECT_LT(aMitad, -1.0f);
  puerta->Interaccionar(Acciones::Recoger, false);
  engine().StepFrames(3);
  EXPECT_NEAR(Yaw(*puerta), aMitad, 1.0f);
  Run(3.6f);
  EXPECT_NEAR(Yaw(*puerta), -100.0f, 0.01f);
  puerta->Interaccionar(Acciones::Recoger, false);
  Run(3.7f);
  EXPECT_NEAR(Yaw(*puerta), 0.0f, 0.01f);
  EXPECT_FALSE(puerta->collider->isTrigger) << "closed and nobody in it, the door is solid again";
}

// The kitchen's doorway door, open from the start, closed on the player or on a bottle standing
// where its leaf shuts: it passes through them and stays passable while they are there.
TEST_F(ItemsHouse, ADoorClosingOnThePlayerOrAnItemNeitherSticksNorLaunchesIt) {
  for (bool jugador : {true, false}) {
    SCOPED_TRACE(jugador);
    Load();
    auto* puerta = Get<IT_Puerta>("**/PuertaCocina");
    ASSERT_TRUE(puerta->_abierta);
    // The middle of the leaf in its closed place, on the floor.
    auto* hoja = dynamic_cast<engine::BoxCollider*>(puerta->collider.Get());
    ASSERT_NE(hoja, nullptr);
    engine::Transform* marco = puerta->transform().parent();
    const engine::Vec3 medio = marco->TransformPoint({hoja->center->x, 0, 0});
    engine::Transform* quien = nullptr;
    if (jugador) {
      Line("teleport " + std::to_string(medio.x) + " " + std::to_string(medio.y) + " " + std::to_string(medio.z));
      quien = &doll_->jugador->transform();
    } else {
      auto* botella = Find("**/Botella1")->GetComponent<IT_Recogible>();
      botella->transform().SetPosition(medio + engine::Vec3(0, 0.02f, 0));
      botella->rigidbody->SetKinematic(false);
      quien = &botella->transform();
      Run(0.5f);
    }
    const engine::Vec3 antes = quien->position();
    puerta->Interaccionar(Acciones::Recoger, false);
    Run(4);
    EXPECT_NEAR(Yaw(*puerta), 0.0f, 0.01f);
    EXPECT_TRUE(puerta->collider->isTrigger) << "the door turned solid round what stands in it";
    EXPECT_LT(glm::distance(quien->position(), antes), 0.05f);
    // Out of the doorway, the door is solid again.
    if (jugador) {
      Line("teleport " + std::to_string(medio.x - 2.5f) + " 0 " + std::to_string(medio.z));
    } else {
      quien->gameObject()->SetActive(false);
    }
    Run(0.2f);
    EXPECT_FALSE(puerta->collider->isTrigger);
  }
}

// The door between the dining room, where the doll starts, and the kitchen shut in its face: it
// walks into it, stops, opens it and goes through.
TEST_F(ItemsHouse, TheDollOpensAClosedDoorItWalksInto) {
  Load();
  auto* puerta = Get<IT_Puerta>("**/PuertaCocinaComedor");
  puerta->Interaccionar(Acciones::Recoger, false);
  Run(4);
  ASSERT_FALSE(puerta->_abierta);
  ASSERT_FALSE(puerta->collider->isTrigger);
  doll_->Ruido({22.0f, 0, 14.0f}, EN_Enemigo::EventoEspecial::Nulo);
  ASSERT_EQ(doll_->estadoActual, EN_Enemigo::Estados::Persecucion);
  ASSERT_TRUE(test::RunUntil(engine(), 10, [&] { return puerta->_abierta; })) << "the doll never opened the door";
  EXPECT_TRUE(test::RunUntil(engine(), 10, [&] { return doll_->transform().position().z > 10.0f; }))
      << "the doll did not go through into the kitchen";
}

namespace {
/// A cat for the door's side of the contract: it counts the doors handed to it.
class GatoDePrueba : public engine::Component, public IN_IAbrirPuerta {
  VG_COMPONENT(GatoDePrueba, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<GatoDePrueba>&) {}
  std::vector<IT_Puerta*> puertas;
  void AbrirPuerta(IT_Puerta* puerta) override { puertas.push_back(puerta); }
};
}  // namespace
VG_REGISTER_COMPONENT(GatoDePrueba);

// A cat walking into a closed door hands it the door; the cat decides what to do with it.
TEST_F(ItemsHouse, ACatWalkingIntoAClosedDoorIsHandedTheDoor) {
  Load();
  auto* puerta = Get<IT_Puerta>("**/PuertaCocinaComedor");
  puerta->Interaccionar(Acciones::Recoger, false);
  Run(4);
  ASSERT_FALSE(puerta->collider->isTrigger);
  auto* hoja = dynamic_cast<engine::BoxCollider*>(puerta->collider.Get());
  const engine::Vec3 medio = puerta->transform().parent()->TransformPoint({hoja->center->x, 0, 0});
  engine::GameObject* gato = engine::GameObject::Create("GatoDePrueba");
  gato->tag = "Gato";
  gato->transform().SetPosition(medio + engine::Vec3(0, 0.3f, -1.5f));
  auto* cuerpo = gato->AddComponent<engine::Rigidbody>();
  cuerpo->SetKinematic(true);
  auto* volumen = gato->AddComponent<engine::BoxCollider>();
  volumen->SetSize({0.4f, 0.4f, 0.6f});
  volumen->isTrigger = true;
  auto* cat = gato->AddComponent<GatoDePrueba>();
  for (int i = 0; i < 60 && cat->puertas.empty(); ++i) {
    gato->transform().SetPosition(gato->transform().position() + engine::Vec3(0, 0, 0.05f));
    engine().Step(1.0f / 60);
  }
  ASSERT_FALSE(cat->puertas.empty()) << "the door never noticed the cat";
  EXPECT_EQ(cat->puertas.front(), puerta);
  EXPECT_FALSE(puerta->_abierta) << "the door waits for the cat to use it";
}

namespace {
/// Whether a player of the positional pool is playing `clip` now.
bool Suena(const engine::AudioClipPtr& clip) {
  for (auto& ref : ST_Audio::audio->audioSources)
    if (engine::AudioSource* s = ref.Get(); s && clip && s->clip == clip && s->isPlaying()) return true;
  return false;
}
}  // namespace

// Each kind of door sounds its own way at the door, and a drawer has its slide.
TEST_F(ItemsHouse, DoorsAndDrawersSoundByKind) {
  using T = IT_Puerta::TipoDeSonido;
  struct Caso {
    T tipo;
    bool cerrada;  // locked, no key held
    engine::AudioClipPtr Sonidos::*clip;
  };
  const Caso casos[] = {{T::Madera, false, &Sonidos::puerta_abriendose},
                        {T::Tejido, false, &Sonidos::puerta_metal_abrir},
                        {T::Metal, false, nullptr},
                        {T::Madera, true, &Sonidos::puerta_cerrada}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo) * 10 + c.cerrada);
    Load();
    auto* puerta = Get<IT_Puerta>("**/PuertaAlacenaCocina");
    puerta->tipoDeSonido = c.tipo;
    if (c.cerrada) {
      puerta->cerradaConLlave = true;
      puerta->llave = Find("**/puzle6/LlaveCobertizo")->GetComponent<IT_Recogible>();
    }
    puerta->Interaccionar(Acciones::Recoger, false);
    EXPECT_EQ(puerta->_abierta, !c.cerrada);
    Sonidos& s = *Sonidos::sonidos;
    for (auto clip : {&Sonidos::puerta_abriendose, &Sonidos::puerta_metal_abrir, &Sonidos::puerta_cerrada})
      EXPECT_EQ(Suena(s.*clip), clip == c.clip) << "clip " << (clip == &Sonidos::puerta_abriendose ? "abriendose"
                                                              : clip == &Sonidos::puerta_metal_abrir ? "metal"
                                                                                                      : "cerrada");
  }
  auto* cajon = Get<IT_Cajon>("**/CajonSala1");
  cajon->Interaccionar(Acciones::Recoger, false);
  EXPECT_TRUE(Suena(Sonidos::sonidos->cajon_abriendose));
}
