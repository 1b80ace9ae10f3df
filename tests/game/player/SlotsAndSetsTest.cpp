// The pouch's class tests, the button sets, the message box's replacement and the keyboard keys.
#include <string>
#include <vector>

#include "PlayerRoom.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Canvas.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"

using Acciones = IT_Interactivo::Acciones;

// Stands in for any interactive object and acts on nothing: it appends each (action, released)
// pair to llamadas in call order, so a test can compare whole lists. The pouch test uses it as an
// ordinary key class instead, where its class matters and its recording does not.
class PruebaLlaveDePuerta : public IT_Interactivo {
  VG_COMPONENT(PruebaLlaveDePuerta, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PruebaLlaveDePuerta>&) {}
  std::vector<std::pair<Acciones, bool>> llamadas;
  void Interaccionar(Acciones accion, bool seSolto) override { llamadas.push_back({accion, seSolto}); }
};
VG_REGISTER_COMPONENT(PruebaLlaveDePuerta);

// Adds no behaviour. It exists to be a different class that still derives from the key, so a match
// by inheritance and a match by exact class give different answers.
class PruebaLlaveMaestra : public PruebaLlaveDePuerta {
  VG_COMPONENT(PruebaLlaveMaestra, PruebaLlaveDePuerta)
 public:
  static void Reflect(engine::TypeBuilder<PruebaLlaveMaestra>&) {}
};
VG_REGISTER_COMPONENT(PruebaLlaveMaestra);

namespace {

// Each call makes a fresh GameObject with a single T on it, so two calls with the same T give two
// instances of one class. The caller gets a plain pointer to a component that belongs to that
// object and must not delete it.
template <class T>
T* Nuevo(const char* nombre) {
  return engine::GameObject::Create(nombre)->AddComponent<T>();
}

}  // namespace

TEST_F(PlayerRoom, ThePouchMatchesExactClassesNotInstancesAndNotSubclasses) {
  LoadRoom(0.1f);
  IT_Cartera* c = IT_Cartera::cartera.Get();
  auto* llaveDeLaPuerta = Nuevo<PruebaLlaveDePuerta>("LlaveDeLaPuerta");
  auto* otraLlave = Nuevo<PruebaLlaveDePuerta>("OtraLlave");
  auto* maestra = Nuevo<PruebaLlaveMaestra>("Maestra");
  EXPECT_FALSE(c->ContieneAlgo());
  EXPECT_FALSE(c->Contiene(*llaveDeLaPuerta));
  // Held is otraLlave, but the question below is asked with llaveDeLaPuerta. A comparison of
  // instances would answer false there.
  c->Asignar_ElementoEnCartera(otraLlave);
  EXPECT_TRUE(c->Contiene(*llaveDeLaPuerta)) << "two keys of one class open each other's doors";
  EXPECT_TRUE(c->Contiene<PruebaLlaveDePuerta>());
  EXPECT_FALSE(c->Contiene<PruebaLlaveMaestra>());
  // The typed getters look at one slot each: the key is in the pouch slot, so the in-use getter
  // still returns null.
  EXPECT_EQ(c->Obtener_ElementoEnCartera<PruebaLlaveDePuerta>(), otraLlave);
  EXPECT_EQ(c->Obtener_ElementoEnUso<PruebaLlaveDePuerta>(), nullptr);
  // Takes the place of otraLlave in the pouch slot. A cast to the base class would succeed on
  // maestra, so the false below shows that the exact class is compared.
  c->Asignar_ElementoEnCartera(maestra);
  EXPECT_FALSE(c->Contiene(*llaveDeLaPuerta)) << "a held subclass does not match";
  // Empties the pouch slot, so the matches that follow can come from the in-use slot alone.
  c->Quitar_ElementoEnCartera();
  c->Asignar_ElementoEnUso(otraLlave);
  EXPECT_TRUE(c->Contiene(*llaveDeLaPuerta));
  EXPECT_TRUE(c->ContieneClaseLlamada("PruebaLlaveDePuerta"));
  EXPECT_FALSE(c->ContieneClaseLlamada("NoHayTalClase"));
}

TEST_F(PlayerRoom, TheSameSetTwiceChangesTheButtonsOnceAndTheCanvasDefaultIsNotRecorded) {
  // The list is static and outlives a test, so it is emptied before the room loads and again at
  // the end.
  IT_Interactivo::accionesActivadas.clear();
  LoadRoom();
  engine::GameObject* mano = Find("InterfazJuego/Mano");
  engine::GameObject* salir = Find("InterfazJuego/Salir");
  const std::vector<Acciones> dron = {Acciones::Acelerar, Acciones::Frenar, Acciones::MoverIzquierda,
                                      Acciones::MoverDerecha, Acciones::Salir};
  IT_Interactivo::AsignarAcciones(dron);
  EXPECT_FALSE(mano->activeSelf());
  EXPECT_TRUE(salir->activeSelf());
  EXPECT_TRUE(Find("InterfazJuego/Acelerar")->activeSelf());
  EXPECT_FALSE(Find("InterfazJuego/Joystick")->activeSelf()) << "the stick is not part of the drone's set";
  // A marker set by hand: Salir belongs to the drone's set, so applying the list a second time
  // would switch it back on and the next check would fail.
  salir->SetActive(false);
  IT_Interactivo::AsignarAcciones(dron);  // the same list: nothing changes
  EXPECT_FALSE(salir->activeSelf());
  EXPECT_EQ(IT_Interactivo::acciones, dron);
  IT_Interactivo::AsignarAcciones(IT_Interactivo::AccionesPredeterminadas);
  EXPECT_TRUE(mano->activeSelf());
  EXPECT_FALSE(Find("InterfazJuego/Acelerar")->activeSelf());
  IT_Interactivo::accionesActivadas.clear();
}

// Timeline counted from the second message: "uno" stays until 0.25 s, then "dos" replaces it and
// lasts 3.5 s, up to about 3.75 s. The checks fall at 0.2, 0.3, 3.6 and 3.9 s, on either side of
// both changes.
TEST_F(PlayerRoom, ASecondMessageLeavesTheOldOneForAQuarterSecondThenRestartsTheCount) {
  LoadRoom(0.1f);
  UI_Observacion* caja = UI_Canvas::canvas->observacion.Get();
  engine::Text* texto = caja->texto.Get();
  caja->DetenerObservacion();  // before any message: nothing to stop, nothing breaks
  caja->Observar("uno");
  Run(2.0f);
  ASSERT_EQ(texto->text, "uno");
  caja->Observar("dos");
  Run(0.2f);
  EXPECT_EQ(texto->text, "uno");
  Run(0.1f);
  EXPECT_EQ(texto->text, "dos");
  // Now 3.6 s after the second call. Had the count of "uno" run on, the box would have emptied
  // about 1.5 s after that call.
  Run(3.3f);
  EXPECT_EQ(texto->text, "dos") << "the 3.5 s start again with the new text";
  Run(0.3f);
  EXPECT_EQ(texto->text, "");
  EXPECT_FALSE(caja->imagen->enabled());
  caja->DetenerObservacion();  // after it ended: clears the empty box again
  EXPECT_EQ(texto->text, "");
}

TEST_F(PlayerRoom, TheKeyboardKeysReachTheirTargetsBesideTheWalkingKeys) {
  LoadRoom();
  // The gaze takes the box's first interactive component: the remark gives way to a recorder.
  engine::GameObject::Destroy(Find("CajaVieja")->GetComponent<IT_Interactivo>());
  // Lets the destruction take effect before the recorder is added; otherwise the old remark could
  // still be the first interactive component the gaze finds.
  Run(1.0f / 60);
  auto* mirado = Find("CajaVieja")->AddComponent<PruebaLlaveDePuerta>();
  Run(1.0f / 60);  // the gaze finds it
  auto* mano = Nuevo<PruebaLlaveDePuerta>("EnMano");
  auto* uso = Nuevo<PruebaLlaveDePuerta>("EnUso");
  IT_Cartera* c = IT_Cartera::cartera.Get();
  // One key with the calls expected from the gazed object, the held one and the one in use. An
  // empty list means that object must hear nothing.
  struct Caso {
    const char* tecla;
    std::vector<std::pair<Acciones, bool>> mirado, mano, uso;
  };
  using P = std::pair<Acciones, bool>;
  const std::vector<Caso> casos = {
      {"e", {P{Acciones::Recoger, false}, P{Acciones::Entrar, false}}, {}, {}},
      {"r", {}, {P{Acciones::Soltar, false}}, {P{Acciones::Salir, false}}},
      {"f", {P{Acciones::Manejar, false}}, {}, {}},
      {"t", {P{Acciones::Entrar, false}}, {}, {}},
      {"w", {}, {}, {P{Acciones::Acelerar, false}, P{Acciones::Acelerar, true}}},
      {"s", {}, {}, {P{Acciones::Frenar, false}, P{Acciones::Frenar, true}}},
      {"a", {}, {}, {P{Acciones::MoverIzquierda, false}, P{Acciones::MoverIzquierda, true}}},
      {"d", {}, {}, {P{Acciones::MoverDerecha, false}, P{Acciones::MoverDerecha, true}}},
      {"g", {}, {}, {P{Acciones::DejarDeUsar, false}}},
      {"y", {}, {}, {P{Acciones::Salir, false}}},
      {"x", {}, {P{Acciones::Usar_ObjetoRecodigo, false}}, {}},
      {"space", {}, {P{Acciones::Disparar, false}}, {P{Acciones::BajarGancho, false}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tecla);
    // Both slots are filled again for each key, so a row does not depend on what the previous key
    // did to them.
    c->Asignar_ElementoEnCartera(mano);
    c->Asignar_ElementoEnUso(uso);
    for (auto* r : {mirado, mano, uso}) r->llamadas.clear();
    // The gaze is fixed on the box for the key's frames.
    engine::Input::QueueKey(caso.tecla, true);
    // Press and release fall in separate frames and the lists are compared after both. For "w" the
    // object in use therefore gets (Acelerar, false) and then (Acelerar, true), while "g" gives
    // its one call on the press.
    Run(1.0f / 60);
    engine::Input::QueueKey(caso.tecla, false);
    Run(1.0f / 60);
    EXPECT_EQ(mirado->llamadas, caso.mirado);
    EXPECT_EQ(mano->llamadas, caso.mano);
    EXPECT_EQ(uso->llamadas, caso.uso);
  }
}
