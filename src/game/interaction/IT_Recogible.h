// The base of every item the player can carry: taken into the hand, then thrown, let fall or set
// down; its first landing on a floor or a stair after each release can sound and call the doll.
// When the scene starts it can take a random spot of its kind, hidden inside a container.
#pragma once

#include <cstdint>
#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/player/JG_Brazo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class EN_Enemigo;
class JG_Jugador;
class OJ_Contenido;

class IT_Recogible : public IT_Interactivo {
  VG_COMPONENT(IT_Recogible, IT_Interactivo)
 public:
  enum class TipoDeSonido : int32_t { SinSonido = 0, Vidrio = 1, Metal = 2 };
  /// How the item leaves the hand.
  enum class Caida : int32_t { EjercerFuerza = 0, DejarCaer = 1, PosicionarEnSuelo = 2 };
  static void Reflect(engine::TypeBuilder<IT_Recogible>& t);

  /// Throw speed, metres per second.
  static constexpr float fuerzaArrojar = 5.5f;
  /// A set-down looks this far below the item for a surface.
  static constexpr float distanciaSuelo = 10.0f;
  /// A set-down rests this high above the surface it found.
  static constexpr float alturaSobreSuelo = 0.12f;

  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<OJ_Contenido> posiciones;
  engine::Ref<engine::Collider> collider;
  TipoDeSonido tipoDeSonido = TipoDeSonido::SinSonido;
  /// Picking the item up shows `observacion`.
  bool observar = false;
  std::string observacion;
  bool _arrojado = false;
  bool _yaColisiono = false;
  bool _cancelarRuidoTemporalmente = false;
  engine::Vec3 _escalaAnterior{1, 1, 1};
  engine::Ref<OJ_Posicion> _padrePosicionElemento;
  /// False: landings make neither sound nor noise.
  bool _colisionable = true;
  /// In the hand.
  bool _recodigo = false;
  Caida _caidaSoltar = Caida::EjercerFuerza;
  Caida _caidaIntercambiar = Caida::DejarCaer;
  engine::Event<> lo_Recogio;
  engine::Event<> lo_Solto;
  /// The pose under the arm: local position, Euler angles in degrees, uniform scale.
  engine::Vec3 posicionBrazo{0, 0, 0};
  engine::Vec3 rotacionBrazo{0, 0, 0};
  float escalaBrazo = 1.0f;
  JG_Brazo::Lado lado = JG_Brazo::Lado::Derecho;
  OJ_Posicion::Grupo grupo = OJ_Posicion::Grupo::TamañoPequeño;
  bool posicionarseAleatoriamente = false;
  /// With random placement: hidden inside the spot rather than only moved there.
  bool hacerHijo = true;

  void Interaccionar(Acciones accion, bool seSolto) override;
  /// Into the hand; with `ObjetoBrazo` the arm shows its own model of that name instead.
  virtual void Recoger(std::string ObjetoBrazo);
  /// Out of the hand, the way `caida` says.
  virtual void Soltar(Caida caida);
  /// Used up by a puzzle: both slots emptied, the item gone, the arm hidden.
  void Suprimir();
  /// Takes the current local pose as the pose under the arm (the author places it there first).
  void CopiarPosicionBrazo();

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  /// The creation steps; subclasses extend them.
  virtual void Inicializar_Awake();
  virtual void Inicializar_Start();

 private:
  void RecogerNumero(const std::string& objetoBrazo) { Recoger(objetoBrazo); }
  void SoltarNumero(int32_t caida) { Soltar(static_cast<Caida>(caida)); }
  void PosicionarAleatoriamente();
  /// Pulls a released item back towards the eye when the hand reached into a wall or a door.
  void FueraDeParedes();
  /// The set-down: on the static surface below, upright; false when there is none.
  bool PosicionarEnSuelo();
};

VG_ENUM(IT_Recogible::TipoDeSonido, {{0, "SinSonido"}, {1, "Vidrio"}, {2, "Metal"}});
VG_ENUM(IT_Recogible::Caida, {{0, "EjercerFuerza"}, {1, "DejarCaer"}, {2, "PosicionarEnSuelo"}});
