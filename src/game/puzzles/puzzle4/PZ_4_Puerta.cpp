/*
 * Compares the three dials with the code and plays the opening once. Each finished dial step calls
 * ComprobarCodigo; a full match sets _completado and starts PuzleCompletado, which reports to the
 * final door, locks the dials, slides the bolt and sets the dials spinning. The code has to be
 * written beforehand, as one of any length but three never matches.
 */
#include "game/puzzles/puzzle4/PZ_4_Puerta.h"

#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle4/PZ_4_Marcador.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_4_Puerta::Reflect(engine::TypeBuilder<PZ_4_Puerta>& t) {
  t.Field("codigo", &PZ_4_Puerta::codigo)
      .Field("marcador1", &PZ_4_Puerta::marcador1)
      .Field("marcador2", &PZ_4_Puerta::marcador2)
      .Field("marcador3", &PZ_4_Puerta::marcador3)
      .Field("marcador", &PZ_4_Puerta::marcador)
      .Field("posicionFinalMarcador", &PZ_4_Puerta::posicionFinalMarcador)
      .Field("_completado", &PZ_4_Puerta::_completado)
      .Operation("ComprobarCodigo", &PZ_4_Puerta::ComprobarCodigo);
}
VG_REGISTER_COMPONENT(PZ_4_Puerta);

void PZ_4_Puerta::ComprobarCodigo() {
  PZ_4_Marcador* m[3] = {marcador1.Get(), marcador2.Get(), marcador3.Get()};
  if (_completado || codigo.size() != 3 || !m[0] || !m[1] || !m[2]) return;
  for (size_t i = 0; i < 3; ++i)
    if (m[i]->ObtenerDigito() != codigo[i]) return;
  // Set before the sequence starts, so a further check cannot count the puzzle twice.
  _completado = true;
  StartSequence(PuzleCompletado());
}

engine::Sequence PZ_4_Puerta::PuzleCompletado() {
  engine::Log::Info(gameObject()->Path() + ": the dials show " + codigo + "; the lock opens");
  if (PZ_Puerta_Final* f = PZ_Puerta_Final::puerta_Final.Get()) f->Nuevo_Puzle_Desbloqueado();
  // Done before the first wait, so the dials refuse new turns while the bolt moves.
  for (auto* r : {&marcador1, &marcador2, &marcador3})
    if (PZ_4_Marcador* d = r->Get()) d->completado = true;
  if (engine::GameObject* cerrojo = marcador.Get()) {
    const engine::Vec3 desde = cerrojo->transform().localPosition();
    for (float t = 0; t < 1.0f;) {
      // The bolt is looked up again after each frame's wait, as it may have gone meanwhile.
      if (!marcador.Get()) break;
      cerrojo->transform().SetLocalPosition(glm::mix(desde, posicionFinalMarcador, engine::math::Clamp01(t)));
      t += engine::Time::deltaTime() / 0.7f;
      co_await engine::NextFrame();
    }
  }
  // The dials start about 0.7 + 0.35 = 1.05 s after the match, the middle one against the other
  // two.
  co_await engine::WaitSeconds(0.35f);
  if (PZ_4_Marcador* d = marcador1.Get()) d->GirarConstantemente(1);
  if (PZ_4_Marcador* d = marcador2.Get()) d->GirarConstantemente(-1);
  if (PZ_4_Marcador* d = marcador3.Get()) d->GirarConstantemente(1);
}
