/*
 * Switches the star objects on or off to match a rarity number.
 */
#include "game/menu/UI_Rareza_Skin.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Rareza_Skin::Reflect(engine::TypeBuilder<UI_Rareza_Skin>& t) {
  t.Trait(engine::kWidgetTrait);
  t.Field("estrellas", &UI_Rareza_Skin::estrellas).Operation("AsignarRareza", &UI_Rareza_Skin::AsignarRareza);
}
VG_REGISTER_COMPONENT(UI_Rareza_Skin);

void UI_Rareza_Skin::AsignarRareza(int32_t rareza) {
  // Star i is lit when rareza > i: a rarity of 3 lights stars 0, 1 and 2. Zero or less lights
  // none, and a number above the list's size lights them all.
  for (size_t i = 0; i < estrellas.size(); ++i)
    if (engine::UiImage* e = estrellas[i].Get()) e->gameObject()->SetActive(rareza > static_cast<int32_t>(i));
}
