/*
 * Counts uses of a duct cover, shifting it a little each time, then throws it off as a moving
 * body. Interaccionar does the shifting and the throw, and AlColisionar follows after a delay to
 * make the box solid and play the clang. `_quitado` marks the cover as gone, which ends further
 * uses and hides it from the hand.
 */
#include "game/interaction/CD_Conducto.h"

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void CD_Conducto::Reflect(engine::TypeBuilder<CD_Conducto>& t) {
  t.Field("_toques", &CD_Conducto::_toques)
      .Field("_quitado", &CD_Conducto::_quitado)
      .Field("colliderFisico", &CD_Conducto::colliderFisico)
      .Field("rigibody", &CD_Conducto::rigibody)
      .Field("cambioPosicion", &CD_Conducto::cambioPosicion)
      .Field("boxCollider", &CD_Conducto::boxCollider)
      .Operation("AlColisionar", &CD_Conducto::AlColisionar);
}
VG_REGISTER_COMPONENT(CD_Conducto);

void CD_Conducto::Interaccionar(Acciones accion, bool seSolto) {
  // Press and release each count as a step: one tap shifts the cover twice.
  if (accion != Acciones::Recoger || _quitado) return;
  // With `toques` at 5, calls one to five shift the cover and the sixth goes on to knock it off.
  if (_toques < toques) {
    transform().Translate(cambioPosicion, true);
    ++_toques;
    return;
  }
  if (engine::Collider* c = colliderFisico.Get()) c->gameObject()->SetLayer(engine::ProjectSettings::NameToLayer(ES_Tags::Fantasma));
  if (engine::Rigidbody* b = rigibody.Get()) {
    b->SetCollisionDetection(engine::CollisionDetection::Continuous);
    b->SetKinematic(false);
    b->SetUseGravity(true);
    // The throw follows the loosening direction: a step of 0.01 along x gives a speed of 1 along
    // x. The upward 2 is the same for every cover.
    b->SetVelocity({cambioPosicion.x * 100.0f, 2.0f, cambioPosicion.z * 100.0f});
    b->SetAngularVelocity({engine::Random::Range(0.25f, 0.75f), engine::Random::Range(0.25f, 0.75f),
                           engine::Random::Range(0.25f, 0.75f)});
  }
  _quitado = true;
  engine::Log::Info(gameObject()->Path() + ": the duct cover comes off");
  // The name must match the operation listed in Reflect. Until the call comes, the box is still a
  // trigger.
  Invoke("AlColisionar", retrasoColision);
}

void CD_Conducto::AlColisionar() {
  if (engine::BoxCollider* b = boxCollider.Get()) b->SetTrigger(false);
  Sonidos* s = Sonidos::sonidos.Get();
  ST_Audio* audio = ST_Audio::audio.Get();
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  if (s && audio && s->metal_1)
    audio->ReproducirAudioEnPosicion(s->metal_1, transform().position(), 0.225f, e ? e->audioGlobal : nullptr);
}
