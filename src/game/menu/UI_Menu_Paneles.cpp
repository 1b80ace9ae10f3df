/*
 * Holds the open panel's owner and its closing call in file-wide state, so that opening one panel
 * can close another.
 */
#include "game/menu/UI_Menu_Paneles.h"

namespace {
engine::ObjectId abierto;
std::function<void()> cerrarAbierto;
}  // namespace

// With A open and B opening, abierto is emptied, A's call runs and its Cerrado(A) matches nothing,
// then B is stored. The same owner opening again only replaces its closing call.
void UI_Menu_Paneles::Abriendo(engine::ObjectId quien, std::function<void()> cerrar) {
  if (abierto && abierto != quien && engine::Object::Resolve(abierto)) {
    // Taken out first: the closing call reports back through Cerrado.
    auto anterior = std::move(cerrarAbierto);
    abierto = {};
    if (anterior) anterior();
  }
  abierto = quien;
  cerrarAbierto = std::move(cerrar);
}

// A late report from a panel already replaced is ignored.
void UI_Menu_Paneles::Cerrado(engine::ObjectId quien) {
  if (abierto != quien) return;
  abierto = {};
  cerrarAbierto = nullptr;
}

engine::ObjectId UI_Menu_Paneles::Abierto() {
  // An owner that was destroyed without reporting is forgotten here, and its closing call is
  // dropped without being run.
  if (abierto && !engine::Object::Resolve(abierto)) {
    abierto = {};
    cerrarAbierto = nullptr;
  }
  return abierto;
}
