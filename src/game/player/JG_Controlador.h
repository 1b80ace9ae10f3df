// Hands the context actions meant for the looked-at object to that object.
#pragma once

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Component.h"

class JG_Jugador;
class JG_Vision;

class JG_Controlador : public engine::Component {
  VG_COMPONENT(JG_Controlador, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<JG_Controlador>& t);
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<JG_Vision> vision;

  void Interaccionar(IT_Interactivo::Acciones accion, bool seSolto);
  /// Becomes the dispatcher's only receiver of actions for the looked-at object.
  void Start() override;
};
