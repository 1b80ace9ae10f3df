// The spirit board: the four loose pieces are laid on it one by one; complete, each use makes
// its planchette glide over the three marks that spell this game's code for the lock, which the
// board draws when the scene starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_4_Puerta;
class PZ_4_TrozoOuija;

class PZ_4_Ouija : public IT_Interactivo {
  VG_COMPONENT(PZ_4_Ouija, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_4_Ouija>& t);
  using Marcas = std::vector<engine::Ref<engine::GameObject>>;

  /// The loose pieces, in scene order.
  std::vector<engine::Ref<PZ_4_TrozoOuija>> trozosScript;
  /// The board's own pieces, hidden until placed; index i matches trozosScript[i].
  std::vector<engine::Ref<engine::GameObject>> trozosTablero;
  /// The planchette.
  engine::Ref<engine::GameObject> visorOuija;
  /// The marks of the three alphabets, each named by its one character.
  Marcas letras_1, letras_2, numeros;
  /// Shuffled copies made at scene start; the first of each spells the code.
  Marcas _letras_1, _letras_2, _numeros;
  float tiempoMovimiento = 1.2f;
  float tiempoSobreLetra = 1.0f;
  engine::Ref<PZ_4_Puerta> puerta;
  bool _completado = false;
  int32_t _trozosColocados = 0;
  engine::SequenceHandle recorrerTablero;
  bool _recorriendo = false;
  /// Shown while pieces are missing.
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void AsignarTrozo();
  void ActivarTrozo(int32_t trozo);
  void OuijaCompletada() { _completado = true; }
  engine::Sequence RecorrerTablero();

  void Start() override;
  void OnEnable() override { VisibleParaMano = true; }

 private:
  void IniciarRecorrido();
};
