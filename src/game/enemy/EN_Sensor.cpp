/*
 * Measures the distance to the drone's object each frame and asks EN_Voces for a line when a drone
 * in use is first found within reach. _entroEnZona holds back repeats until the drone has left.
 */
#include "game/enemy/EN_Sensor.h"

#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "game/enemy/IN_IDron.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void EN_Sensor::Reflect(engine::TypeBuilder<EN_Sensor>& t) {
  t.Field("enemigo", &EN_Sensor::enemigo)
      .Field("dron", &EN_Sensor::dron)
      .Field("distanciaMinima", &EN_Sensor::distanciaMinima)
      .Field("_entroEnZona", &EN_Sensor::_entroEnZona);
}
VG_REGISTER_COMPONENT(EN_Sensor);

IN_IDron* EN_Sensor::Dron() {
  engine::GameObject* g = dron.Get();
  if (!g) return nullptr;
  // The scene links a plain object, so the interface is found by casting its components one by
  // one.
  for (engine::Component* c : g->GetComponents<engine::Component>())
    if (auto* d = dynamic_cast<IN_IDron*>(c)) return d;
  return nullptr;
}

void EN_Sensor::Update() {
  engine::GameObject* g = dron.Get();
  if (!g) return;
  const float d = glm::distance(transform().position(), g->transform().position());
  if (d >= distanciaMinima) {
    _entroEnZona = false;
    return;
  }
  // A drone resting within reach says nothing, and does not count as having come in: it
  // speaks when it first flies there.
  IN_IDron* drone = Dron();
  if (!drone || !drone->Consultar_Usando() || _entroEnZona) return;
  EN_Enemigo* e = enemigo.Get();
  if (EN_Voces* v = e ? e->voces.Get() : nullptr) {
    // The event goes first because ReproducirVoz chooses its line by it; forced and at 100, the
    // call passes both the already-speaking check and the chance draw.
    v->Actualizar_EventoEspecial(EN_Enemigo::EventoEspecial::VerDron);
    v->ReproducirVoz(true, 100);
  }
  _entroEnZona = true;
}
