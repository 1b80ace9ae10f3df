// The death scene's caption, in the stored language, set when the scene starts.
#pragma once

#include <string>

#include "game/core/TablaDeTextos.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class IdiomaEscenaMorir : public engine::Component {
  VG_COMPONENT(IdiomaEscenaMorir, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IdiomaEscenaMorir>& t);

  std::string resourceFile = "script";
  std::string defaultlanguage = "es";
  std::string lang;
  TablaDeTextos lines;
  engine::Ref<engine::Text> finDelJuego;

  void CambiarIdioma();
  void Start() override { CambiarIdioma(); }
};
