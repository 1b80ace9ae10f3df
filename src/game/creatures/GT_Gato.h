// A cat of the house: it walks its round, purrs or meows now and then, scratches open the doors it
// bumps into and attacks a player it touches (a scratch, blood on the screen, the player slowed,
// and a screech the doll hears). Shot, it dies with a cry the doll hears too. Which cats exist
// depends on the difficulty.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/interaction/IN_IAbrirPuerta.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/ui/CanvasGroup.h"

class EN_Enemigo;
class IT_Puerta;
class JG_Jugador;

class GT_Gato : public engine::Component, public IN_IAbrirPuerta {
  VG_COMPONENT(GT_Gato, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<GT_Gato>& t);

  enum class Gato : int32_t { Gato1 = 0, Gato2 = 1 };
  /// Each value's name is the animation controller's trigger.
  enum class Animaciones : int32_t { Caminar = 0, Atacar1 = 1, Atacar2 = 2, Morir = 3 };

  /// Walking pace along the round, and the run at a player a bed gave away.
  static constexpr float velocidadCaminar = 0.9f;
  static constexpr float velocidadCorrer = 3.0f;
  /// How long the player stays slowed after a scratch, seconds.
  static constexpr float duracionSangre = 7.0f;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::NavMeshAgent> agente;
  std::vector<engine::Ref<engine::GameObject>> puntosDeRecorrido;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::CanvasGroup> sangre;
  engine::Ref<engine::AudioSource> audioSource;
  Gato gato = Gato::Gato1;
  /// The cry of a cat shot dead.
  engine::AudioClipPtr gritoMorir;

  bool _muerto = false;
  int32_t _posicionActual = 0;
  bool _abriendoPuerta = false;
  bool _atacando = false;
  /// Noises this cat raised for the doll, and purrs or meows it made, for scripts and tests.
  int32_t _ruidos = 0;
  int32_t _sonidos = 0;

  // ------------------------------------------------------------ entry points of other parts
  /// A door the cat bumped into (the door calls it).
  void AbrirPuerta(IT_Puerta* puerta) override;
  /// Shot: the cat dies and the doll hears it.
  void Morir();
  /// The bed's trap: the cat runs.
  void AumentarVelocidadDelGatoF();
  void ActualizarDestino(engine::Vec3 posicion);
  void Movimiento(bool agenteEnMovimiento);
  /// Whether this cat exists at the chosen difficulty; a cat that does not switches itself off.
  bool ComprobarActivacion();

  // ------------------------------------------------------------ internal, public for tests
  void ReproducirAnimacion(Animaciones animacion);
  void ResetearTriggers();
  void SumarPuntoActual();
  engine::Vec3 DestinoActual() const;
  bool EnDestino(const engine::Vec3& posicion) const;
  bool RutaPosible(const engine::Vec3& posicion);
  bool BajandoVelocidad() const { return _bajarVelocidadJugador.Running(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Sequence MovimientoGeneral();
  engine::Sequence Ronronear();
  engine::Sequence AumentarVelocidadDelGato();
  engine::Sequence _AbrirPuerta(engine::Ref<IT_Puerta> puerta);
  engine::Sequence AtacarAlJugador();
  engine::Sequence BajarVelocidadJugador();
  /// The route point's position; false (with one error line per point) when it is unreachable.
  bool PuntoAlcanzable(int32_t indice, engine::Vec3* posicion);
  EN_Enemigo* Enemigo();
  void Sonar(const engine::AudioClipPtr& clip, float volumen);

  engine::NavMeshPath _ruta;
  engine::SequenceHandle _bajarVelocidadJugador;
  engine::SequenceHandle abrirPuerta_;
  engine::SequenceHandle atacar_;
  engine::Ref<EN_Enemigo> enemigo_;
  std::set<int32_t> inalcanzables_;
};

VG_ENUM(GT_Gato::Gato, {{0, "Gato1"}, {1, "Gato2"}});
VG_ENUM(GT_Gato::Animaciones, {{0, "Caminar"}, {1, "Atacar1"}, {2, "Atacar2"}, {3, "Morir"}});
