/*
 * Slides a drawer between two local positions. Interaccionar only flips _abierto and plays the
 * sound; Update reads the flag each frame and eases the drawer towards the matching end, so a use
 * in mid-travel simply turns it round. Both ends derive from the position saved in Start.
 */
#include "game/interaction/IT_Cajon.h"

#include <algorithm>
#include <cmath>

#include "game/core/ES_EstadoEscena.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void IT_Cajon::Reflect(engine::TypeBuilder<IT_Cajon>& t) {
  t.Field("eje", &IT_Cajon::eje)
      .Field("recorrido", &IT_Cajon::recorrido)
      .Field("positivo", &IT_Cajon::positivo)
      .Field("_abierto", &IT_Cajon::_abierto)
      .Field("_posicionInicial", &IT_Cajon::_posicionInicial)
      .Field("posicion", &IT_Cajon::posicion)
      .Field("lang", &IT_Cajon::lang);
}
VG_REGISTER_COMPONENT(IT_Cajon);

void IT_Cajon::Start() {
  // Taken before any movement, since this is the closed place and the base of the open one.
  _posicionInicial = transform().localPosition();
  lang = engine::Settings::GetString("prefsLanguage", "es");
  if (lang == "es") Nombre = "Cajon";
  if (lang == "en") Nombre = "Drawer";
}

engine::Vec3 IT_Cajon::ObtenerPosicion() const {
  engine::Vec3 p = _posicionInicial;
  // The enum's values double as vector indices. With eje Y, recorrido 0.3 and a start of {1, 2,
  // 0}, the open place is {1, 2.3, 0}, or {1, 1.7, 0} when positivo is false.
  p[static_cast<int>(eje)] += positivo ? recorrido : -recorrido;
  return p;
}

void IT_Cajon::Interaccionar(Acciones accion, bool seSolto) {
  // Runs for every action, releases included, because it comes before the filter below.
  if (OJ_Posicion* p = posicion.Get()) p->Interaccionar();
  if (accion != Acciones::Recoger || seSolto) return;
  _abierto = !_abierto;
  ST_Audio* audio = ST_Audio::audio.Get();
  Sonidos* s = Sonidos::sonidos.Get();
  if (audio && s && s->cajon_abriendose) {
    ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
    audio->ReproducirAudioEnPosicion(s->cajon_abriendose, transform().position(), 0.6f, e ? e->audioGlobal : nullptr);
  }
}

engine::Vec3 IT_Cajon::Slerp(const engine::Vec3& a, const engine::Vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float la = glm::length(a), lb = glm::length(b);
  // A vector of almost no length has no direction to turn, so the blend is linear.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const engine::Vec3 da = a / la, db = b / lb;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  const float coseno = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
  const float angulo = std::acos(coseno);
  const float largo = la + (lb - la) * t;
  if (angulo < 1e-5f) return da * largo;
  // The direction turned by a share of the angle in the plane of the two.
  engine::Vec3 perpendicular = db - da * coseno;
  const float lp = glm::length(perpendicular);
  // Opposite vectors define no single plane to turn in, so this too falls back to the linear
  // blend.
  if (lp < 1e-6f) return a + (b - a) * t;
  perpendicular /= lp;
  const float giro = angulo * t;
  // For a = {1, 0, 0}, b = {0, 2, 0} and t = 0.5, the turn is 45 degrees and the length 1.5,
  // giving about {1.06, 1.06, 0}.
  return (da * std::cos(giro) + perpendicular * std::sin(giro)) * largo;
}

void IT_Cajon::Update() {
  const engine::Vec3 objetivo = _abierto ? ObtenerPosicion() : _posicionInicial;
  const engine::Vec3 actual = transform().localPosition();
  // At rest (well under a tenth of a millimetre away) the drawer is left as it is.
  if (glm::distance(actual, objetivo) < 1e-5f) return;
  // A 0.02 s frame gives a factor of 0.04, so each step covers about 4% of what is left and the
  // drawer slows as it nears the end.
  transform().SetLocalPosition(Slerp(actual, objetivo, _velocidad * engine::Time::deltaTime()));
}
