/*
 * Offers one operation, Desactivarse, which deactivates the whole object it sits on and not just
 * this component.
 */
#include "game/presentation/EV_Desactivar.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void EV_Desactivar::Reflect(engine::TypeBuilder<EV_Desactivar>& t) { t.Operation("Desactivarse", &EV_Desactivar::Desactivarse); }
VG_REGISTER_COMPONENT(EV_Desactivar);

void EV_Desactivar::Desactivarse() { gameObject()->SetActive(false); }
