// The chest's button in the `tienda` panel: usable only while a rewarded video is ready.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class SC_Cofre;

class UI_Boton_Cofre : public engine::Component {
  VG_COMPONENT(UI_Boton_Cofre, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton_Cofre>& t);

  engine::Ref<SC_Cofre> cofre;
  engine::Ref<engine::Button> boton;

  void Tocar();

  void Awake() override;
  void Update() override;
};
