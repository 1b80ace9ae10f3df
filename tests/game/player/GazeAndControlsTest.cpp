// The gaze, the context buttons and the dispatcher, in the player's test room.
#include <algorithm>
#include <vector>

#include "PlayerRoom.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_SoloObservar.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Agacharse.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Conducto.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/ui/Text.h"

using Acciones = IT_Interactivo::Acciones;

/// Remembers every call it gets.
class PruebaRegistro : public IT_Interactivo {
  VG_COMPONENT(PruebaRegistro, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PruebaRegistro>&) {}
  std::vector<std::pair<Acciones, bool>> llamadas;
  void Interaccionar(Acciones accion, bool seSolto) override { llamadas.push_back({accion, seSolto}); }
};
VG_REGISTER_COMPONENT(PruebaRegistro);

/// Stands in for a duct opening.
class PruebaCompuerta : public IT_Interactivo {
  VG_COMPONENT(PruebaCompuerta, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PruebaCompuerta>&) {}
};
VG_REGISTER_COMPONENT(PruebaCompuerta);

namespace {

JG_Vision* Vision() { return engine::GameObject::Find("Jugador/Cabeza")->GetComponent<JG_Vision>(); }

/// Puts the player's feet at (x, z) facing `giro` degrees from north, with a level head.
void Colocar(float x, float z, float giro) {
  engine::Transform& t = engine::GameObject::Find("Jugador")->transform();
  t.SetPosition({x, 0, z});
  t.SetLocalEulerAngles({0, giro, 0});
  engine::GameObject::Find("Jugador/Cabeza")->transform().SetLocalEulerAngles({0, 0, 0});
}

bool Encendido(const char* path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  auto* i = o ? o->GetComponent<engine::UiImage>() : nullptr;
  return o && o->activeInHierarchy() && i && i->enabled() && i->raycastTarget;
}

}  // namespace

TEST_F(PlayerRoom, TheGazeNamesTheObjectAheadLightsTheHandAndClearsOnAPlainWall) {
  LoadRoom();
  JG_Vision* vision = Vision();
  ASSERT_NE(vision, nullptr);
  auto* caja = Find("CajaVieja")->GetComponent<IT_SoloObservar>();
  EXPECT_EQ(vision->ElementoEnVista.Get(), caja);
  EXPECT_EQ(vision->TextoNombre->text, "Caja vieja");
  EXPECT_TRUE(Encendido("InterfazJuego/Mano"));
  // Shown with the walking set but dark: nothing held, no duct in view.
  EXPECT_TRUE(Find("InterfazJuego/DejarCaer")->activeInHierarchy());
  EXPECT_FALSE(Encendido("InterfazJuego/DejarCaer"));
  EXPECT_FALSE(Encendido("InterfazJuego/Conducto"));

  // A trigger volume off the gaze's layers, between the eye and the box, is looked through.
  engine::GameObject* zona = engine::GameObject::Create("Zona");
  zona->transform().SetPosition({0, 1.65f, -1.8f});
  zona->AddComponent<engine::BoxCollider>()->isTrigger = true;
  Run(0.1f);
  EXPECT_EQ(vision->ElementoEnVista.Get(), caja);
  // On the interactive layer, with an interactive object of its own, the volume is what is seen.
  zona->SetLayer(11);
  auto* rejilla = zona->AddComponent<IT_SoloObservar>();
  rejilla->Nombre = "Rejilla";
  Run(0.1f);
  EXPECT_EQ(vision->ElementoEnVista.Get(), rejilla);
  EXPECT_EQ(vision->TextoNombre->text, "Rejilla");
  engine::GameObject::Destroy(zona);

  Colocar(3.2f, -2.5f, 90);  // an arm's length from the east wall
  Run(0.1f);
  EXPECT_EQ(vision->ElementoEnVista.Get(), nullptr);
  EXPECT_EQ(vision->TextoNombre->text, "");
  EXPECT_FALSE(Encendido("InterfazJuego/Mano"));
}

TEST_F(PlayerRoom, TheHandButtonsPressAndReleaseBothReachTheRemarkAndTheReleaseRestartsIt) {
  LoadRoom();
  engine::ScriptRunner runner({engine(), [&](float dt) { engine().Step(dt); }, nullptr});
  std::string error;
  auto* caja = UI_Canvas::canvas->observacion.Get();
  ASSERT_NE(caja, nullptr);
  engine::Text* texto = caja->texto.Get();
  ASSERT_NE(texto, nullptr);
  ASSERT_TRUE(runner.RunLine("action Recoger down", &error)) << error;
  Run(0.2f);
  EXPECT_FALSE(texto->enabled());
  ASSERT_TRUE(runner.RunLine("action Recoger up", &error)) << error;
  Run(0.15f);  // 0.35 s after the press, 0.15 s after the release
  EXPECT_FALSE(texto->enabled()) << "the release starts the message again";
  Run(0.15f);
  EXPECT_TRUE(texto->enabled());
  EXPECT_EQ(texto->text, "Una caja cerrada con clavos. No se puede abrir.");
  EXPECT_TRUE(caja->imagen->enabled());
  Run(3.5f);
  EXPECT_FALSE(texto->enabled());
  EXPECT_EQ(texto->text, "");
  // With the box out of sight the hand is dark and the command says so.
  Colocar(3.2f, -2.5f, 90);
  Run(0.1f);
  EXPECT_FALSE(runner.RunLine("action Recoger", &error));
  EXPECT_NE(error.find("shown and lit"), std::string::npos) << error;
}

TEST_F(PlayerRoom, TheDispatcherRoutesEachActionToItsOneTarget) {
  LoadRoom();
  auto* mirado = Find("CajaVieja")->AddComponent<PruebaRegistro>();
  auto* mano = engine::GameObject::Create("EnMano")->AddComponent<PruebaRegistro>();
  auto* uso = engine::GameObject::Create("EnUso")->AddComponent<PruebaRegistro>();
  IT_Cartera* cartera = IT_Cartera::cartera.Get();
  ASSERT_NE(cartera, nullptr);
  ES_Controles* controles = ES_Controles::controles.Get();
  ASSERT_NE(controles, nullptr);
  enum Destino { Mirada, Mano, Uso, Nadie };
  const std::vector<std::pair<int, Destino>> tabla = {
      {0, Mirada}, {1, Mano},  {2, Mirada}, {3, Uso},    {4, Uso},   {5, Nadie},  {6, Mirada}, {7, Uso},
      {8, Nadie},  {9, Nadie}, {10, Uso},   {11, Uso},   {12, Uso},  {13, Uso},   {14, Uso},   {15, Nadie},
      {16, Nadie}, {17, Nadie}, {18, Mano}, {19, Nadie}, {20, Mano}, {21, Mano},  {22, Mirada}, {23, Mano},
      {24, Nadie}, {-1, Nadie}, {1000, Nadie}};
  for (auto [valor, destino] : tabla) {
    SCOPED_TRACE("action " + std::to_string(valor));
    for (PruebaRegistro* r : {mirado, mano, uso}) r->llamadas.clear();
    cartera->Asignar_ElementoEnCartera(mano);
    cartera->Asignar_ElementoEnUso(uso);
    Vision()->ElementoEnVista = mirado;
    controles->Click(static_cast<Acciones>(valor), false);
    controles->Click(static_cast<Acciones>(valor), true);
    const std::vector<std::pair<Acciones, bool>> ambas = {{static_cast<Acciones>(valor), false},
                                                          {static_cast<Acciones>(valor), true}};
    EXPECT_EQ(mirado->llamadas, destino == Mirada ? ambas : decltype(ambas){});
    EXPECT_EQ(mano->llamadas, destino == Mano ? ambas : decltype(ambas){});
    EXPECT_EQ(uso->llamadas, destino == Uso ? ambas : decltype(ambas){});
  }
  // With empty slots nothing is called, and a destroyed held item counts as empty.
  for (PruebaRegistro* r : {mirado, mano, uso}) r->llamadas.clear();
  cartera->Vaciar();
  controles->Click(Acciones::Soltar, false);
  controles->Click(Acciones::Salir, false);
  cartera->Asignar_ElementoEnCartera(mano);
  engine::GameObject::Destroy(mano->gameObject());
  Run(1.0f / 60);
  EXPECT_FALSE(cartera->ContieneAlgo());
  controles->Click(Acciones::Soltar, false);
  EXPECT_TRUE(uso->llamadas.empty());
}
