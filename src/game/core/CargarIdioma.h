// Makes sure the text language is stored: the first start writes the default one.
#pragma once

#include <string>

#include "platform/core/Component.h"

class CargarIdioma : public engine::Component {
  VG_COMPONENT(CargarIdioma, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CargarIdioma>& t);

  std::string lang;

  void Start() override;
};
