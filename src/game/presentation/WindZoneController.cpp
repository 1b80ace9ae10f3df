/*
 * Registers a component that only holds wind zones and a factor for others to use.
 */
#include "game/presentation/WindZoneController.h"

#include "platform/core/TypeRegistration.h"

void WindZoneController::Reflect(engine::TypeBuilder<WindZoneController>& t) {
  t.Field("windZones", &WindZoneController::windZones).Field("valor", &WindZoneController::valor);
}
VG_REGISTER_COMPONENT(WindZoneController);
