#include "game/enemy/EN_ObjetoEnemigo.h"

void EN_ObjetoEnemigo::Reflect(engine::TypeBuilder<EN_ObjetoEnemigo>& t) {
  t.Field("Utilizado", &EN_ObjetoEnemigo::Utilizado)
      .Field("Disponible", &EN_ObjetoEnemigo::Disponible)
      .Operation("Interaccionar", &EN_ObjetoEnemigo::InteraccionarOp);
}
VG_REGISTER_COMPONENT(EN_ObjetoEnemigo);
