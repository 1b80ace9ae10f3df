// The house's landline: the mobile phone makes it ring, the ringing calls the doll, and the doll
// that reaches it while it rings smashes it for good.
#pragma once

#include "game/enemy/EN_ObjetoEnemigo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Sequence.h"

class EN_Enemigo;
class PZ_1_Celular;

class PZ_1_Telefono : public EN_ObjetoEnemigo {
  VG_COMPONENT(PZ_1_Telefono, EN_ObjetoEnemigo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_1_Telefono>& t);

  engine::Ref<engine::GameObject> telefonoSano;
  engine::Ref<engine::GameObject> telefonoRoto;
  engine::Ref<engine::GameObject> particulasExplosion;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<PZ_1_Celular> celular;
  engine::Ref<engine::AudioSource> audioLlamada;
  engine::Ref<engine::AudioSource> audioDestruirTelefono;
  /// The floor beside the telephone the doll is sent to.
  engine::Ref<engine::GameObject> puntoNavMesh;
  /// The look-only object of the telephone.
  engine::Ref<engine::GameObject> scriptObservar;
  bool _llamando = false;

  /// Rings, unless smashed or already ringing; 1 s later the doll hears it.
  void Llamar();
  void CancelarLlamada() { _llamando = false; }
  /// The doll reached the telephone.
  void Interaccionar() override { Romper(); }
  void Romper();

 private:
  engine::Sequence Llamada();
  engine::Sequence Destruir();
  engine::SequenceHandle llamada_;
  engine::SequenceHandle destruir_;
};
