/*
 * Pushes the values shared by one camera view to a shader program, once per view id, so later
 * draws of that view with the same shader skip the work.
 */
#include "platform/render/ViewUniforms.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/LightPicker.h"
#include "platform/render/SceneRenderSettings.h"
#include "platform/render/Shader.h"

namespace engine {

void ViewUniforms::Apply(Shader& sh) const {
  if (!sh.TakeView(id)) return;
  sh.SetMat4("vg_View", view);
  sh.SetMat4("vg_Projection", projection);
  sh.SetMat4("vg_ViewProjection", projection * view);
  sh.SetVec3("vg_CameraPosition", eye);
  // Both settings and lights must be set by now; neither is tested for null.
  const SceneRenderSettings& s = *settings;
  sh.SetVec3("vg_Ambient", s.ambient);
  sh.SetInt("vg_LightCount", lights->count);
  // With no lights the arrays are left alone, so a shader must read no further than vg_LightCount.
  if (lights->count > 0) {
    sh.SetVec4Array("vg_LightPosition", lights->position, lights->count);
    sh.SetVec4Array("vg_LightDirection", lights->direction, lights->count);
    sh.SetVec4Array("vg_LightColor", lights->color, lights->count);
  }
  sh.SetVec4("vg_FogColor", Vec4(s.fogColor, 1.0f));
  sh.SetVec4("vg_FogParams", Vec4(static_cast<float>(s.fogMode), s.fogStart, s.fogEnd, s.fogDensity));
  // At 40 seconds this sends 40, 2, sin(40) and the frame's delta.
  sh.SetVec4("vg_Time", Vec4(static_cast<float>(Time::time()), static_cast<float>(Time::time() / 20.0),
                             std::sin(static_cast<float>(Time::time())), Time::deltaTime()));
}

}  // namespace engine
