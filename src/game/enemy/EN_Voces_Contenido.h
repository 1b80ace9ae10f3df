// The doll's voice set of one language: twelve lists of line groups, one per occasion.
#pragma once

#include <vector>

#include "game/enemy/EN_Voces_Grupo.h"
#include "platform/core/TypeInfo.h"

struct EN_Voces_Contenido {
  VG_RECORD(EN_Voces_Contenido)
  static void Reflect(engine::TypeBuilder<EN_Voces_Contenido>& t);
  std::vector<EN_Voces_Grupo> patrullar;
  std::vector<EN_Voces_Grupo> perseguir;
  std::vector<EN_Voces_Grupo> observar;
  std::vector<EN_Voces_Grupo> atacar;
  std::vector<EN_Voces_Grupo> verDron;
  std::vector<EN_Voces_Grupo> escucharMuñeco;
  std::vector<EN_Voces_Grupo> escucharTelefono;
  std::vector<EN_Voces_Grupo> romperTelefono;
  std::vector<EN_Voces_Grupo> escucharCrujido;
  std::vector<EN_Voces_Grupo> gatoAtaca;
  std::vector<EN_Voces_Grupo> gatoMuere;
  std::vector<EN_Voces_Grupo> patrullarConGatos;
};
