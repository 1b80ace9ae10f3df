// The one place through which the game reads and changes saved progress (unlocked and selected
// skins, earned achievements) and the reward effects active in this run. Every change to saved
// progress rewrites the file "datos" at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ES_Activados.h"
#include "game/core/ES_Datos.h"
#include "platform/core/TypeInfo.h"

class ES_Datos_Controlador {
 public:
  enum class TipoSkin : int32_t { Gorro = 0, Arma = 1, Puerta = 2, Muñeco = 3, PantallaCine = 4, Dron = 5 };
  enum class TipoOtro : int32_t { Poder = 0, HuevoDeOro = 1 };
  enum class Accion : int32_t { Desbloquear = 0, Seleccionar = 1 };

  static inline const std::string nombreEnDisco = "datos";

  // HOOK for the game state: it points this at its own controller (through its DatosControlador
  // property) when it is created. While unset, every controller answers for itself.
  static inline ES_Datos_Controlador& (*controladorDelEstadoJuego)() = nullptr;

  ES_Datos datos;
  ES_Activados extrasActivados;
  bool inicializado = false;

  /// Once only: loads the file "datos" when it exists, else saves the fresh record.
  void Inicializar();
  void GuardarPaquete();
  /// Replaces `datos` with the saved record; keeps the current one when there is none to read.
  void CargarPaquete();

  bool Consultar_Skin_Desbloqueada(int32_t index, TipoSkin skin) const;
  /// True when every skin of the kind is unlocked (and for a kind that does not exist).
  bool Consultar_Seccion_Desbloqueada(TipoSkin tipoSkin) const;
  int32_t Consultar_Skin_Seleccionada(TipoSkin skin) const;
  /// Every kind fully unlocked, as the game state's controller sees it.
  bool Consultar_Todas_Las_Skins_Desbloqueadas() const;
  void Registrar_Skin(int32_t index, TipoSkin skin, Accion accion);
  void Registrar_Seccion_Skin(TipoSkin skin);
  void Registrar_Todas_Las_Skins();

  /// Makes `identificador` the one active power or golden egg of this run.
  void Activar_Extra_Unicamente(int32_t identificador, TipoOtro tipo);
  /// Clears the active power or golden egg only when it is `index`.
  void Desactivar_Extra(int32_t index, TipoOtro tipo);

  void Registrar_Logro_Desbloqueado(int32_t logroIndex);
  bool Consultar_Logro_Desbloqueado(int32_t logroIndex) const;

 private:
  static constexpr int32_t tiposDeSkin = 6;
  static bool EsTipo(TipoSkin skin);
  /// The unlocked flags and the selected index of a kind; null for a kind outside 0..5.
  const std::vector<bool>* Banderas(TipoSkin skin) const;
  std::vector<bool>* Banderas(TipoSkin skin);
  int32_t* Seleccion(TipoSkin skin);
};

VG_ENUM(ES_Datos_Controlador::TipoSkin,
        {{0, "Gorro"}, {1, "Arma"}, {2, "Puerta"}, {3, "Muñeco"}, {4, "PantallaCine"}, {5, "Dron"}});
