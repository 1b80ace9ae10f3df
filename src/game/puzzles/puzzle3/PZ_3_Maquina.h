// The claw machine: a coin lets the player take its controls and its camera; the arrows steer
// the two carriages, the drop button lowers the claw, closes it, lifts it, carries whatever it
// holds to the exit and opens it there.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Sequence.h"
#include "platform/render/Camera.h"

class PZ_3_Gancho;

class PZ_3_Maquina : public IT_Interactivo {
  VG_COMPONENT(PZ_3_Maquina, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Maquina>& t);

  engine::Ref<engine::GameObject> jugador;
  engine::Ref<engine::GameObject> controlador_H;
  engine::Ref<engine::GameObject> controlador_V;
  engine::Ref<PZ_3_Gancho> gancho;
  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::AudioSource> audioSource;
  float velocidad_H = 0.25f;
  float velocidad_V = 0.25f;
  float minimo_C = -0.3f;
  float maximo_C = 0.3f;
  float minimo_G = 1.0f;
  float maximo_G = 1.5f;
  float eje1 = 0.3f;
  float eje2 = 0.3f;
  bool _usando = false;
  bool _usandoGancho = false;
  engine::SequenceHandle usarGancho;
  bool _comenzoSonido = false;
  std::string observacion;
  int32_t _horizontal = 0;
  int32_t _vertical = 0;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Usar();
  void DejarDeUsar();
  /// -1, 0 or +1: the way from `actual` to `objetivo`.
  static int32_t CalcularDireccion(float actual, float objetivo);

  void OnEnable() override { VisibleParaMano = true; }
  void Update() override;

 private:
  engine::Sequence UsarGancho();
  void Sonido();
};
