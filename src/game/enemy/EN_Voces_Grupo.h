// One group of alternative takes of a voice line.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/TypeInfo.h"

struct EN_Voces_Grupo {
  VG_RECORD(EN_Voces_Grupo)
  static void Reflect(engine::TypeBuilder<EN_Voces_Grupo>& t);
  std::vector<engine::AudioClipPtr> audios;
};
