/*
 * Draws the wished plush and deals the materials out at random. Awake collects the renderers that
 * Start paints, and Start passes the drawn index and the shuffled list to the door, so both sides
 * work from the same deal.
 */
#include "game/puzzles/puzzle3/PZ_3_Peluches.h"

#include "game/core/ST_Utilidades.h"
#include "game/puzzles/puzzle3/PZ_3_Peluche.h"
#include "game/puzzles/puzzle3/PZ_3_Puerta.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void PZ_3_Peluches::Reflect(engine::TypeBuilder<PZ_3_Peluches>& t) {
  t.Field("puerta", &PZ_3_Peluches::puerta)
      .Field("peluches", &PZ_3_Peluches::peluches)
      .Field("materiales", &PZ_3_Peluches::materiales)
      .Field("_pelucheSeleccionado", &PZ_3_Peluches::_pelucheSeleccionado)
      .Field("_materialesDesordenados", &PZ_3_Peluches::_materialesDesordenados);
}
VG_REGISTER_COMPONENT(PZ_3_Peluches);

void PZ_3_Peluches::Awake() {
  _meshRenderers.clear();
  for (auto& p : peluches) {
    engine::MeshRenderer* r = nullptr;
    if (PZ_3_Peluche* pe = p.Get(); pe && pe->transform().childCount() > 0)
      r = pe->transform().GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
    // A plush without a child or renderer still adds a null entry, which keeps this list aligned
    // with peluches.
    _meshRenderers.push_back(r);
  }
}

void PZ_3_Peluches::Start() {
  if (peluches.empty()) return;
  // The draw is used as an index, so it must stay below the size.
  _pelucheSeleccionado = engine::Random::Range(0, static_cast<int>(peluches.size()));
  if (PZ_3_Peluche* p = peluches[_pelucheSeleccionado].Get()) {
    p->Seleccionado = true;
    engine::Log::Info(gameObject()->Path() + ": the wished plush is '" + p->gameObject()->name + "'");
  }
  _materialesDesordenados = materiales;
  ST_Utilidades::Mezclar(_materialesDesordenados);
  if (PZ_3_Puerta* d = puerta.Get()) {
    d->pelucheSeleccionado = _pelucheSeleccionado;
    d->materialesDesordenados = _materialesDesordenados;
  }
  // Stops at the shorter list: with five plushes and three materials, the last two keep their own.
  for (size_t i = 0; i < _meshRenderers.size() && i < _materialesDesordenados.size(); ++i)
    if (engine::MeshRenderer* r = _meshRenderers[i].Get()) r->SetMaterial(_materialesDesordenados[i]);
}
