// The bat of the grounds that flies a circuit of four flight paths with three resting places (a
// ceiling, the grave and the ground); trigger zones wake and stop it. A player it sees close by
// makes it screech and tells the doll where they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/PathCurve.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

class EN_Enemigo;
class JG_Jugador;

class Follower : public engine::Component {
  VG_COMPONENT(Follower, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Follower>& t);

  /// Beyond this distance a bat does not notice the player.
  static constexpr float distanciaVision = 4.0f;
  /// Seconds at each resting place: the ceiling, the grave, the ground.
  static constexpr float esperaTecho = 4.0f;
  static constexpr float esperaTumba = 4.0f;
  static constexpr float esperaTierra = 10.0f;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  /// Integer parameter "estado": 0 flying, 1 landed on the ground, 3 perched.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::AudioClipPtr> audios;
  int32_t layer = -1;
  engine::Ref<engine::PathCurve> pathCreator, pathCreator2, pathCreator3, pathCreator4;
  engine::EndOfPath endPath = engine::EndOfPath::Stop, endPath2 = engine::EndOfPath::Stop,
                    endPath3 = engine::EndOfPath::Stop, endPath4 = engine::EndOfPath::Stop;
  engine::Ref<engine::GameObject> puntoTecho, puntoTumba, puntoTierra;
  float speed = 2.5f;
  float distanceTravelled = 0, distanceTravelled2 = 0, distanceTravelled3 = 0, distanceTravelled4 = 0;
  int32_t estados = 1;
  int32_t aleatorio = 1;
  bool elegirAleatoriamente = true;
  bool yaChillo = false;
  bool detenerMurci = true;
  float tamanioChillido = 0;
  engine::Vec3 posI{0, 0, 0}, posF{0, 0, 0};
  /// Times the bat told the doll, for scripts and tests.
  int32_t _avisos = 0;

  void ComprobarVision();
  /// The bat's paths can be flown (each has the points a line or a curve needs).
  bool Valido() const { return valido_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Sequence EsperarAlgunosSegundos(float tiempo, int32_t siguienteEstado);
  engine::Sequence ChillarYEsperarAQueTermine();
  /// One frame along a path; true once it is within half a unit of its end.
  bool Volar(engine::PathCurve* camino, float& distancia, engine::EndOfPath fin);
  /// Holds the bat at a resting place and starts the wait once per visit.
  void Descansar(engine::GameObject* punto, float tiempo, int32_t siguienteEstado);
  void Estado(int valor);

  bool valido_ = true;
  engine::SequenceHandle espera_;
};
