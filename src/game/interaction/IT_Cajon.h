// A drawer: it slides along one local axis between its closed place and its travel, ever more
// slowly as it nears the end. Using it also reveals whatever random placement hid inside.
#pragma once

#include <cstdint>
#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/OJ_Posicion.h"
#include "platform/core/Math.h"

class IT_Cajon : public IT_Interactivo {
  VG_COMPONENT(IT_Cajon, IT_Interactivo)
 public:
  enum class Eje : int32_t { X = 0, Y = 1, Z = 2 };
  static void Reflect(engine::TypeBuilder<IT_Cajon>& t);

  /// Share of the remaining way per second (the interpolation factor is this times the frame time).
  static constexpr float _velocidad = 2.0f;

  Eje eje = Eje::Y;
  /// Travel, local units.
  float recorrido = 0.3f;
  bool positivo = true;
  bool _abierto = false;
  engine::Vec3 _posicionInicial{0, 0, 0};
  engine::Ref<OJ_Posicion> posicion;
  std::string lang;

  void Interaccionar(Acciones accion, bool seSolto) override;
  /// The open local position.
  engine::Vec3 ObtenerPosicion() const;
  /// Spherical interpolation of two vectors: the direction turns, the length is interpolated.
  static engine::Vec3 Slerp(const engine::Vec3& a, const engine::Vec3& b, float t);

  void OnEnable() override { VisibleParaMano = true; }
  void Start() override;
  void Update() override;
};

VG_ENUM(IT_Cajon::Eje, {{0, "X"}, {1, "Y"}, {2, "Z"}});
