// The doll that hunts the player: it stands still at first, patrols its route, looks around at
// each point, runs to every noise it can reach and chases the player it sees; within reach it
// catches them. Its difficulty sets its speeds and timings and which extra objects the house has.
// Every change of state is logged with its cause at debug level (--log debug).
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/IN_IPoder.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/StateMachine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/render/Camera.h"

class EN_Mandibula;
class EN_Recorrido;
class EN_Vision;
class EN_Voces;
class IN_IPuerta;
class JG_Jugador;

class EN_Enemigo : public engine::Component, public IN_IPoder {
  VG_COMPONENT(EN_Enemigo, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Enemigo>& t);

  enum class Estados : int32_t { Patrulla = 0, Alerta = 1, Persecucion = 2 };
  enum class Accion : int32_t { Patrullar = 0, Observar = 1, Perseguir = 2, Atacar = 3 };
  enum class EventoEspecial : int32_t {
    Nulo = 0,
    VerDron = 1,
    EscucharMuñeco = 2,
    EscucharTelefono = 3,
    RomperTelefono = 4,
    EscucharCrujido = 5,
    GatoAtaca = 6,
    GatoMuere = 7,
    PatrullaConGatos = 8,
  };

  /// The doll's two speeds and its three waits at one difficulty.
  struct Caracteristicas {
    float velocidad_Patrulla;
    float velocidad_Persecucion;
    float tiempo_Alerta;
    float tiempo_Neutralizacion;
    float tiempo_Abrir_Puertas;
  };
  /// By difficulty in the order of its numbers: Extremo, Dificil, Normal, Facil. At Fantasma the
  /// doll is as at Extremo.
  static constexpr Caracteristicas c_caracteristicas[] = {
      {1.7f, 2.0f, 4.5f, 20.0f, 0.65f},
      {1.55f, 1.8f, 5.0f, 30.0f, 0.8f},
      {1.45f, 1.7f, 5.5f, 45.0f, 0.9f},
      {1.2f, 1.5f, 6.0f, 60.0f, 1.1f},
  };
  static constexpr const Caracteristicas& c_normal = c_caracteristicas[2];

  /// The power of the chest that outlines the doll.
  static constexpr int32_t poderOutline = 9;
  /// Seconds the doll stands still before its first patrol.
  static constexpr float esperaInicial = 20.0f;

  // ------------------------------------------------------------ state
  Estados estadoActual = Estados::Patrulla;
  float velocidad_Patrulla = c_normal.velocidad_Patrulla;
  float velocidad_Persecucion = c_normal.velocidad_Persecucion;
  float tiempo_Alerta = c_normal.tiempo_Alerta;
  float tiempo_Neutralizacion = c_normal.tiempo_Neutralizacion;
  float tiempo_Abrir_Puertas = c_normal.tiempo_Abrir_Puertas;
  bool _atacando = false;
  bool _neutralizado = false;
  bool _comenzoAMoverse = false;
  /// Catches so far (each one called the player's Es_Atacado once).
  int32_t _capturas = 0;
  std::optional<engine::Vec3> ObjetivoConstante;
  std::optional<engine::Vec3> ObjetivoNoConstante;

  // ------------------------------------------------------------ scene values
  engine::Vec3 _posicionLuegoDeMatarAlJugador{0, 0, 0};
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::NavMeshAgent> agente;
  engine::Ref<EN_Vision> vision;
  engine::Ref<EN_Recorrido> recorrido;
  engine::Ref<EN_Voces> voces;
  engine::Ref<EN_Mandibula> mandibula;
  engine::Ref<engine::Animator> animator;
  float distanciaMinimaAtacar = 1.1f;
  engine::Ref<engine::Camera> camaraOutline;
  std::vector<engine::Ref<engine::GameObject>> mallasOutline;
  /// The damaged door: a door component implementing IN_IPuerta; its first child blocks it.
  engine::Ref<engine::GameObject> puertaMalograda;
  engine::Ref<engine::GameObject> sarcofago;
  engine::Ref<engine::GameObject> llaveCobertizo;
  engine::Ref<engine::GameObject> CamaGato1;
  engine::Ref<engine::GameObject> CamaGato2;

  // ------------------------------------------------------------ entry points of other parts
  /// A noise at `posicion`: the doll runs to the floor under it when a whole path reaches it.
  void Ruido(engine::Vec3 posicion, EventoEspecial evento);
  void RuidoNumero(engine::Vec3 posicion, int32_t evento) { Ruido(posicion, static_cast<EventoEspecial>(evento)); }
  void ComenzarAPatrullar();
  void ContinuarPatrullando();
  void ContinuarPatrullando_SinVoz();
  bool PersiguiendoAlJugador() const;
  /// A door the doll walks into; it stops, waits its door time and opens it.
  void Informar_AbrirPuerta(IN_IPuerta* puerta);
  /// Gives up the door it is about to open (knocked down on the way): the door stays as it is.
  void InterrumpirPuerta();
  void ActualizarDestino_NoConstante_Desde_Murcielago(engine::Vec3 v);
  void DesactivarAgente();
  void ActivarAgente();
  void ActivarEstado(Estados estado, EventoEspecial eventoEspecial, bool sinVoz);
  void Atacar();
  void AtacarSanamente();
  void PausarMovimiento();
  void ReanudarMovimiento();
  void Activar_Poder(int32_t poder) override;

  // ------------------------------------------------------------ internal, public for tests
  void InicializarCaracteristicas();
  void InicializarEnemigo();
  void InicializarPoderes();
  bool EnDestino() const;
  bool EnDestino(const engine::Vec3& posicion) const;
  bool RutaPosible(const engine::Vec3& posicion);
  void ActualizarDestino_Constante(engine::Vec3 v);
  void ActualizarDestino_NoConstante(engine::Vec3 v);
  void ActualizarDestino_Agente();
  void ActualizarVelocidad_Agente(float velocidad);
  void ComprobarVision_Jugador();
  void ComprobarDistancia_Jugador();
  void ReproducirAnimacion(Accion accion);
  /// The state machine's name of the current state ("Quieto" before the first activation).
  const std::string& NombreEstado() const { return maquina_.currentName(); }
  bool AbriendoPuerta() const { return accion_AbrirPuerta.Running(); }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Sequence Atacar_Corrutina();
  engine::Sequence Atacar_Sanamente_Corrutina();
  engine::Sequence Accion_AbrirPuerta(engine::Ref<engine::GameObject> objetoPuerta, IN_IPuerta* puerta);
  engine::Sequence Poder_Corrutina(int32_t poder);
  void EntrarPatrulla();
  void PasoPatrulla();
  void EntrarAlerta();
  void PasoAlerta();
  void EntrarPersecucion();
  void PasoPersecucion();
  void NuevoPuntoDeRuta();
  static std::string Donde(const engine::Vec3& p);

  engine::StateMachine maquina_{"Muñeco"};
  engine::NavMeshPath _ruta;
  engine::SequenceHandle accion_AbrirPuerta;
  /// The patrol is choosing a route point (rather than walking to one).
  bool eligiendo_ = false;
  /// A fresh state waits one frame before it looks at its destination.
  bool esperarFrame_ = false;
  /// Why the next change of state happens, for the log.
  std::string causa_;
  std::string puntoActual_;
  std::set<std::string> puntosInalcanzables_;
  /// Until this game time a seen player out of the doll's reach does not start a chase again.
  double renunciaHasta_ = -1;
};

VG_ENUM(EN_Enemigo::Estados, {{0, "Patrulla"}, {1, "Alerta"}, {2, "Persecucion"}});
VG_ENUM(EN_Enemigo::Accion, {{0, "Patrullar"}, {1, "Observar"}, {2, "Perseguir"}, {3, "Atacar"}});
VG_ENUM(EN_Enemigo::EventoEspecial, {{0, "Nulo"}, {1, "VerDron"}, {2, "EscucharMuñeco"}, {3, "EscucharTelefono"},
                                     {4, "RomperTelefono"}, {5, "EscucharCrujido"}, {6, "GatoAtaca"}, {7, "GatoMuere"},
                                     {8, "PatrullaConGatos"}});
