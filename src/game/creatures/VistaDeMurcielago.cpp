/*
 * Sorts a single line test from a bat to the player into three answers, which the bat acts on.
 */
#include "game/creatures/VistaDeMurcielago.h"

#include "game/core/ES_Tags.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

VistaDeMurcielago MirarAlJugador(const engine::Vec3& desde, const JG_Jugador& jugador, uint32_t capas, float alcance,
                                 engine::Vec3* hasta) {
  *hasta = jugador.transform().position() + engine::Vec3(0, 0.9f, 0);
  engine::RaycastHit hit;
  // With a reach of 4, a wall hit at 3 m goes on to the tag tests, while a player hit at 4 m
  // already counts as nothing.
  if (!engine::Physics::Linecast(desde, *hasta, capas, &hit) || hit.distance >= alcance) return VistaDeMurcielago::Nada;
  engine::GameObject* visto = hit.gameObject();
  if (!visto || visto->CompareTag(ES_Tags::Cobertizo) || !visto->CompareTag(ES_Tags::Jugador) || jugador.Escondido)
    return VistaDeMurcielago::OtraCosa;
  return VistaDeMurcielago::Jugador;
}
