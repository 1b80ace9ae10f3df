/*
 * Shows the player's arm and chooses how it holds things. Activar picks the hand, finds a pose in
 * one of three lists, plays it and starts the raise; Desactivar puts everything away. LateUpdate
 * meanwhile moves the whole arm with the camera, while the raise moves brazoAnimacion in its own
 * local space, so the two motions add up. Escondido works on the renderers alone and leaves the
 * pose and the raise untouched.
 */
#include "game/player/JG_Brazo.h"

#include "game/interaction/IT_Recogible.h"

#include <algorithm>

#include "game/interaction/IT_Cartera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void JG_Brazo::Reflect(engine::TypeBuilder<JG_Brazo>& t) {
  t.Field("animator", &JG_Brazo::animator)
      .Field("brazoAnimacion", &JG_Brazo::brazoAnimacion)
      .Field("brazoAnimado", &JG_Brazo::brazoAnimado)
      .Field("skinnedMeshRenderer", &JG_Brazo::skinnedMeshRenderer)
      .Field("camara", &JG_Brazo::camara)
      .Field("suavidad", &JG_Brazo::suavidad)
      .Field("animatorBrazoMovimiento", &JG_Brazo::animatorBrazoMovimiento)
      .Field("posicionInicial", &JG_Brazo::posicionInicial)
      .Field("rotacionInicial", &JG_Brazo::rotacionInicial)
      .Field("velocidad", &JG_Brazo::velocidad)
      .Field("brazoElementos", &JG_Brazo::brazoElementos)
      .Field("brazoElementosRepetidos", &JG_Brazo::brazoElementosRepetidos)
      .Field("brazoObjetosEstaticos", &JG_Brazo::brazoObjetosEstaticos)
      .Field("_posicionFinal", &JG_Brazo::_posicionFinal)
      .Field("_rotacionFinal", &JG_Brazo::_rotacionFinal)
      .Operation("Desactivar", &JG_Brazo::Desactivar)
      .Operation("Escondido", &JG_Brazo::Escondido)
      .Operation("ReproducirAnimacion", &JG_Brazo::ReproducirAnimacion);
}
VG_REGISTER_COMPONENT(JG_Brazo);

// The place where brazoAnimacion stands in the scene is the end of the raise, so it must be set up
// in its raised position and read before Levantar first moves it.
void JG_Brazo::Start() {
  if (engine::GameObject* b = brazoAnimacion.Get()) {
    _posicionFinal = b->transform().localPosition();
    _rotacionFinal = b->transform().localRotation();
  }
}

void JG_Brazo::LateUpdate() {
  engine::GameObject* cam = camara.Get();
  if (!cam) return;
  const float k = std::clamp(suavidad * engine::Time::deltaTime(), 0.0f, 1.0f);
  // The position is taken over exactly and only the rotation lags, so the arm sways on turns but
  // never falls behind when walking. At 60 frames per second k is 12/60 = 0.2 of the remaining
  // angle.
  transform().SetPositionAndRotation(cam->transform().position(),
                                     glm::slerp(transform().rotation(), cam->transform().rotation(), k));
}

void JG_Brazo::Ocultar() {
  if (engine::GameObject* b = brazoAnimado.Get()) b->SetActive(false);
}

void JG_Brazo::Activar(IT_Recogible* elemento, Lado lado, const std::string& objetoBrazo) {
  // 1. The hand: a mirrored arm is the left one.
  const float escalaX = transform().lossyScale().x;
  // The sign of the world scale tells which hand is showing now, so an arm already on the right
  // side is not rescaled.
  if (lado == Lado::Izquierdo && escalaX > 0) transform().SetLocalScale({-1, 1, 1});
  if (lado == Lado::Derecho && escalaX < 0) transform().SetLocalScale({1, 1, 1});
  // 2. Into view.
  if (engine::GameObject* b = brazoAnimado.Get()) b->SetActive(true);
  // 3. The pose: this very item, else its kind, else the arm's own object of that name.
  const std::string* pose = nullptr;
  if (elemento) {
    // Compared by identity, and the first match wins. This list goes first so that one item can
    // have a pose different from the rest of its kind.
    for (auto& e : brazoElementos)
      if (e.elemento.Get() == elemento) {
        pose = &e.nombrePosicionAnimacion;
        break;
      }
    // The kinds are equal only if the type objects are the same one, so an item of a derived class
    // does not match an example of its base.
    if (!pose)
      for (auto& e : brazoElementosRepetidos)
        if (e.elemento.Get() && &e.elemento->Type() == &elemento->Type()) {
          pose = &e.nombrePosicionAnimacion;
          break;
        }
  } else if (!objetoBrazo.empty()) {
    for (auto& e : brazoObjetosEstaticos)
      if (engine::GameObject* o = e.objeto.Get(); o && o->name == objetoBrazo) {
        o->SetActive(true);
        pose = &e.nombrePosicionAnimacion;
        break;
      }
  }
  // Nothing fits, so the arm shown in step 2 is hidden again instead of appearing in the pose of
  // an earlier item.
  if (!pose) {
    Ocultar();
    return;
  }
  // 4. Hold it the way this item is held.
  if (engine::Animator* a = animator.Get(); a && a->HasState(*pose)) a->Play(*pose);
  // 5. Rise again from the start.
  animacionRotar.Stop();
  // Levantar does not end by itself, so the old raise has to be stopped first, or both would write
  // the same transform every frame.
  animacionRotar = StartSequence(Levantar());
}

engine::Sequence JG_Brazo::Levantar() {
  engine::GameObject* b = brazoAnimacion.Get();
  if (!b) co_return;
  const engine::Quat inicio = engine::math::FromEulerDegrees(rotacionInicial);
  b->transform().SetLocalPosition(posicionInicial);
  b->transform().SetLocalRotation(inicio);
  float t = 0;
  // Each frame covers a fixed share of the way left, so the arm eases in and never quite stops.
  for (;;) {
    co_await engine::NextFrame();
    b = brazoAnimacion.Get();
    if (!b) co_return;
    // At 60 frames per second the share is 8/60, about 0.133: t goes 0, 0.133, 0.249 and on toward
    // 1.
    t += (1 - t) * std::clamp(velocidad * engine::Time::deltaTime(), 0.0f, 1.0f);
    const float k = std::clamp(t, 0.0f, 1.0f);
    b->transform().SetLocalPosition(posicionInicial + (_posicionFinal - posicionInicial) * k);
    b->transform().SetLocalRotation(glm::slerp(inicio, _rotacionFinal, t));
  }
}

void JG_Brazo::Desactivar() {
  Ocultar();
  // Activar switches on the object it matched and none off, so all of them are switched off here.
  for (auto& e : brazoObjetosEstaticos)
    if (engine::GameObject* o = e.objeto.Get()) o->SetActive(false);
}

void JG_Brazo::Escondido(bool estado) {
  if (engine::MeshRenderer* m = skinnedMeshRenderer.Get()) m->SetEnabled(!estado);
  IT_Cartera* cartera = IT_Cartera::cartera.Get();
  IT_Interactivo* mano = cartera ? cartera->ElementoEnCartera.Get() : nullptr;
  if (!mano) return;
  engine::MeshRenderer* malla = mano->GetComponent<engine::MeshRenderer>();
  // The mesh may sit on the item itself or on an object below it.
  if (!malla) malla = mano->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
  if (malla) malla->SetEnabled(!estado);
}

void JG_Brazo::ReproducirAnimacion(std::string animacion) {
  if (engine::Animator* a = animatorBrazoMovimiento.Get()) a->Play(animacion);
}
