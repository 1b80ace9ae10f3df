/*
 * Runs the hold-to-fill button as an endless sequence, restarted at each showing, instead of a
 * per-frame rule. The base class sets _presionando from the fingers, and the sequence uses its
 * sign to fill or drain the circle. _completado latches a finished hold until release or until the
 * gaze leaves the opening.
 */
#include "game/player/UI_Conducto.h"

#include <algorithm>

#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_Conducto::Reflect(engine::TypeBuilder<UI_Conducto>& t) {
  t.Field("enemigo", &UI_Conducto::enemigo)
      .Field("vision", &UI_Conducto::vision)
      .Field("circulo", &UI_Conducto::circulo)
      .Field("_completado", &UI_Conducto::_completado);
}
VG_REGISTER_COMPONENT(UI_Conducto);

void UI_Conducto::Awake() {
  UI_Boton::Awake();
  engine::Engine* e = engine::Engine::Current();
  if (!vision.Get() && e) vision = e->scenes().FindObjectOfType<JG_Vision>(true);
  if (!enemigo.Get() && e) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
}

void UI_Conducto::ReglaAlMostrarse() {
  // Hiding the button stops the sequence with its object; each showing starts a fresh one.
  llenar_.Stop();
  llenar_ = StartSequence(Llenar());
}

engine::Sequence UI_Conducto::Llenar() {
  for (;;) {
    const bool enVista = ST_EnlaceTardio::EsDeClase(EnVista(vision.Get()), claseTeletransporte.c_str());
    Encender(enVista);
    float lleno = 0;
    if (engine::UiImage* c = circulo.Get()) {
      // A frame of 0.02 s adds 0.016 while held (1), removes 0.016 once released (-1) and changes
      // nothing before the first touch (0). Looking away empties the circle at once.
      c->fillAmount = enVista ? std::clamp(c->fillAmount + engine::Time::deltaTime() * velocidadLlenado * _presionando, 0.0f, 1.0f)
                              : 0.0f;
      lleno = c->fillAmount;
    }
    if (lleno >= 1.0f && !_completado) {
      // The doll loses track of the player who is about to vanish into the duct.
      if (EN_Enemigo* doll = enemigo.Get())
        if (EN_Vision* v = doll->vision.Get()) v->_perderDeVista = true;
      // The doll's flag is set one frame before the listeners run.
      co_await engine::NextFrame();
      completado.Raise();
      _completado = true;
    }
    if (!enVista || _presionando < 0) _completado = false;
    co_await engine::NextFrame();
  }
}
