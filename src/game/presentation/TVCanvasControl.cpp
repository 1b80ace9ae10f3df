/*
 * Copies a number from a scene control straight into the television effect it points to; with no
 * effect nothing happens.
 */
#include "game/presentation/TVCanvasControl.h"

#include "platform/core/TypeRegistration.h"

void TVCanvasControl::Reflect(engine::TypeBuilder<TVCanvasControl>& t) {
  t.Field("_tv", &TVCanvasControl::_tv).Operation("Resolution", &TVCanvasControl::Resolution);
}
VG_REGISTER_COMPONENT(TVCanvasControl);

void TVCanvasControl::Resolution(float f) {
  if (TV_Effect* tv = _tv.Get()) tv->_resolution = f;
}
