/*
 * Turns a player's step into the bed's trigger into two calls on its cat, one to run and one to go
 * to the spot.
 */
#include "game/creatures/Pet_Bed_Controller.h"

#include "game/core/ES_Tags.h"
#include "game/creatures/GT_Gato.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

void Pet_Bed_Controller::Reflect(engine::TypeBuilder<Pet_Bed_Controller>& t) {
  t.Field("jugador", &Pet_Bed_Controller::jugador).Field("gato", &Pet_Bed_Controller::gato);
}
VG_REGISTER_COMPONENT(Pet_Bed_Controller);

void Pet_Bed_Controller::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* otro = other.gameObject();
  if (!otro || !otro->CompareTag(ES_Tags::Jugador)) return;
  GT_Gato* g = gato.Get();
  // A cat that died, or that does not exist at this difficulty, answers no trap.
  if (!g || g->_muerto || !g->gameObject()->activeInHierarchy()) return;
  // Read once, on entry: the cat gets the place where the player stepped in, and later moves
  // inside the trigger are not passed on.
  const engine::Vec3 p = other.transform().position();
  g->AumentarVelocidadDelGatoF();
  g->ActualizarDestino(p);
}
