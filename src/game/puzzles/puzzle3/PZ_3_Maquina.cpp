/*
 * Runs the claw machine as two overlapping states: _usando, the player at the controls, and
 * _usandoGancho, a drop in progress. Interaccionar turns actions into calls to Usar and
 * DejarDeUsar, into the directions _horizontal and _vertical, or into the UsarGancho sequence.
 * Update moves the carriages from those directions and then lets Sonido follow both flags. The
 * drop doesn't depend on _usando, so it runs to its end even if the player leaves midway.
 */
#include "game/puzzles/puzzle3/PZ_3_Maquina.h"

#include <algorithm>

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle3/PZ_3_Gancho.h"
#include "game/puzzles/puzzle3/PZ_3_Moneda.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_3_Maquina::Reflect(engine::TypeBuilder<PZ_3_Maquina>& t) {
  t.Field("jugador", &PZ_3_Maquina::jugador)
      .Field("controlador_H", &PZ_3_Maquina::controlador_H)
      .Field("controlador_V", &PZ_3_Maquina::controlador_V)
      .Field("gancho", &PZ_3_Maquina::gancho)
      .Field("camara", &PZ_3_Maquina::camara)
      .Field("audioSource", &PZ_3_Maquina::audioSource)
      .Field("velocidad_H", &PZ_3_Maquina::velocidad_H)
      .Field("velocidad_V", &PZ_3_Maquina::velocidad_V)
      .Field("minimo_C", &PZ_3_Maquina::minimo_C)
      .Field("maximo_C", &PZ_3_Maquina::maximo_C)
      .Field("minimo_G", &PZ_3_Maquina::minimo_G)
      .Field("maximo_G", &PZ_3_Maquina::maximo_G)
      .Field("eje1", &PZ_3_Maquina::eje1)
      .Field("eje2", &PZ_3_Maquina::eje2)
      .Field("_usando", &PZ_3_Maquina::_usando)
      .Field("_usandoGancho", &PZ_3_Maquina::_usandoGancho)
      .Field("_comenzoSonido", &PZ_3_Maquina::_comenzoSonido)
      .Field("observacion", &PZ_3_Maquina::observacion)
      .Field("_horizontal", &PZ_3_Maquina::_horizontal)
      .Field("_vertical", &PZ_3_Maquina::_vertical)
      .Operation("Usar", &PZ_3_Maquina::Usar)
      .Operation("DejarDeUsar", &PZ_3_Maquina::DejarDeUsar);
}
VG_REGISTER_COMPONENT(PZ_3_Maquina);

int32_t PZ_3_Maquina::CalcularDireccion(float actual, float objetivo) {
  if (actual < objetivo) return 1;
  if (actual > objetivo) return -1;
  return 0;
}

// Leaving is tested first and works even during a drop. Steering needs a player at the controls
// and no drop running; up and down set _horizontal, left and right set _vertical, and a release
// sets the direction back to 0.
void PZ_3_Maquina::Interaccionar(Acciones accion, bool seSolto) {
  if (accion == Acciones::Salir && _usando) {
    DejarDeUsar();
    return;
  }
  if (accion == Acciones::Recoger && !_usando) {
    IT_Cartera* c = pz::Cartera();
    if (c && c->Contiene<PZ_3_Moneda>())
      Usar();
    else
      pz::Observar(observacion);
    return;
  }
  if (!_usando || _usandoGancho) return;
  switch (accion) {
    case Acciones::MoverArriba:
      _horizontal = seSolto ? 0 : 1;
      break;
    case Acciones::MoverAbajo:
      _horizontal = seSolto ? 0 : -1;
      break;
    case Acciones::MoverIzquierda:
      _vertical = seSolto ? 0 : 1;
      break;
    case Acciones::MoverDerecha:
      _vertical = seSolto ? 0 : -1;
      break;
    case Acciones::BajarGancho:
      // The drop marks itself running at once, so the release that follows is ignored.
      usarGancho = StartSequence(UsarGancho());
      break;
    default:
      break;
  }
}

// Takes control away from the player's object: the action set is replaced, the player is
// deactivated, and the machine's camera and its listener are switched on. DejarDeUsar must reverse
// each of these, so a change here needs its counterpart there.
void PZ_3_Maquina::Usar() {
  AsignarAcciones({Acciones::MoverArriba, Acciones::MoverAbajo, Acciones::MoverIzquierda, Acciones::MoverDerecha,
                   Acciones::BajarGancho, Acciones::Salir});
  IT_Cartera* c = pz::Cartera();
  if (auto* moneda = c ? c->Obtener_ElementoEnCartera<PZ_3_Moneda>() : nullptr) {
    // Each play costs the coin.
    moneda->Soltar(IT_Recogible::Caida::EjercerFuerza);
    engine::GameObject::Destroy(moneda->gameObject());
  }
  if (engine::GameObject* j = jugador.Get()) j->SetActive(false);
  if (engine::Camera* cam = camara.Get()) {
    cam->SetEnabled(true);
    if (auto* oido = cam->GetComponent<engine::AudioListener>()) oido->SetEnabled(true);
  }
  if (c) c->Asignar_ElementoEnUso(this);
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->maquina_ingresar_moneda, transform().position(), 0.2f);
  _usando = true;
  engine::Log::Info(gameObject()->Path() + ": a coin in, the player takes the controls");
}

void PZ_3_Maquina::DejarDeUsar() {
  AsignarAcciones(AccionesPredeterminadas);
  if (engine::GameObject* j = jugador.Get()) j->SetActive(true);
  if (engine::Camera* cam = camara.Get()) {
    cam->SetEnabled(false);
    if (auto* oido = cam->GetComponent<engine::AudioListener>()) oido->SetEnabled(false);
  }
  if (IT_Cartera* c = pz::Cartera()) c->Vaciar();
  _usando = false;
  // Update moves the carriages without looking at _usando, and a release arriving after the exit
  // is ignored; a direction left set would keep its carriage running.
  _horizontal = _vertical = 0;
}

void PZ_3_Maquina::Update() {
  const float dt = engine::Time::deltaTime();
  if (_usandoGancho) {
    // The release of a key held when the drop began is ignored, so the direction is cleared here;
    // otherwise the carriage would move on its own once the drop ends.
    _horizontal = _vertical = 0;
  } else {
    auto mover = [&](engine::GameObject* carro, float velocidad, int32_t direccion) {
      if (!carro || direccion == 0) return;
      engine::Vec3 p = carro->transform().localPosition();
      // Both carriages slide along their own local x. At 0.29, a step of 0.25 * 0.05 s would reach
      // 0.3025 and is held at 0.3.
      p.x = std::clamp(p.x + velocidad * direccion * dt, minimo_C, maximo_C);
      carro->transform().SetLocalPosition(p);
    };
    mover(controlador_H.Get(), velocidad_H, _horizontal);
    mover(controlador_V.Get(), velocidad_V, _vertical);
  }
  Sonido();
}

// One whole drop: down, close, catch, up, back to the exit, open. velocidad_V must be positive, or
// the vertical loops never reach their limits. Without a claw the vertical moves are skipped, but
// the carriages still return.
engine::Sequence PZ_3_Maquina::UsarGancho() {
  _usandoGancho = true;
  engine::GameObject* garra = gancho.Get() ? gancho->gameObject() : nullptr;
  auto altura = [&](float y) {
    if (!garra) return;
    engine::Vec3 p = garra->transform().localPosition();
    p.y = y;
    garra->transform().SetLocalPosition(p);
  };
  // Down.
  for (;;) {
    if (!garra) break;
    const float y = garra->transform().localPosition().y - velocidad_V * engine::Time::deltaTime();
    // A step that would pass the limit lands on it exactly: from 1.003, a step of 0.004 gives
    // 0.999, so the claw is set to 1.0 and the descent ends.
    if (y < minimo_G) {
      altura(minimo_G);
      co_await engine::NextFrame();
      break;
    }
    altura(y);
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(0.3f);
  if (PZ_3_Gancho* g = gancho.Get()) g->CerrarGancho();
  co_await engine::WaitSeconds(0.5f);
  // The catch comes half a second after the fingers close and before the lift, so the prize is
  // already attached when the claw rises.
  if (PZ_3_Gancho* g = gancho.Get()) g->IntentarRecoger();
  // Up.
  for (;;) {
    if (!garra) break;
    const float y = garra->transform().localPosition().y + velocidad_V * engine::Time::deltaTime();
    if (y > maximo_G) {
      altura(maximo_G);
      co_await engine::NextFrame();
      break;
    }
    altura(y);
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(0.4f);
  // Back to the exit.
  engine::GameObject* carros[2] = {controlador_H.Get(), controlador_V.Get()};
  const float objetivos[2] = {eje1, eje2};
  int32_t inicial[2];
  bool llego[2];
  for (int i = 0; i < 2; ++i) {
    // The starting direction is kept to recognise arrival later. A missing carriage counts as
    // arrived, so the loop below never touches its null pointer.
    inicial[i] = carros[i] ? CalcularDireccion(carros[i]->transform().localPosition().x, objetivos[i]) : 0;
    llego[i] = !carros[i];
  }
  while (!llego[0] || !llego[1]) {
    for (int i = 0; i < 2; ++i) {
      if (llego[i]) continue;
      engine::Vec3 p = carros[i]->transform().localPosition();
      const int32_t d = CalcularDireccion(p.x, objetivos[i]);
      // A carriage has arrived when its direction is 0 or has flipped. With a goal of 0.3, 0.298
      // plus 0.004 gives 0.302; on the next frame the direction is -1 instead of +1, and x is set
      // to 0.3. Testing for equality alone could miss the goal and swing around it.
      if (d != 0 && d == inicial[i]) {
        p.x += velocidad_H * d * engine::Time::deltaTime();
      } else {
        p.x = objetivos[i];
        llego[i] = true;
      }
      carros[i]->transform().SetLocalPosition(p);
    }
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(0.3f);
  if (PZ_3_Gancho* g = gancho.Get()) g->Soltar();
  usarGancho = {};
  // Steering is free again while the claw's Liberar is still half a second away. A new drop waits
  // at least 0.3 + 0.5 s before it tries to catch, so the old prize is gone by then.
  _usandoGancho = false;
}

void PZ_3_Maquina::Sonido() {
  engine::AudioSource* a = audioSource.Get();
  Sonidos* s = Sonidos::sonidos.Get();
  if (!a || !s) return;
  const float dt = engine::Time::deltaTime();
  auto hacia = [&](float objetivo, float factor) {
    // Moves the volume by a share of the remaining gap: factor 7 at 0.02 s covers 14 percent, so 0
    // towards 0.2 gives 0.028. The clamp keeps a long frame from overshooting the goal.
    a->volume += (objetivo - a->volume) * std::clamp(factor * dt, 0.0f, 1.0f);
  };
  auto bucle = [&] {
    // Waits for whatever is playing, so the start clip is heard to its end before the loop takes
    // over.
    if (a->isPlaying() || !s->maquina_loop_mover) return;
    a->clip = s->maquina_loop_mover;
    a->loop = true;
    a->Play();
  };
  if (_usando) {
    // The flag keeps the start clip from being restarted on each frame of the drop.
    if (_usandoGancho && !_comenzoSonido) {
      a->clip = s->maquina_comenzar;
      a->loop = false;
      a->volume = 0;
      a->Play();
      _comenzoSonido = true;
    } else if (_usandoGancho) {
      bucle();
      hacia(0.2f, 7);
    } else {
      hacia(0, 7);
    }
  } else {
    bucle();
    // If the player left during a drop, the volume is held until the claw has finished, and only
    // then fades.
    if (!_usandoGancho) hacia(0, 3);
  }
}
