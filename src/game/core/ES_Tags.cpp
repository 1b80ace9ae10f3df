/*
 * Gathers the addresses of the tag names so that they can be walked as one list.
 */
#include "game/core/ES_Tags.h"

// The size 23 also stands in the header; adding a tag means changing both.
const std::string* const ES_Tags::Todos[23] = {
    &Default, &Jugador, &Enemigo, &Suelo, &Interactivo, &Nulo, &Estatico, &Llave,
    &ObjetoEnemigo, &Puerta, &Dron, &Fantasma, &Escalera, &ObjetoDeMaquina, &Interactivo_C, &Estatico_F,
    &Hueso, &Candado, &BloquearDron, &Gato, &Animal, &Cobertizo, &Murcielago};
