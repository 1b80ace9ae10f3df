// The arm's poses and hands, and the player's catch and wake-up.
#include "PlayerRoom.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"

/// Two kinds of item for the arm's poses.
class PruebaLlave : public IT_Recogible {
  VG_COMPONENT(PruebaLlave, IT_Recogible)
 public:
  // No fields of its own to describe; the item is told apart by its type alone.
  static void Reflect(engine::TypeBuilder<PruebaLlave>&) {}
};
VG_REGISTER_COMPONENT(PruebaLlave);

// Derived from the other key to show that the arm compares exact types: a cast to PruebaLlave
// would accept this one too.
class PruebaLlaveDorada : public PruebaLlave {
  VG_COMPONENT(PruebaLlaveDorada, PruebaLlave)
 public:
  static void Reflect(engine::TypeBuilder<PruebaLlaveDorada>&) {}
};
VG_REGISTER_COMPONENT(PruebaLlaveDorada);

namespace {

// Each call makes a new object, so two keys share their type but are never the same item.
PruebaLlave* Llave(const char* nombre) { return engine::GameObject::Create(nombre)->AddComponent<PruebaLlave>(); }

}  // namespace

TEST_F(PlayerRoom, TheArmPicksThePoseOfTheItemThenOfItsKindAndHidesForAnItemWithNeither) {
  LoadRoom();
  JG_Brazo* brazo = Find("Brazo")->GetComponent<JG_Brazo>();
  engine::GameObject* animado = brazo->brazoAnimado.Get();
  PruebaLlave* propia = Llave("LlavePropia");
  PruebaLlave* ejemplo = Llave("LlaveEjemplo");
  // A pose tied to this one item, which is looked for first.
  brazo->brazoElementos = {{"PoseLlavePropia", propia}};
  // This item stands for its whole type: another PruebaLlave with no pose of its own gets
  // "PoseLlaves".
  brazo->brazoElementosRepetidos = {{"PoseLlaves", ejemplo}};
  engine::GameObject* casete = engine::GameObject::Create("CaseteMano");
  casete->transform().SetParent(&animado->transform(), false);
  // Hidden beforehand, so that seeing it active later can only be the arm's doing.
  casete->SetActive(false);
  brazo->brazoObjetosEstaticos = {{"PoseCasete", casete}};

  brazo->Activar(propia, JG_Brazo::Lado::Derecho, "");
  EXPECT_TRUE(animado->activeSelf());
  brazo->Activar(Llave("OtraLlave"), JG_Brazo::Lado::Derecho, "");  // a second key of the kind
  EXPECT_TRUE(animado->activeSelf());
  // A subclass of the kind is not the kind.
  brazo->Activar(engine::GameObject::Create("Dorada")->AddComponent<PruebaLlaveDorada>(), JG_Brazo::Lado::Derecho, "");
  EXPECT_FALSE(animado->activeSelf());
  // With no item, the third argument picks the static object by its name.
  brazo->Activar(nullptr, JG_Brazo::Lado::Derecho, "CaseteMano");
  EXPECT_TRUE(animado->activeSelf());
  EXPECT_TRUE(casete->activeSelf());
  // A name that matches nothing hides the arm, just as an item without a pose does.
  brazo->Activar(nullptr, JG_Brazo::Lado::Derecho, "NoExiste");
  EXPECT_FALSE(animado->activeSelf());
  brazo->Desactivar();
  EXPECT_FALSE(casete->activeSelf());
}

TEST_F(PlayerRoom, TheArmMirrorsForTheLeftHandAndBackAndRisesFromTheStartEachTime) {
  LoadRoom();
  JG_Brazo* brazo = Find("Brazo")->GetComponent<JG_Brazo>();
  PruebaLlave* llave = Llave("Llave");
  brazo->brazoElementos = {{"Pose", llave}};
  engine::Transform& mano = brazo->brazoAnimacion->transform();
  // Read before the first Activar, which moves the hand away to `posicionInicial`.
  const engine::Vec3 reposo = mano.localPosition();

  brazo->Activar(llave, JG_Brazo::Lado::Izquierdo, "");
  // A negative x scale in the world is the mirror image, which turns the right arm into a left
  // one.
  EXPECT_LT(brazo->transform().lossyScale().x, 0);
  // No frame has run yet: Activar itself puts the hand at the start.
  EXPECT_NEAR(glm::distance(mano.localPosition(), brazo->posicionInicial), 0, 1e-4f);
  Run(0.25f);
  const float lejos = glm::distance(mano.localPosition(), reposo);
  // Less than 30 % of the way may be left after 0.25 s; if the start were 1 unit from rest, the
  // hand would have to be within 0.3 of it.
  EXPECT_LT(lejos, glm::distance(brazo->posicionInicial, reposo) * 0.3f) << "eases toward the rest pose";
  brazo->Activar(llave, JG_Brazo::Lado::Derecho, "");  // again: back to the start, right hand
  EXPECT_GT(brazo->transform().lossyScale().x, 0);
  EXPECT_NEAR(glm::distance(mano.localPosition(), brazo->posicionInicial), 0, 1e-4f);
  Run(2.0f);
  EXPECT_NEAR(glm::distance(mano.localPosition(), reposo), 0, 1e-3f);

  // Hidden with an empty hand: only the arm's mesh goes.
  IT_Cartera::cartera->Vaciar();
  brazo->Escondido(true);
  EXPECT_FALSE(brazo->skinnedMeshRenderer->enabled());
  brazo->Escondido(false);
  EXPECT_TRUE(brazo->skinnedMeshRenderer->enabled());
}

TEST_F(PlayerRoom, ACatchCountsFreezesThePlayerAndTheWakeUpStandsItAtTheResurrectionPoint) {
  LoadRoom();
  JG_Jugador* j = Find("Jugador")->GetComponent<JG_Jugador>();
  auto* controlador = Find("Jugador")->GetComponent<engine::FirstPersonController>();
  // Crouched on purpose, so that the wake-up has something to undo.
  controlador->SetCrouching(true);
  j->Es_Atacado();
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 1);
  EXPECT_FALSE(controlador->enabled());
  EXPECT_FALSE(Find("Jugador")->GetComponent<engine::FirstPersonLook>()->enabled());
  EXPECT_FALSE(j->Reactivado);
  for (int i = 0; i < 6; ++i) j->Es_Atacado();
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 1) << "catches while the death plays are no catches";
  // Added straight to the scene's state, past the player's own check for a running death: 1 + 6
  // would be 7, and the count stops at 5.
  for (int i = 0; i < 6; ++i) ES_EstadoEscena::estadoEscena->SumarCaptura();
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 5) << "never beyond five";

  // Called directly instead of waiting for the death sequence to reach it, so the times below
  // count from here.
  j->Recolocar_Y_Despertar();
  EXPECT_NEAR(glm::distance(j->transform().position(), Find("PuntoResucitacion")->transform().position()), 0, 1e-4f);
  EXPECT_FALSE(controlador->crouching());
  EXPECT_EQ(j->camaraAnimator->currentState(), "Despertar");
  // The two runs bracket the end of waking: not yet over at 4.4 s, over by 4.6 s.
  Run(4.4f);
  EXPECT_FALSE(j->Reactivado);
  Run(0.2f);
  EXPECT_TRUE(j->Reactivado);
  // Reactivado only marks the waking as done; the test asks for the control back with its own
  // call.
  j->DesbloquearMovimiento();
  EXPECT_TRUE(controlador->enabled());
}
