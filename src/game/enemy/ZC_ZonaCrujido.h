// A creaking floorboard: the player stepping on it hears it creak, and half a second later the
// doll hears it too.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class EN_Enemigo;

class ZC_ZonaCrujido : public engine::Component {
  VG_COMPONENT(ZC_ZonaCrujido, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ZC_ZonaCrujido>& t);
  static constexpr float volumen = 0.175f;
  static constexpr float retraso = 0.5f;
  engine::Ref<EN_Enemigo> enemigo;
  void AlertarAlEnemigo();
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Sequence Alertar();
};
