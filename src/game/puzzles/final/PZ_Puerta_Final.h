// The way out of the house: it knows how many puzzles the difficulty asks for, shows only those
// puzzles, counts the ones solved and, once the count is reached, lets the player leave.
#pragma once

#include <array>
#include <cstdint>

#include "game/interaction/IT_Interactivo.h"
#include "game/puzzles/final/IN_ILogrosSalida.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Sequence.h"
#include "platform/physics/Collider.h"

class JG_Jugador;

class PZ_Puerta_Final : public IT_Interactivo {
  VG_COMPONENT(PZ_Puerta_Final, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_Puerta_Final>& t);

  /// The door of the current game scene; every puzzle reaches it through here.
  static inline engine::Ref<PZ_Puerta_Final> puerta_Final;
  /// Who checks the achievements on the way out (none: nothing is checked).
  static inline IN_ILogrosSalida* logros = nullptr;

  engine::Ref<JG_Jugador> jugador;
  engine::AudioMixerGroup* audioTotal = nullptr;
  engine::Ref<engine::Collider> colliderPuerta;
  engine::Ref<engine::GameObject> fondoNegro;
  engine::Ref<engine::GameObject> enemigo;
  /// The piece that bars the doorway while the door is locked (lifted as it unlocks).
  engine::Ref<engine::GameObject> bloqueo;
  int32_t puzles_Desbloqueados = 0;
  bool _desbloqueando = false;
  int32_t puzlesTotales = 2;
  engine::Ref<engine::GameObject> puzle1, puzle2, puzle3, puzle4, puzle5, puzle6;

  /// One more puzzle solved.
  void Nuevo_Puzle_Desbloqueado() { ++puzles_Desbloqueados; }
  bool Puerta_Desbloqueada() const { return puzles_Desbloqueados >= puzlesTotales; }
  int32_t ObtenerPuzlesTotales() const;
  /// Which puzzles the current difficulty plays, puzzle 1 first.
  std::array<bool, 6> PuzlesEnJuego() const;
  void Desactivar_Todos();
  void Abrir_Puerta();

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Sequence Salida();
  std::array<engine::GameObject*, 6> Puzles() const;
};
