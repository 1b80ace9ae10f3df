// The doll's route points: the whole house and five zones, of which the player's preference
// picks one; hands out the next point to walk to and the point farthest from a place.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class EN_Recorrido : public engine::Component {
  VG_COMPONENT(EN_Recorrido, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Recorrido>& t);

  using Puntos = std::vector<engine::Ref<engine::GameObject>>;
  Puntos puntosRecorrido;
  Puntos zonaCocina;
  Puntos zonaSalaPrincipal;
  Puntos zonaSotano;
  Puntos zonaCine;
  Puntos zonaPuertaFinal;
  Puntos puntosSeleccionados;
  bool inicializado = false;

  void Inicializar();
  engine::Vec3 ObtenerPunto();
  /// The same draw, giving the point's object (null for an empty set, logged once).
  engine::GameObject* ObtenerObjetoPunto();
  /// The position of the live point of the set in use farthest from `origen` (the earlier on a
  /// tie); nothing when the set holds no live point.
  std::optional<engine::Vec3> ObtenerPuntoMasLejano(engine::Vec3 origen);

  void Start() override { Inicializar(); }

 private:
  bool vacioInformado_ = false;
};
