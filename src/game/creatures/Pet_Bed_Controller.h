// A cat bed, a trap: a player who steps near it sends its cat running to where they stood.
#pragma once

#include "platform/core/Component.h"

class GT_Gato;
class JG_Jugador;

class Pet_Bed_Controller : public engine::Component {
  VG_COMPONENT(Pet_Bed_Controller, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Pet_Bed_Controller>& t);

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<GT_Gato> gato;

  void OnTriggerEnter(engine::Collider& other) override;
};
