/*
 * Turns actions given as names or numbers into typed values for Interaccionar, and passes a
 * changed set of context buttons on to the canvas.
 */
#include "game/interaction/IT_Interactivo.h"

#include "game/player/UI_Canvas.h"
#include "platform/core/TypeRegistration.h"

using Acciones = IT_Interactivo::Acciones;

const std::vector<Acciones> IT_Interactivo::AccionesPredeterminadas = {
    Acciones::Moverse,  Acciones::MirarAlrededor, Acciones::Recoger, Acciones::Soltar,
    Acciones::Manejar,  Acciones::Agacharse,      Acciones::Entrar,  Acciones::Conducto,
    Acciones::Casete,   Acciones::Disparar,       Acciones::Llamar};

void IT_Interactivo::Reflect(engine::TypeBuilder<IT_Interactivo>& t) {
  t.Field("Nombre", &IT_Interactivo::Nombre)
      .Field("VisibleParaMano", &IT_Interactivo::VisibleParaMano)
      .Operation("Interaccionar", &IT_Interactivo::InteraccionarNumero);
}
VG_REGISTER_COMPONENT(IT_Interactivo);

// Matches spelling and case exactly; with no match *accion keeps its old value, so test the result
// first.
bool IT_Interactivo::TryParseAccion(const std::string& nombre, Acciones* accion) {
  for (auto& [valor, texto] : engine::EnumNames<Acciones>::Values())
    if (nombre == texto) {
      *accion = static_cast<Acciones>(valor);
      return true;
    }
  return false;
}

const char* IT_Interactivo::NombreDe(Acciones accion) {
  for (auto& [valor, texto] : engine::EnumNames<Acciones>::Values())
    if (valor == static_cast<int>(accion)) return texto;
  return "?";
}

// Filters before the cast: 23 reaches the override of Interaccionar, while 24 or -1 is dropped.
void IT_Interactivo::InteraccionarNumero(int32_t accion, bool seSolto) {
  if (EsAccion(accion)) Interaccionar(static_cast<Acciones>(accion), seSolto);
}

void IT_Interactivo::AsignarAcciones(const std::vector<Acciones>& nuevas) {
  acciones = nuevas;
  // The comparison counts order too: the same buttons in another order go to the canvas again.
  if (nuevas == accionesActivadas) return;
  if (UI_Canvas* canvas = UI_Canvas::canvas.Get()) canvas->ActivarBotones(nuevas, true);
  accionesActivadas = nuevas;
}
