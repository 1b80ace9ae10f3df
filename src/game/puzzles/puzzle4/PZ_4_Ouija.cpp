/*
 * Draws the code of the lock, collects the loose pieces and then plays the code back. Start
 * numbers the pieces, shuffles copies of the three mark lists and writes the names of their first
 * marks into the lock. Interaccionar lays the carried piece through AsignarTrozo and ActivarTrozo
 * until _trozosColocados reaches the number of places, which sets _completado; from then on a use
 * starts RecorrerTablero. That sequence visits the same first marks, so the shuffled lists must
 * not change after Start, or the planchette would spell something other than the lock's code.
 */
#include "game/puzzles/puzzle4/PZ_4_Ouija.h"

#include "game/core/ST_Utilidades.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle4/PZ_4_Puerta.h"
#include "game/puzzles/puzzle4/PZ_4_TrozoOuija.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_4_Ouija::Reflect(engine::TypeBuilder<PZ_4_Ouija>& t) {
  t.Field("trozosScript", &PZ_4_Ouija::trozosScript)
      .Field("trozosTablero", &PZ_4_Ouija::trozosTablero)
      .Field("visorOuija", &PZ_4_Ouija::visorOuija)
      .Field("letras_1", &PZ_4_Ouija::letras_1)
      .Field("letras_2", &PZ_4_Ouija::letras_2)
      .Field("numeros", &PZ_4_Ouija::numeros)
      .Field("_letras_1", &PZ_4_Ouija::_letras_1)
      .Field("_letras_2", &PZ_4_Ouija::_letras_2)
      .Field("_numeros", &PZ_4_Ouija::_numeros)
      .Field("tiempoMovimiento", &PZ_4_Ouija::tiempoMovimiento)
      .Field("tiempoSobreLetra", &PZ_4_Ouija::tiempoSobreLetra)
      .Field("puerta", &PZ_4_Ouija::puerta)
      .Field("_completado", &PZ_4_Ouija::_completado)
      .Field("_trozosColocados", &PZ_4_Ouija::_trozosColocados)
      .Field("_recorriendo", &PZ_4_Ouija::_recorriendo)
      .Field("observacion", &PZ_4_Ouija::observacion)
      .Operation("AsignarTrozo", &PZ_4_Ouija::AsignarTrozo)
      .Operation("ActivarTrozo", &PZ_4_Ouija::ActivarTrozo)
      .Operation("OuijaCompletada", &PZ_4_Ouija::OuijaCompletada);
}
VG_REGISTER_COMPONENT(PZ_4_Ouija);

namespace {

// An empty list or an unset mark gives an empty string, which leaves the code short.
std::string NombreDeLaPrimera(const PZ_4_Ouija::Marcas& marcas) {
  engine::GameObject* o = marcas.empty() ? nullptr : marcas.front().Get();
  return o ? o->name : std::string();
}

}  // namespace

void PZ_4_Ouija::Start() {
  // A piece's number is its index in trozosScript, and ActivarTrozo uses it as the index into
  // trozosTablero, so both lists must keep the same order.
  for (size_t i = 0; i < trozosScript.size(); ++i)
    if (PZ_4_TrozoOuija* t = trozosScript[i].Get()) t->numeroTrozo = static_cast<int32_t>(i);
  _letras_1 = letras_1;
  _letras_2 = letras_2;
  _numeros = numeros;
  ST_Utilidades::Mezclar(_letras_1);
  ST_Utilidades::Mezclar(_letras_2);
  ST_Utilidades::Mezclar(_numeros);
  // First marks named B, T and 4 give the code "BT4", in the order in which the lock compares its
  // dials.
  const std::string codigo = NombreDeLaPrimera(_letras_1) + NombreDeLaPrimera(_letras_2) + NombreDeLaPrimera(_numeros);
  if (codigo.size() != 3)
    engine::Log::Error(gameObject()->Path() + ": the marks give the code '" + codigo +
                       "' (three marks named by one character each are needed); the lock cannot open");
  if (PZ_4_Puerta* p = puerta.Get()) p->codigo = codigo;
  VisibleParaMano = true;
}

void PZ_4_Ouija::Interaccionar(Acciones accion, bool seSolto) {
  // Only the press: its release would show the remark for the piece just laid.
  if (accion != Acciones::Recoger || seSolto) return;
  IT_Cartera* c = pz::Cartera();
  // Three cases: a piece in hand is laid, an incomplete board without one gives the remark, and a
  // complete board starts the glide unless one is running.
  if (!_completado && c && c->Contiene<PZ_4_TrozoOuija>()) {
    AsignarTrozo();
  } else if (!_completado) {
    pz::Observar(observacion);
  } else if (!_recorriendo) {
    IniciarRecorrido();
  }
}

void PZ_4_Ouija::IniciarRecorrido() {
  // Set before the first step runs, so a second use in the same frame does nothing.
  _recorriendo = true;
  recorrerTablero = StartSequence(RecorrerTablero());
}

void PZ_4_Ouija::AsignarTrozo() {
  IT_Cartera* c = pz::Cartera();
  auto* trozo = c ? c->Obtener_ElementoEnCartera<PZ_4_TrozoOuija>() : nullptr;
  if (!trozo) return;
  // The place is filled from the piece's number before the loose piece is let go and switched off.
  ActivarTrozo(trozo->numeroTrozo);
  trozo->Soltar(IT_Recogible::Caida::EjercerFuerza);
  trozo->gameObject()->SetActive(false);
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->colocarObjeto, transform().position(), 0.3f);
  // With four places, the fourth one filled completes the board.
  if (_trozosColocados == static_cast<int32_t>(trozosTablero.size())) _completado = true;
}

void PZ_4_Ouija::ActivarTrozo(int32_t trozo) {
  if (trozo < 0 || static_cast<size_t>(trozo) >= trozosTablero.size()) {
    engine::Log::Error(gameObject()->Path() + ": the board has no place for piece " + std::to_string(trozo));
    return;
  }
  engine::GameObject* sitio = trozosTablero[static_cast<size_t>(trozo)].Get();
  // A place already filled counts once.
  if (!sitio || sitio->activeSelf()) return;
  sitio->SetActive(true);
  ++_trozosColocados;
}

engine::Sequence PZ_4_Ouija::RecorrerTablero() {
  _recorriendo = true;
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->voces_1, transform().position(), 0.15f);
  // Alphabet order, the same as in the code. A missing mark is null and its glide is skipped,
  // though the pause after it still happens.
  engine::GameObject* destinos[3] = {_letras_1.empty() ? nullptr : _letras_1[0].Get(),
                                     _letras_2.empty() ? nullptr : _letras_2[0].Get(),
                                     _numeros.empty() ? nullptr : _numeros[0].Get()};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* visor = visorOuija.Get();
    if (visor && destinos[i]) {
      // Each leg starts from where the planchette is now, so a repeat begins by leaving the last
      // mark. The poses are local, so planchette and marks need parents that share one space.
      const engine::Vec3 desde = visor->transform().localPosition();
      const engine::Quat giroDesde = visor->transform().localRotation();
      const engine::Vec3 hasta = destinos[i]->transform().localPosition();
      const engine::Quat giroHasta = destinos[i]->transform().localRotation();
      for (float t = 0; t < 1.0f;) {
        // The lerp of glm's quaternions expects a factor from 0 to 1, and its result has to be
        // normalized to be a rotation again.
        const float u = engine::math::Clamp01(t);
        visor->transform().SetLocalPosition(glm::mix(desde, hasta, u));
        visor->transform().SetLocalRotation(glm::normalize(glm::lerp(giroDesde, giroHasta, u)));
        t += engine::Time::deltaTime() / tiempoMovimiento;
        co_await engine::NextFrame();
      }
    }
    // There is no pause after the last mark: with the default times the whole run takes about 3 *
    // 1.2 + 2 * 1.0 = 5.6 s.
    if (i < 2) co_await engine::WaitSeconds(tiempoSobreLetra);
  }
  _recorriendo = false;
}
