/*
 * Writes red with a time-driven opacity into `_Color` at each Update, on the shared material if
 * one is named, else on this object's renderer.
 */
#include "game/presentation/AN_PingPongColor.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/render/MeshRenderer.h"

void AN_PingPongColor::Reflect(engine::TypeBuilder<AN_PingPongColor>& t) {
  t.Field("material", &AN_PingPongColor::material);
}
VG_REGISTER_COMPONENT(AN_PingPongColor);

float AN_PingPongColor::Opacidad(double segundos) {
  // The clock wraps into a two-second cycle: 3.25 s gives r = 1.25 and an opacity of 0.75.
  const double r = std::clamp(segundos - 2.0 * std::floor(segundos / 2.0), 0.0, 2.0);
  return static_cast<float>(1.0 - std::abs(r - 1.0));
}

void AN_PingPongColor::Update() {
  engine::Material* m = nullptr;
  // Keeps the shared material alive while `m`, a bare pointer, is in use.
  std::shared_ptr<engine::Material> compartido;
  if (!material.empty()) {
    compartido = engine::Material::Shared(material);
    m = compartido.get();
  } else if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>()) {
    m = &r->material();
  }
  if (m) m->SetColor("_Color", engine::Color(1, 0, 0, Opacidad(engine::Time::time())));
}
