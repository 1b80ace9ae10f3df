// A door: it swings about one local axis between its closed pose and an open angle, eased over a
// few seconds. It can be blocked, locked until its key is held, opened only once or open from the
// start, and the doll and the cats open it when they walk into it. While open it lets everything
// through; it turns solid again once it is back near closed and nobody stands in the doorway.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "game/enemy/IN_IPuerta.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

class EN_Enemigo;

class IT_Puerta : public IT_Interactivo, public IN_IPuerta {
  VG_COMPONENT(IT_Puerta, IT_Interactivo)
 public:
  enum class Eje : int32_t { X = 0, Y = 1, Z = 2 };
  enum class TipoDeSonido : int32_t { Madera = 0, Tejido = 1, Metal = 2 };
  static void Reflect(engine::TypeBuilder<IT_Puerta>& t);

  /// The two remarks after which an unlocked door becomes an ordinary one.
  static inline const std::string mensajeLlaveEs = "¡Se necesita una llave!";
  static inline const std::string mensajeLlaveEn = "A key is required!";

  Eje eje = Eje::Y;
  /// The open angle, degrees.
  float grados = 90.0f;
  bool positivo = true;
  bool abiertaPorDefecto = false;
  bool abrirSoloUnaVez = false;
  bool visibleParaMano = true;
  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  /// The key: its class is what counts.
  engine::Ref<IT_Recogible> llave;
  bool cerradaConLlave = false;
  /// Shown when the door is blocked or locked.
  std::string observacion;
  bool interaccionaConEnemigo = true;
  bool bloqueada = false;
  /// Seconds an opening or closing movement takes.
  float _velocidad = 3.5f;
  float _tiempoInicio = -1000.0f;
  float _x = 0, _y = 0, _z = 0;
  float _t = 0;
  float _grados = 0;
  bool _jugadorAtravesado = false;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Vec3 _rotacionInicial{0, 0, 0};
  engine::Ref<engine::Collider> collider;
  bool _abierta = false;
  bool _cerrojoAbierto = false;
  /// A container spot revealed on every use.
  engine::Ref<OJ_Posicion> posicion;
  std::string lang;

  /// An angle above 180 degrees as its negative counterpart.
  static float F(float angulo) { return angulo > 180.0f ? angulo - 360.0f : angulo; }
  static engine::Vec3 N(const engine::Vec3& v) { return {F(v.x), F(v.y), F(v.z)}; }

  void Interaccionar(Acciones accion, bool seSolto) override;
  /// Opens (or closes) a locked door with its key or its lever; afterwards it is unlocked.
  void Abrir_PuertaConCerrojo();
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  /// The door is locked and the key is not held.
  void PuertaCerrada();
  /// The open local Euler angles.
  engine::Vec3 ObtenerRotacion();

  bool Consultar_Abierta() const override { return _abierta; }
  bool Consultar_CerradaConLlave() const override { return cerradaConLlave && !_cerrojoAbierto; }
  void Abrir_Desde_Enemigo() override { Interaccionar(Acciones::Recoger, false); }
  void Asignar_Bloqueada(bool b) override;

  void Awake() override;
  void OnEnable() override { VisibleParaMano = visibleParaMano; }
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Sonar(const engine::AudioClipPtr& clip, float volumen);
  /// The doll or a cat walked into the door.
  void Tocada(engine::GameObject& otro);
  /// The doll's paths go round the doorway while the door is blocked or locked.
  void ActualizarObstaculo();
  /// Loose bodies (thrown items) in the doorway: the door stays passable while any is there.
  std::set<uint64_t> cuerposDentro_;
};

VG_ENUM(IT_Puerta::Eje, {{0, "X"}, {1, "Y"}, {2, "Z"}});
VG_ENUM(IT_Puerta::TipoDeSonido, {{0, "Madera"}, {1, "Tejido"}, {2, "Metal"}});
