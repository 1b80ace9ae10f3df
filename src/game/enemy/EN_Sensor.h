// The doll notices the flown drone: once each time the drone comes within its distance while
// the player flies it, the doll says a drone line. It does not move the doll.
#pragma once

#include "platform/core/Component.h"

class EN_Enemigo;
class IN_IDron;

class EN_Sensor : public engine::Component {
  VG_COMPONENT(EN_Sensor, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Sensor>& t);
  engine::Ref<EN_Enemigo> enemigo;
  /// The drone's object; its component implementing IN_IDron says whether it is flown.
  engine::Ref<engine::GameObject> dron;
  float distanciaMinima = 3.0f;
  bool _entroEnZona = false;

  void Update() override;

 private:
  IN_IDron* Dron();
};
