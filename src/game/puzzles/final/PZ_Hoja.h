// The swing of a puzzle door's leaf about its local vertical axis, easing out over a time.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace PZ_Hoja {

/// Turns `hoja` from its current local yaw by `grados` over `segundos`, slowing at the end.
engine::Sequence Girar(engine::Ref<engine::GameObject> hoja, float grados, float segundos);

}  // namespace PZ_Hoja
