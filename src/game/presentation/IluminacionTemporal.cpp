/*
 * Has no behaviour of its own: it registers six lists of references to objects, cameras, lights
 * and sound players so they can be reached by field name.
 */
#include "game/presentation/IluminacionTemporal.h"

#include "platform/core/TypeRegistration.h"

void IluminacionTemporal::Reflect(engine::TypeBuilder<IluminacionTemporal>& t) {
  t.Field("objetos", &IluminacionTemporal::objetos)
      .Field("lista", &IluminacionTemporal::lista)
      .Field("lista2", &IluminacionTemporal::lista2)
      .Field("lista3", &IluminacionTemporal::lista3)
      .Field("lista4", &IluminacionTemporal::lista4)
      .Field("audioSources", &IluminacionTemporal::audioSources);
}
VG_REGISTER_COMPONENT(IluminacionTemporal);
