// A mirror of the invocation: its own cross raised to it three times makes it answer, shake and,
// the third time, fly off the wall and let its key fall free. The first mirror thrown ends the
// ritual for every mirror.
#pragma once

#include <string>
#include <vector>

#include "game/interaction/IT_Interactivo.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

class JG_Jugador;

class PZ_2_Espejo : public IT_Interactivo {
  VG_COMPONENT(PZ_2_Espejo, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_2_Espejo>& t);

  /// The use counter's value at which the mirror is thrown (the third use, counting from 0).
  static constexpr int toques = 2;
  /// A mirror has been thrown: every mirror only shows its closing remark afterwards.
  static inline bool _primerEspejoTirado = false;

  int _toques = 0;
  bool _lanzado = false;
  bool vibrando = false;
  engine::SequenceHandle vibrar;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::BoxCollider> boxCollider;
  /// Kinematic until the throw.
  engine::Ref<engine::Rigidbody> rigidbody;
  /// The throw's velocity and spin, world space.
  engine::Vec3 lanzar{0, 0, 0};
  engine::Vec3 rotar{0, 0, 0};
  engine::Ref<engine::AudioSource> audioSource;
  /// The mirror's answers, one per use, in order; `vocesIngles` takes their place when the
  /// stored language is English and it holds as many.
  std::vector<engine::AudioClipPtr> voces;
  std::vector<engine::AudioClipPtr> vocesIngles;
  /// This mirror's own cross.
  engine::Ref<engine::GameObject> cruz;
  /// The key the throw lets free; inactive until then.
  engine::Ref<engine::GameObject> llave;
  std::string observacion;
  std::string observacion_2;
  std::string observacion_3;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Tocar();
  void Lanzar();
  void Desactivar_Collider();

  void Awake() override;
  void Update() override;

 private:
  engine::Sequence Vibrar();
  engine::Sequence Caer();
};
