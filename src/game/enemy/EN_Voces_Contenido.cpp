/*
 * Binds the line-group lists of a voice set to text names and registers the record with the
 * engine's type system.
 */
#include "game/enemy/EN_Voces_Contenido.h"

#include "platform/core/TypeRegistration.h"

void EN_Voces_Contenido::Reflect(engine::TypeBuilder<EN_Voces_Contenido>& t) {
  // Name and member pointer are given separately: renaming a member leaves its registered name as
  // it was, so both need changing together.
  t.Field("patrullar", &EN_Voces_Contenido::patrullar)
      .Field("perseguir", &EN_Voces_Contenido::perseguir)
      .Field("observar", &EN_Voces_Contenido::observar)
      .Field("atacar", &EN_Voces_Contenido::atacar)
      .Field("verDron", &EN_Voces_Contenido::verDron)
      .Field("escucharMuñeco", &EN_Voces_Contenido::escucharMuñeco)
      .Field("escucharTelefono", &EN_Voces_Contenido::escucharTelefono)
      .Field("romperTelefono", &EN_Voces_Contenido::romperTelefono)
      .Field("escucharCrujido", &EN_Voces_Contenido::escucharCrujido)
      .Field("gatoAtaca", &EN_Voces_Contenido::gatoAtaca)
      .Field("gatoMuere", &EN_Voces_Contenido::gatoMuere)
      .Field("patrullarConGatos", &EN_Voces_Contenido::patrullarConGatos);
}
VG_REGISTER_RECORD(EN_Voces_Contenido);
