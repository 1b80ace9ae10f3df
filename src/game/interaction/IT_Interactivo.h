// The base of every object of the house the player can use: its name under the gaze, whether the
// hand button works on it, the one operation the controls call, and the sets of context buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class IT_Interactivo : public engine::Component {
  VG_COMPONENT(IT_Interactivo, engine::Component)
 public:
  /// What a context button asks for. The value travels as a 32-bit number; anything above
  /// Casete is not an action and is ignored.
  enum class Acciones : int32_t {
    Recoger = 0,
    Soltar = 1,
    Manejar = 2,
    Acelerar = 3,
    Frenar = 4,
    DejarDeUsar = 5,
    Entrar = 6,
    Salir = 7,
    Usar_ObjetoRecodigo = 8,
    Observar = 9,
    MoverArriba = 10,
    MoverAbajo = 11,
    MoverIzquierda = 12,
    MoverDerecha = 13,
    BajarGancho = 14,
    SinFlechas = 15,
    Moverse = 16,
    MirarAlrededor = 17,
    Llamar = 18,
    Agacharse = 19,
    Disparar = 20,
    DejarEnSuelo = 21,
    Conducto = 22,
    Casete = 23,
  };
  static constexpr int32_t ultimaAccion = 23;
  static bool EsAccion(int32_t valor) { return valor >= 0 && valor <= ultimaAccion; }
  /// The action of that name (as the enumeration spells it), or false when there is none.
  static bool TryParseAccion(const std::string& nombre, Acciones* accion);
  static const char* NombreDe(Acciones accion);

  static void Reflect(engine::TypeBuilder<IT_Interactivo>& t);

  /// Shown by the gaze while the object is looked at.
  std::string Nombre;
  /// While looked at and true, the hand button lights up for this object.
  bool VisibleParaMano = false;

  /// The buttons shown while the player walks, in this order.
  static const std::vector<Acciones> AccionesPredeterminadas;
  /// The set most recently requested through AsignarAcciones.
  static inline std::vector<Acciones> acciones;
  /// The set whose buttons AsignarAcciones last showed; lives for the whole run.
  static inline std::vector<Acciones> accionesActivadas;

  /// A button of `accion` went down (`seSolto` false) or came up (true). Does nothing here.
  virtual void Interaccionar(Acciones accion, bool seSolto) {}
  /// Shows exactly the buttons of `acciones`, unless they are the set already shown this way.
  static void AsignarAcciones(const std::vector<Acciones>& acciones);

 private:
  // Scripts and animation events pass the action as its number.
  void InteraccionarNumero(int32_t accion, bool seSolto);
};

VG_ENUM(IT_Interactivo::Acciones,
        {{0, "Recoger"},        {1, "Soltar"},          {2, "Manejar"},
         {3, "Acelerar"},       {4, "Frenar"},          {5, "DejarDeUsar"},
         {6, "Entrar"},         {7, "Salir"},           {8, "Usar_ObjetoRecodigo"},
         {9, "Observar"},       {10, "MoverArriba"},    {11, "MoverAbajo"},
         {12, "MoverIzquierda"}, {13, "MoverDerecha"},  {14, "BajarGancho"},
         {15, "SinFlechas"},    {16, "Moverse"},        {17, "MirarAlrededor"},
         {18, "Llamar"},        {19, "Agacharse"},      {20, "Disparar"},
         {21, "DejarEnSuelo"},  {22, "Conducto"},       {23, "Casete"}});
