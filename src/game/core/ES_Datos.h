// The saved progress: which skins of each kind are unlocked and in use, and which achievements
// have been earned. Written whole to the file "datos".
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/ST_CampoRegistro.h"

class ES_Datos {
 public:
  static constexpr const char* nombreClase = "ES_Datos";
  static constexpr int32_t skinsIniciales = 10;
  static constexpr int32_t cartasIniciales = 300;

  // Declared order is the stream's member order.
  int32_t skinsPorObjeto = skinsIniciales;
  std::vector<bool> skinsGorro_Desbloqueado = SkinsFrescas();
  std::vector<bool> skinsArma_Desbloqueado = SkinsFrescas();
  std::vector<bool> skinsPuerta_Desbloqueado = SkinsFrescas();
  std::vector<bool> skinsMuñeco_Desbloqueado = SkinsFrescas();
  std::vector<bool> skinsPantallaCine_Desbloqueado = SkinsFrescas();
  std::vector<bool> skinsDron_Desbloqueado = SkinsFrescas();
  int32_t skinsGorro_Seleccionado = 0;
  int32_t skinsArma_Seleccionado = 0;
  int32_t skinsPuerta_Seleccionado = 0;
  int32_t skinsMuñeco_Seleccionado = 0;
  int32_t skinsPantallaCine_Seleccionado = 0;
  int32_t skinsDron_Seleccionado = 0;
  std::vector<bool> cartas_Desbloqueado = std::vector<bool>(cartasIniciales, false);

  /// The members in declared order, for the save stream and the save tool.
  static const std::vector<ST_CampoRegistro<ES_Datos>>& Campos();

  bool operator==(const ES_Datos&) const = default;

 private:
  /// Skin 0 of every kind is the default one and always unlocked.
  static std::vector<bool> SkinsFrescas();
};
