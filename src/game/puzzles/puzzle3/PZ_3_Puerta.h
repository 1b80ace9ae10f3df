// The scanner door: its light cycles through the plush toys' colours, lingering on the wished
// one's; a plush held near it opens the lid, and scanning the wished plush opens the door.
// Any other plush is thrown back out with a noise that brings the doll.
#pragma once

#include <string>
#include <vector>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class EN_Enemigo;
class PZ_3_Peluche;
class PZ_3_Peluches;

class PZ_3_Puerta : public IT_Interactivo {
  VG_COMPONENT(PZ_3_Puerta, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Puerta>& t);

  int32_t pelucheSeleccionado = 0;
  std::vector<engine::Material> materialesDesordenados;
  engine::Ref<engine::GameObject> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::MeshRenderer> luz;
  /// The lid that opens for a plush, and the door's leaf (in place of the door's animation
  /// states: 0 closed, 1 lid open, 2 door open).
  engine::Ref<engine::GameObject> tapa;
  engine::Ref<engine::GameObject> animator;
  engine::Ref<PZ_3_Peluches> peluches;
  bool _escaneando = false;
  bool _tapaAbierta = false;
  bool _desbloqueado = false;
  int32_t Estado = 0;
  engine::SequenceHandle escanear;
  engine::Ref<PZ_3_Peluche> pelucheActual;
  engine::Ref<engine::GameObject> posicionPeluche;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void AbrirTapa();
  void CerrarTapa();

  void Start() override;
  void Update() override;

 private:
  engine::Sequence Escanear();
  engine::Sequence Parpadear();
  void AsignarEstado(int32_t estado);
};
