#include "game/interaction/CD_Teletransportar.h"

#include "game/core/TablaDeTextos.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Conducto.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void CD_Teletransportar::Reflect(engine::TypeBuilder<CD_Teletransportar>& t) {
  t.Field("jugador", &CD_Teletransportar::jugador)
      .Field("puntoFinal", &CD_Teletransportar::puntoFinal)
      .Field("conducto", &CD_Teletransportar::conducto)
      .Field("claveNombre", &CD_Teletransportar::claveNombre)
      .Operation("Completado", &CD_Teletransportar::Completado);
}
VG_REGISTER_COMPONENT(CD_Teletransportar);

void CD_Teletransportar::Awake() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  if (!jugador.Get()) jugador = e->scenes().FindObjectOfType<JG_Jugador>(true);
  if (!conducto.Get()) conducto = e->scenes().FindObjectOfType<UI_Conducto>(true);
}

void CD_Teletransportar::Start() {
  if (Nombre.empty() && !claveNombre.empty()) {
    TablaDeTextos textos;
    textos.loadLanguage(engine::Settings::GetString("prefsLanguage", "es"));
    Nombre = textos.GetLine(claveNombre);
  }
  // Added beside whatever else listens to the button, never in its place.
  if (UI_Conducto* boton = conducto.Get()) {
    engine::Ref<CD_Teletransportar> yo(this);
    suscripcion_ = boton->completado.Add([yo] { if (CD_Teletransportar* t = yo.Get()) t->Completado(); }, Id());
  }
}

void CD_Teletransportar::OnDestroy() {
  if (UI_Conducto* boton = conducto.Get(); boton && suscripcion_) boton->completado.Remove(suscripcion_);
}

void CD_Teletransportar::Completado() {
  JG_Jugador* j = jugador.Get();
  engine::GameObject* destino = puntoFinal.Get();
  if (!j || !destino) return;
  // Every opening hears the one button; only the one looked at takes the player, so a house
  // with several openings sends the player down the duct in front of them.
  if (JG_Vision* v = j->vision.Get(); v && v->ElementoEnVista.Get() != this) return;
  j->Recolocar_Conducto(&transform(), &destino->transform());
}
