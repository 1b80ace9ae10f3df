// The lever of the wire-mesh gate: it works only once its battery is fitted, and then unlocks
// and opens the gate.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/audio/AudioSource.h"

class IT_Puerta;

class PZ_Palanca : public IT_Interactivo {
  VG_COMPONENT(PZ_Palanca, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_Palanca>& t);

  engine::Ref<IT_Puerta> puerta;
  /// The lever's arm, swung down when it is pulled.
  engine::Ref<engine::GameObject> animator;
  /// The battery's model in the lever, shown once fitted.
  engine::Ref<engine::GameObject> bateria;
  engine::Ref<engine::AudioSource> audioSourcePuerta;
  bool _activado = false;
  bool _preparado = false;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void ReproducirSonido();
  void Update() override { VisibleParaMano = !_activado; }
};
