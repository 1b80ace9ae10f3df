/*
 * Keeps the player's look, joystick and left-handed preferences, stores them as text in the
 * settings and hands them to the controls. Loading and every setter end in Aplicar, which passes
 * the values to the look panel and the joystick, mirrors the layout if needed and refreshes the
 * shown texts. Mirroring is a relative flip, so `espejado_` has to match the side the layout is
 * currently on.
 */
#include "game/player/UI_AjustesControles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"
#include "platform/ui/RectTransform.h"

void UI_AjustesControles::Reflect(engine::TypeBuilder<UI_AjustesControles>& t) {
  t.Field("panelMirar", &UI_AjustesControles::panelMirar)
      .Field("joystick", &UI_AjustesControles::joystick)
      .Field("disposicion", &UI_AjustesControles::disposicion)
      .Field("sinEspejar", &UI_AjustesControles::sinEspejar)
      .Field("sensibilidadX", &UI_AjustesControles::sensibilidadX)
      .Field("sensibilidadY", &UI_AjustesControles::sensibilidadY)
      .Field("invertirY", &UI_AjustesControles::invertirY)
      .Field("zurdo", &UI_AjustesControles::zurdo)
      .Field("joystickFijo", &UI_AjustesControles::joystickFijo)
      .Operation("AsignarSensibilidadX", &UI_AjustesControles::AsignarSensibilidadX)
      .Operation("AsignarSensibilidadY", &UI_AjustesControles::AsignarSensibilidadY)
      .Operation("AsignarInvertirY", &UI_AjustesControles::AsignarInvertirY)
      .Operation("AsignarZurdo", &UI_AjustesControles::AsignarZurdo)
      .Operation("AsignarJoystickFijo", &UI_AjustesControles::AsignarJoystickFijo)
      .Field("panel", &UI_AjustesControles::panel)
      .Field("textoSensibilidadX", &UI_AjustesControles::textoSensibilidadX)
      .Field("textoSensibilidadY", &UI_AjustesControles::textoSensibilidadY)
      .Field("textoInvertirY", &UI_AjustesControles::textoInvertirY)
      .Field("textoZurdo", &UI_AjustesControles::textoZurdo)
      .Field("textoJoystickFijo", &UI_AjustesControles::textoJoystickFijo)
      .Field("etiquetas", &UI_AjustesControles::etiquetas)
      .Field("clavesEtiquetas", &UI_AjustesControles::clavesEtiquetas)
      .Operation("Cargar", &UI_AjustesControles::Cargar)
      .Operation("AbrirPanel", &UI_AjustesControles::AbrirPanel)
      .Operation("CerrarPanel", &UI_AjustesControles::CerrarPanel)
      .Operation("SubirSensibilidadX", &UI_AjustesControles::SubirSensibilidadX)
      .Operation("BajarSensibilidadX", &UI_AjustesControles::BajarSensibilidadX)
      .Operation("SubirSensibilidadY", &UI_AjustesControles::SubirSensibilidadY)
      .Operation("BajarSensibilidadY", &UI_AjustesControles::BajarSensibilidadY)
      .Operation("AlternarInvertirY", &UI_AjustesControles::AlternarInvertirY)
      .Operation("AlternarZurdo", &UI_AjustesControles::AlternarZurdo)
      .Operation("AlternarJoystickFijo", &UI_AjustesControles::AlternarJoystickFijo);
}
VG_REGISTER_COMPONENT(UI_AjustesControles);

namespace {

// Both limits are allowed; NaN and infinities are not.
bool Valida(float s) {
  return std::isfinite(s) && s >= UI_AjustesControles::sensibilidadMinima && s <= UI_AjustesControles::sensibilidadMaxima;
}

// Keeps four significant digits, so 0.123456 is written as 0.1235.
std::string Numero(float s) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.4g", s);
  return texto;
}

/// A stored sensitivity, or the default with an error line when the stored text is no sensitivity.
float LeerSensibilidad(const std::string& clave) {
  if (!engine::Settings::HasKey(clave)) return UI_AjustesControles::sensibilidadPredeterminada;
  const std::string texto = engine::Settings::GetString(clave);
  char* fin = nullptr;
  const float s = std::strtof(texto.c_str(), &fin);
  // strtof stops at the first character it cannot use, so text left over, as in "2x", is caught
  // through `fin`. Empty text needs its own test, because there `fin` already points at the
  // terminator.
  if (texto.empty() || *fin != '\0' || !Valida(s)) {
    engine::Log::Error("settings.json: '" + clave + "' = '" + texto + "' is not a look sensitivity from " +
                       Numero(UI_AjustesControles::sensibilidadMinima) + " to " +
                       Numero(UI_AjustesControles::sensibilidadMaxima) + "; using " +
                       Numero(UI_AjustesControles::sensibilidadPredeterminada));
    return UI_AjustesControles::sensibilidadPredeterminada;
  }
  return s;
}

bool LeerBandera(const std::string& clave) {
  if (!engine::Settings::HasKey(clave)) return false;
  const std::string texto = engine::Settings::GetString(clave);
  if (texto == "1" || texto == "true") return true;
  // Unknown text is logged and read as false, while a stored "0" or "false" passes silently.
  if (texto != "0" && texto != "false")
    engine::Log::Error("settings.json: '" + clave + "' = '" + texto + "' is neither true nor false; using false");
  return false;
}

void GuardarBandera(const std::string& clave, bool valor) { engine::Settings::SetString(clave, valor ? "true" : "false"); }

}  // namespace

void UI_AjustesControles::Start() {
  // The language comes before Cargar, which ends by showing yes and no texts taken from `textos_`.
  textos_.loadLanguage(engine::Settings::GetString("prefsLanguage", "es"));
  // Labels and keys are paired by index, and the shorter list ends the loop.
  for (size_t i = 0; i < etiquetas.size() && i < clavesEtiquetas.size(); ++i)
    if (engine::Text* t = etiquetas[i].Get()) t->SetText(textos_.GetLine(clavesEtiquetas[i]));
  Cargar();
}

// Moves a sensitivity by `sentido` steps, first snapping it to the nearest whole step. With a step
// of 0.1, for example, 0.27 rounds to 3 steps and one up makes 4, giving 0.4 if the limits allow
// it.
float UI_AjustesControles::Paso(float valor, int sentido) {
  // Whole steps, so going up and down again comes back to the same number.
  const float pasos = std::round(valor / pasoSensibilidad) + sentido;
  // Past either limit the value stays on it, so the result always passes Valida in the setters.
  return std::clamp(pasos * pasoSensibilidad, sensibilidadMinima, sensibilidadMaxima);
}

void UI_AjustesControles::AbrirPanel() {
  if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  MostrarValores();
}

void UI_AjustesControles::CerrarPanel() {
  if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

// A sensitivity one and a half times the default shows as "150 %", rounded to a whole number.
void UI_AjustesControles::MostrarValores() {
  auto siNo = [this](bool v) { return textos_.GetLine(v ? "jg-ajustes-si" : "jg-ajustes-no"); };
  // Shown as a percentage of the usual sensitivity, which reads better than degrees per unit.
  auto porcentaje = [](float s) { return std::to_string(static_cast<int>(std::lround(s / sensibilidadPredeterminada * 100))) + " %"; };
  if (engine::Text* t = textoSensibilidadX.Get()) t->SetText(porcentaje(sensibilidadX));
  if (engine::Text* t = textoSensibilidadY.Get()) t->SetText(porcentaje(sensibilidadY));
  if (engine::Text* t = textoInvertirY.Get()) t->SetText(siNo(invertirY));
  if (engine::Text* t = textoZurdo.Get()) t->SetText(siNo(zurdo));
  if (engine::Text* t = textoJoystickFijo.Get()) t->SetText(siNo(joystickFijo));
}

// Missing or unreadable entries take their defaults in memory only. Nothing is written back, so a
// bad entry is reported again on the next load.
void UI_AjustesControles::Cargar() {
  sensibilidadX = LeerSensibilidad(claveSensibilidadX);
  sensibilidadY = LeerSensibilidad(claveSensibilidadY);
  invertirY = LeerBandera(claveInvertirY);
  zurdo = LeerBandera(claveZurdo);
  joystickFijo = LeerBandera(claveJoystickFijo);
  Aplicar();
}

void UI_AjustesControles::AsignarSensibilidadX(float valor) {
  // A refused value changes nothing: the field, the stored text and the controls keep the previous
  // one.
  if (!Valida(valor)) return;
  sensibilidadX = valor;
  // The stored text is rounded by Numero while the field keeps the full value, so the two can
  // differ slightly after the next load.
  engine::Settings::SetString(claveSensibilidadX, Numero(valor));
  Aplicar();
}

void UI_AjustesControles::AsignarSensibilidadY(float valor) {
  if (!Valida(valor)) return;
  sensibilidadY = valor;
  engine::Settings::SetString(claveSensibilidadY, Numero(valor));
  Aplicar();
}

void UI_AjustesControles::AsignarInvertirY(bool valor) {
  invertirY = valor;
  GuardarBandera(claveInvertirY, valor);
  Aplicar();
}

void UI_AjustesControles::AsignarZurdo(bool valor) {
  zurdo = valor;
  GuardarBandera(claveZurdo, valor);
  Aplicar();
}

void UI_AjustesControles::AsignarJoystickFijo(bool valor) {
  joystickFijo = valor;
  GuardarBandera(claveJoystickFijo, valor);
  Aplicar();
}

void UI_AjustesControles::Aplicar() {
  // Each target is optional; a missing panel or joystick is skipped and the rest still applies.
  if (UI_PanelMirar* p = panelMirar.Get()) {
    p->sensibilidadX = sensibilidadX;
    p->sensibilidadY = sensibilidadY;
    p->invertirY = invertirY;
  }
  if (UI_Joystick* j = joystick.Get()) j->AsignarFijo(joystickFijo);
  // Aplicar runs after every change of any setting, so the layout is flipped only when the wanted
  // side differs from the current one; a needless second flip would turn it back.
  if (zurdo != espejado_) Espejar();
  MostrarValores();
}

void UI_AjustesControles::Espejar() {
  // Changes even when there is no layout to turn, so the flag still follows `zurdo` and later
  // calls find nothing to do.
  espejado_ = !espejado_;
  engine::GameObject* raiz = disposicion.Get();
  if (!raiz) return;
  // Every widget swaps sides within its parent, so the whole layout turns over the screen's
  // vertical centre line; centred widgets stay where they are.
  std::function<void(engine::Transform&)> espejar = [&](engine::Transform& t) {
    for (engine::Transform* hijo : t.children()) {
      // An exempt object is skipped together with everything below it.
      if (std::any_of(sinEspejar.begin(), sinEspejar.end(), [&](auto& r) { return r.Get() == hijo->gameObject(); })) continue;
      if (auto* rt = hijo->gameObject()->GetComponent<engine::RectTransform>()) {
        // Both anchors are read before either is written, since each new one comes from the
        // opposite old one. Anchors from 0 to 0.3 become 0.7 to 1, a pivot of 0.2 becomes 0.8, and
        // an offset of 40 becomes -40.
        const float minX = rt->anchorMin.x, maxX = rt->anchorMax.x;
        rt->anchorMin.x = 1 - maxX;
        rt->anchorMax.x = 1 - minX;
        rt->pivot.x = 1 - rt->pivot.x;
        const engine::Vec2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({-p.x, p.y});
      }
      // Goes down even through a child without a RectTransform, so widgets grouped under a plain
      // object are mirrored too.
      espejar(*hijo);
    }
  };
  // Only descendants are turned; the root keeps its own anchors and position.
  espejar(raiz->transform());
  // The stick's resting place moved with its area; it is read again from the mirrored layout.
  if (UI_Joystick* j = joystick.Get()) j->Start();
}
