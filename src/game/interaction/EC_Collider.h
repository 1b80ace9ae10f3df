// A hiding place: a wardrobe, a cupboard, the space under a bed. Its enter button moves the
// player's view into its camera (its first child, EC_Camara), hides the player from the doll, the
// cats and the bat, and leaves only the exit and look-around buttons. Never during a chase with a
// fixed target: then its remark says so and nothing changes.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/GameObject.h"

class EN_Enemigo;
class JG_Brazo;
class JG_Jugador;

class EC_Collider : public IT_Interactivo {
  VG_COMPONENT(EC_Collider, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<EC_Collider>& t);

  /// The bank clip played on getting in or out, and its volume.
  static constexpr float volumenEntrar = 0.15f;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<JG_Brazo> brazo;
  /// The hiding camera's object: the first child.
  engine::Ref<engine::GameObject> camara;
  /// Shown when the player tries to hide during a chase.
  std::string observacion;
  bool _dentro = false;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Entrar();
  void Salir();

  void Awake() override;
};
