/*
 * Turns the "render" block of a scene's settings into plain values for the renderer. Read starts
 * from the struct's defaults and passes each member through ReadSetting, which leaves the value
 * alone when the key is absent or cannot be read. Only then are the fog switch and the mode name
 * joined into one number.
 */
#include "platform/render/SceneRenderSettings.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderLog.h"

namespace engine {
namespace {

template <class T>
void ReadSetting(const Json& block, const char* key, T& out, const std::string& where) {
  auto it = block.find(key);
  if (it == block.end()) return;
  try {
    // Decoded into a copy, so a reader that throws halfway cannot leave `out` partly changed.
    T value = out;
    FieldCodec<T>::Read(value, *it, NullContext::Instance());
    out = value;
  } catch (const std::exception& e) {
    LogRenderErrorOnce("Renderer: scene '" + where + "', settings.render." + key + ": " + e.what());
  }
}

}  // namespace

SceneRenderSettings SceneRenderSettings::Read(const Scene* scene) {
  SceneRenderSettings s;
  if (!scene || !scene->settings().is_object()) return s;
  auto it = scene->settings().find("render");
  if (it == scene->settings().end() || !it->is_object()) return s;
  const Json& r = *it;
  const std::string& where = scene->name();
  Color ambient(s.ambient.r, s.ambient.g, s.ambient.b);
  ReadSetting(r, "ambientColor", ambient, where);
  s.ambient = Vec3(ambient.r, ambient.g, ambient.b);
  bool fog = false;
  // "fog" is true/false, or the fog's colour (which turns it on).
  if (auto f = r.find("fog"); f != r.end() && (f->is_array() || f->is_string())) {
    Color c;
    ReadSetting(r, "fog", c, where);
    s.fogColor = Vec3(c.r, c.g, c.b);
    fog = true;
  } else {
    ReadSetting(r, "fog", fog, where);
  }
  std::string mode = "Linear";
  ReadSetting(r, "fogMode", mode, where);
  // Starts from the colour "fog" may have set, so an explicit "fogColor" wins and an absent one
  // changes nothing.
  Color fogColor(s.fogColor.r, s.fogColor.g, s.fogColor.b);
  ReadSetting(r, "fogColor", fogColor, where);
  s.fogColor = Vec3(fogColor.r, fogColor.g, fogColor.b);
  ReadSetting(r, "fogStart", s.fogStart, where);
  ReadSetting(r, "fogEnd", s.fogEnd, where);
  ReadSetting(r, "fogDensity", s.fogDensity, where);
  // With fog off fogMode stays 0 and the mode name is not looked at, so even an unknown one is not
  // logged.
  if (fog) {
    if (mode == "Linear") s.fogMode = 1;
    else if (mode == "Exponential") s.fogMode = 2;
    else if (mode == "ExponentialSquared") s.fogMode = 3;
    else {
      LogRenderErrorOnce("Renderer: scene '" + where + "', settings.render.fogMode: unknown mode '" + mode +
                         "' (Linear, Exponential, ExponentialSquared); linear is used");
      s.fogMode = 1;
    }
  }
  return s;
}

}  // namespace engine
