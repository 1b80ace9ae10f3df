#include "game/player/JG_Vision.h"

#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void JG_Vision::Reflect(engine::TypeBuilder<JG_Vision>& t) {
  t.Field("jugador", &JG_Vision::jugador)
      .Field("distanciaMaxima", &JG_Vision::distanciaMaxima)
      .Field("layerMask", &JG_Vision::layerMask)
      .Field("ElementoEnVista", &JG_Vision::ElementoEnVista)
      .Field("TextoNombre", &JG_Vision::TextoNombre);
}
VG_REGISTER_COMPONENT(JG_Vision);

void JG_Vision::ActualizarVision(engine::Transform& t) {
  engine::RaycastHit hit;
  IT_Interactivo* visto = nullptr;
  // Trigger volumes on the gaze's layers count (a duct cover is found by its volume); volumes
  // elsewhere (zones, sensors) are kept off those layers.
  if (engine::Physics::Raycast(t.position(), t.forward(), distanciaMaxima, static_cast<uint32_t>(layerMask), &hit,
                               engine::QueryTriggers::Collide) &&
      hit.collider)
    visto = hit.collider->gameObject()->GetComponent<IT_Interactivo>();
  ElementoEnVista = visto;
  if (engine::Text* nombre = TextoNombre.Get()) {
    const std::string& texto = visto ? visto->Nombre : std::string();
    if (nombre->text != texto) nombre->SetText(texto);
  }
}
