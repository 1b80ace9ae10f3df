// One group of alternative screeches of a bat.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/TypeInfo.h"

struct MU_Chillidos_Grupo {
  VG_RECORD(MU_Chillidos_Grupo)
  static void Reflect(engine::TypeBuilder<MU_Chillidos_Grupo>& t);
  std::vector<engine::AudioClipPtr> audios;
};
