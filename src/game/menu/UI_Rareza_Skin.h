// The rarity stars of the skin viewer: as many lit as the skin has.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/WidgetTrait.h"

class UI_Rareza_Skin : public engine::Component {
  VG_COMPONENT(UI_Rareza_Skin, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Rareza_Skin>& t);
  static constexpr int32_t estrellasTotales = 5;

  std::vector<engine::Ref<engine::UiImage>> estrellas;

  void AsignarRareza(int32_t rareza);
};
