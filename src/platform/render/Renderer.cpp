#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/PictureEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Window.h"

namespace engine {

struct Renderer::FrameSettings {
  Vec3 ambient{0.2f, 0.2f, 0.22f};
  int fogMode = 0;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
  Vec3 fogColor{0.5f, 0.5f, 0.5f};
  float fogStart = 0, fogEnd = 50, fogDensity = 0.05f;
  std::vector<Light*> candidates;  // every shown light; each camera picks the ones that matter
  int lightCount = 0;
  Vec4 lightPosition[kMaxLights];
  Vec4 lightDirection[kMaxLights];
  Vec4 lightColor[kMaxLights];
};

struct Renderer::CameraBuffers {
  std::shared_ptr<RenderTexture> draw, ping;
};

struct Renderer::DrawItem {
  MeshRenderer* renderer;
  Mesh* mesh;
  Shader* shader;
  Mat4 model;
  float distance;
};

namespace {

// The edge search looks this many pixels out at most; a wider rim is drawn this wide.
constexpr float kMaxOutlineWidth = 16.0f;

std::set<std::string>& LoggedOnce() {
  static std::set<std::string> s;
  return s;
}
void LogOnce(const std::string& line) {
  if (LoggedOnce().insert(line).second) Log::Error(line);
}

struct NoRefs : ReadContext {
  GameObject* ResolveObject(const std::string&) override { return nullptr; }
};

template <class T>
void ReadSetting(const Json& block, const char* key, T& out, const std::string& where) {
  auto it = block.find(key);
  if (it == block.end()) return;
  try {
    NoRefs ctx;
    T value = out;
    FieldCodec<T>::Read(value, *it, ctx);
    out = value;
  } catch (const std::exception& e) {
    LogOnce("Renderer: scene '" + where + "', settings.render." + key + ": " + e.what());
  }
}

Shader* ShaderFor(const std::string& name) {
  auto s = Shader::Find(name);
  if (!s || !s->Compile()) s = Shader::Error();
  return s->Compile() ? s.get() : nullptr;
}

// Sphere against the six planes of a view-projection matrix.
bool SphereVisible(const Mat4& vp, const Vec3& c, float r) {
  Vec4 rows[4] = {glm::row(vp, 0), glm::row(vp, 1), glm::row(vp, 2), glm::row(vp, 3)};
  Vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (const Vec4& p : planes) {
    float len = glm::length(Vec3(p));
    if (len <= 0) continue;
    if ((glm::dot(Vec3(p), c) + p.w) / len < -r) return false;
  }
  return true;
}

}  // namespace

Renderer::Renderer() {
  Engine* engine = Engine::Current();
  if (!engine || engine->headless()) return;
  window_ = &engine->GetModule<Window>();
  if (!window_->isOpen()) {
    Window::Options options;
    if (const char* hidden = std::getenv("VIGILIA_HIDDEN_WINDOW"); hidden && *hidden == '1') options.hidden = true;
    if (!window_->Open(options)) {
      Log::Error("Renderer: no window, nothing will be drawn");
      window_ = nullptr;
      return;
    }
  }
  window_->MakeCurrent();
  Gpu::SetAvailable(true);
  Gpu::SetGles(window_->isGles());
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
  active_ = true;
  EnsureScreen();
  engine->GetModule<FramePresenter>();
}

Renderer::~Renderer() {
  if (gpuId_) Gpu::Unregister(gpuId_);
  if (Gpu::Available()) {
    ReleaseGpu();
    cameraBuffers_.clear();
    screen_.reset();
    outlineMask_.reset();
  }
}

Renderer* Renderer::Current() {
  Engine* e = Engine::Current();
  return e ? e->FindModule<Renderer>() : nullptr;
}

void Renderer::ReleaseGpu() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  emptyVao_ = 0;
  // The context is going: nothing more is drawn with it.
  active_ = false;
}

int Renderer::width() const { return active_ && screen_ ? screen_->width() : 0; }
int Renderer::height() const { return active_ && screen_ ? screen_->height() : 0; }

void Renderer::EnsureScreen() {
  int w = std::max(1, window_->width()), h = std::max(1, window_->height());
  if (!screen_) screen_ = std::make_shared<RenderTexture>(w, h);
  else screen_->Resize(w, h);
}

int Renderer::AddOverlayPass(int order, std::function<void(int, int)> draw) {
  overlays_.push_back({nextOverlayId_, order, std::move(draw)});
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return nextOverlayId_++;
}

void Renderer::RemoveOverlayPass(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void Renderer::BindScreen() {
  if (active_ && screen_) screen_->Bind();
}

void Renderer::DrawFullScreenTriangle() {
  if (!active_) return;
  if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::CountDraw(int triangles) {
  stats_.drawCalls++;
  stats_.triangles += triangles;
}

void Renderer::ReadSettings(FrameSettings& s) {
  Engine* engine = Engine::Current();
  Scene* scene = engine ? engine->scenes().activeScene() : nullptr;
  if (scene && scene->settings().is_object()) {
    auto it = scene->settings().find("render");
    if (it != scene->settings().end() && it->is_object()) {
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
      Color fogColor(s.fogColor.r, s.fogColor.g, s.fogColor.b);
      ReadSetting(r, "fogColor", fogColor, where);
      s.fogColor = Vec3(fogColor.r, fogColor.g, fogColor.b);
      ReadSetting(r, "fogStart", s.fogStart, where);
      ReadSetting(r, "fogEnd", s.fogEnd, where);
      ReadSetting(r, "fogDensity", s.fogDensity, where);
      if (fog) {
        if (mode == "Linear") s.fogMode = 1;
        else if (mode == "Exponential") s.fogMode = 2;
        else if (mode == "ExponentialSquared") s.fogMode = 3;
        else {
          LogOnce("Renderer: scene '" + where + "', settings.render.fogMode: unknown mode '" + mode +
                  "' (Linear, Exponential, ExponentialSquared); linear is used");
          s.fogMode = 1;
        }
      }
    }
  }
  s.candidates.clear();
  for (Light* l : Light::All())
    if (l->isActiveAndEnabled() && l->intensity > 0) s.candidates.push_back(l);
}

void Renderer::PickLights(FrameSettings& s, const Vec3& eye) {
  // More lights than the shaders take: directional ones first, then those whose reach comes
  // nearest the camera. Ties keep scene order, so the choice does not flicker.
  std::vector<std::pair<float, Light*>> ranked;
  for (Light* l : s.candidates) {
    float score = -1.0f;
    if (l->type != LightType::Directional)
      score = std::max(0.0f, glm::length(l->gameObject()->transform().position() - eye) - l->range);
    ranked.push_back({score, l});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  s.lightCount = 0;
  for (auto& [score, l] : ranked) {
    if (s.lightCount >= kMaxLights) break;
    const Transform& t = l->gameObject()->transform();
    int i = s.lightCount++;
    float type = static_cast<float>(static_cast<int>(l->type));
    s.lightPosition[i] = Vec4(t.position(), type);
    float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
    s.lightDirection[i] = Vec4(glm::normalize(t.forward()), std::cos(half));
    s.lightColor[i] = Vec4(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                           std::max(l->range, 0.001f));
  }
}

void Renderer::SetSharedUniforms(Shader& sh, const FrameSettings& s, const Mat4& view, const Mat4& proj,
                                 const Vec3& eye) {
  if (sh.stamp == stamp_) return;
  sh.stamp = stamp_;
  sh.SetMat4("vg_View", view);
  sh.SetMat4("vg_Projection", proj);
  sh.SetMat4("vg_ViewProjection", proj * view);
  sh.SetVec3("vg_CameraPosition", eye);
  sh.SetVec3("vg_Ambient", s.ambient);
  sh.SetInt("vg_LightCount", s.lightCount);
  if (s.lightCount > 0) {
    if (int l = sh.Location("vg_LightPosition"); l >= 0) glUniform4fv(l, s.lightCount, &s.lightPosition[0].x);
    if (int l = sh.Location("vg_LightDirection"); l >= 0) glUniform4fv(l, s.lightCount, &s.lightDirection[0].x);
    if (int l = sh.Location("vg_LightColor"); l >= 0) glUniform4fv(l, s.lightCount, &s.lightColor[0].x);
  }
  sh.SetVec4("vg_FogColor", Vec4(s.fogColor, 1.0f));
  sh.SetVec4("vg_FogParams", Vec4(static_cast<float>(s.fogMode), s.fogStart, s.fogEnd, s.fogDensity));
  sh.SetVec4("vg_Time", Vec4(static_cast<float>(Time::time()), static_cast<float>(Time::time() / 20.0),
                             std::sin(static_cast<float>(Time::time())), Time::deltaTime()));
}

void Renderer::OnLateUpdate(float) { RenderFrame(); }

void Renderer::RenderFrame() {
  if (!active_) return;
  window_->MakeCurrent();
  EnsureScreen();
  stats_ = {};

  FrameSettings settings;
  ReadSettings(settings);

  std::vector<Camera*> cameras;
  for (Camera* c : Camera::All())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // Buffers of cameras that went away.
  std::erase_if(cameraBuffers_, [&](auto& kv) {
    return std::find(Camera::All().begin(), Camera::All().end(), kv.first) == Camera::All().end();
  });

  // Picture buffers exist before anything draws, so a material showing one finds it even
  // when its camera draws later in the frame.
  for (Camera* c : cameras) c->target();

  glFrontFace(GL_CW);  // the view mirrors z: counter-clockwise meshes arrive clockwise
  for (Camera* c : cameras) {
    stats_.cameras++;
    RenderCamera(*c, settings);
  }

  // Overlays: the interface on top of every camera.
  for (auto& o : std::vector<Overlay>(overlays_)) {
    BindScreen();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    try {
      o.draw(screen_->width(), screen_->height());
    } catch (const std::exception& e) {
      LogOnce(std::string("Renderer: an overlay pass failed: ") + e.what());
    }
  }
  glBindVertexArray(0);
  last_ = stats_;
}

void Renderer::RenderCamera(Camera& cam, const FrameSettings& frame) {
  ++stamp_;
  const Vec3 eye = cam.gameObject()->transform().position();
  FrameSettings settings = frame;
  PickLights(settings, eye);
  stats_.lights = std::max(stats_.lights, settings.lightCount);
  std::shared_ptr<RenderTexture> target = cam.target();
  RenderTexture& finalTarget = target ? *target : *screen_;
  Vec4 vpFrac = glm::clamp(cam.viewport, Vec4(0), Vec4(1));
  int vx = static_cast<int>(std::lround(vpFrac.x * finalTarget.width()));
  int vy = static_cast<int>(std::lround(vpFrac.y * finalTarget.height()));
  int vw = std::max(1, static_cast<int>(std::lround(vpFrac.z * finalTarget.width())));
  int vh = std::max(1, static_cast<int>(std::lround(vpFrac.w * finalTarget.height())));

  bool hasEffects = false;
  for (PictureEffect* e : cam.gameObject()->GetComponents<PictureEffect>()) hasEffects |= e->isActiveAndEnabled();

  RenderTexture* drawTarget = &finalTarget;
  int dx = vx, dy = vy;
  if (hasEffects) {
    auto& buffers = cameraBuffers_[&cam];
    if (!buffers) buffers = std::make_unique<CameraBuffers>();
    if (!buffers->draw) buffers->draw = std::make_shared<RenderTexture>(vw, vh);
    buffers->draw->Resize(vw, vh);
    drawTarget = buffers->draw.get();
    dx = dy = 0;
  }
  drawTarget->Bind();
  glViewport(dx, dy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(dx, dy, vw, vh);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  switch (cam.clearFlags) {
    case CameraClear::Color:
      glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, cam.backgroundColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  glDisable(GL_SCISSOR_TEST);

  const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
  const Mat4 view = cam.viewMatrix();
  const Mat4 proj = cam.projectionMatrix(aspect);
  const Mat4 viewProj = proj * view;

  std::vector<DrawItem> opaque, transparent;
  for (MeshRenderer* r : MeshRenderer::All()) {
    if (!r->isActiveAndEnabled()) continue;
    GameObject* go = r->gameObject();
    if (!cam.DrawsLayer(go->layer())) continue;
    auto* filter = go->GetComponent<MeshFilter>();
    if (!filter) continue;
    auto mesh = filter->mesh();
    if (!mesh || mesh->indices().empty()) continue;
    const Mat4& model = go->transform().localToWorldMatrix();
    Vec3 centre = Vec3(model * Vec4(mesh->boundsCenter(), 1.0f));
    float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    if (!SphereVisible(viewProj, centre, mesh->boundsRadius() * scale)) continue;
    Shader* shader = ShaderFor(r->material().shader);
    if (!shader) continue;
    DrawItem item{r, mesh.get(), shader, model, glm::length(centre - eye)};
    (r->material().IsTransparent() ? transparent : opaque).push_back(item);
  }
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.shader != b.shader) return a.shader < b.shader;
    return a.distance < b.distance;
  });
  std::sort(transparent.begin(), transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_STENCIL_TEST);
  Shader* current = nullptr;
  auto draw = [&](const DrawItem& it) {
    if (it.shader != current) {
      it.shader->Use();
      current = it.shader;
    }
    SetSharedUniforms(*it.shader, settings, view, proj, eye);
    it.shader->SetMat4("vg_Model", it.model);
    it.shader->SetMat4("vg_NormalMatrix", glm::transpose(glm::inverse(it.model)));
    const Material& m = it.renderer->material();
    m.Apply(*it.shader);
    if (m.twoSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    if (it.mesh->Draw()) {
      stats_.drawCalls++;
      stats_.triangles += static_cast<int>(it.mesh->triangleCount());
    }
  };
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const DrawItem& it : opaque) draw(it);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem& it : transparent) draw(it);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  DrawOutlines(cam, *drawTarget, glm::ivec4(dx, dy, vw, vh), settings, view, proj, eye);

  if (hasEffects) RunEffects(cam, *drawTarget, &finalTarget, vx, vy, vw, vh);
}

void Renderer::DrawOutlines(Camera& cam, RenderTexture& target, const glm::ivec4& vp, const FrameSettings& settings,
                            const Mat4& view, const Mat4& proj, const Vec3& eye) {
  struct Item {
    Outline* outline;
    MeshRenderer* renderer;
    Mesh* mesh;
  };
  std::vector<Item> items;
  const Mat4 viewProj = proj * view;
  // Pixels the outlines can touch: the screen boxes of the outlined meshes, widened by the rim.
  // The mask and the edge search, the costly part on a software rasteriser, stay inside it.
  int x0 = vp.x + vp.z, y0 = vp.y + vp.w, x1 = vp.x, y1 = vp.y;
  for (Outline* o : Outline::All()) {
    // Written so that a width that is not a number is skipped too.
    if (!o->isActiveAndEnabled() || !(o->width > 0) || !(o->color.a > 0)) continue;
    for (MeshRenderer* r : o->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
      if (!r->isActiveAndEnabled() || !cam.DrawsLayer(r->gameObject()->layer())) continue;
      auto* f = r->gameObject()->GetComponent<MeshFilter>();
      auto mesh = f ? f->mesh() : nullptr;
      if (!mesh) continue;
      const Mat4 mvp = viewProj * r->gameObject()->transform().localToWorldMatrix();
      Vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
      Vec2 smin(1e9f), smax(-1e9f);
      bool behind = false;
      for (int c = 0; c < 8; ++c) {
        Vec4 p = mvp * Vec4(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z, 1.0f);
        if (p.w <= 1e-4f) {
          behind = true;
          break;
        }
        Vec2 ndc = Vec2(p) / p.w;
        if (!std::isfinite(ndc.x) || !std::isfinite(ndc.y)) {
          behind = true;  // no box to trust: the whole viewport
          break;
        }
        // Beyond the screen's edges the exact place does not matter, and it stays in int range.
        ndc = glm::clamp(ndc, Vec2(-2.0f), Vec2(2.0f));
        smin = glm::min(smin, ndc);
        smax = glm::max(smax, ndc);
      }
      if (!behind && (smax.x < -1 || smax.y < -1 || smin.x > 1 || smin.y > 1)) continue;  // off screen
      int pad = static_cast<int>(std::ceil(std::min(o->width, kMaxOutlineWidth))) + 2;
      if (behind) {
        x0 = vp.x, y0 = vp.y, x1 = vp.x + vp.z, y1 = vp.y + vp.w;
      } else {
        x0 = std::min(x0, vp.x + static_cast<int>((smin.x * 0.5f + 0.5f) * vp.z) - pad);
        y0 = std::min(y0, vp.y + static_cast<int>((smin.y * 0.5f + 0.5f) * vp.w) - pad);
        x1 = std::max(x1, vp.x + static_cast<int>((smax.x * 0.5f + 0.5f) * vp.z) + pad);
        y1 = std::max(y1, vp.y + static_cast<int>((smax.y * 0.5f + 0.5f) * vp.w) + pad);
      }
      items.push_back({o, r, mesh.get()});
    }
  }
  x0 = std::max(x0, vp.x);
  y0 = std::max(y0, vp.y);
  x1 = std::min(x1, vp.x + vp.z);
  y1 = std::min(y1, vp.y + vp.w);
  if (items.empty() || x1 <= x0 || y1 <= y0) return;
  Shader* maskShader = ShaderFor("Hidden/OutlineMask");
  Shader* edgeShader = ShaderFor("Hidden/Outline");
  if (!maskShader || !edgeShader) return;

  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, x1 - x0, y1 - y0);
  // 1. The outlined shapes, each in its colour, into a mask of the same size. The camera's
  // depth comes along so that outlines that are not seen through walls can be hidden.
  // One mask serves every camera. It only grows: sized to each target in turn, it was made
  // again for every camera of another size, every frame.
  if (!outlineMask_) outlineMask_ = std::make_shared<RenderTexture>(target.width(), target.height());
  outlineMask_->Resize(std::max(outlineMask_->width(), target.width()), std::max(outlineMask_->height(), target.height()));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.glFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outlineMask_->glFramebuffer());
  glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  outlineMask_->Bind();
  glViewport(vp.x, vp.y, vp.z, vp.w);
  // The edge search reads up to the outline's width beyond the box: clear that far too, or
  // what an earlier frame or another camera left there shows as a stray rim.
  float reachWidth = 0;
  for (const Item& it : items) reachWidth = std::max(reachWidth, std::min(it.outline->width, kMaxOutlineWidth));
  const int reach = static_cast<int>(std::ceil(reachWidth)) + 1;
  const int cx0 = std::max(0, x0 - reach), cy0 = std::max(0, y0 - reach);
  const int cx1 = std::min(outlineMask_->width(), x1 + reach), cy1 = std::min(outlineMask_->height(), y1 + reach);
  glScissor(cx0, cy0, cx1 - cx0, cy1 - cy0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(x0, y0, x1 - x0, y1 - y0);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  maskShader->Use();
  SetSharedUniforms(*maskShader, settings, view, proj, eye);
  float widest = 0;
  for (const Item& it : items) {
    if (it.outline->throughWalls) glDisable(GL_DEPTH_TEST);
    else glEnable(GL_DEPTH_TEST);
    widest = std::max(widest, std::min(it.outline->width, kMaxOutlineWidth));
    maskShader->SetMat4("vg_Model", it.renderer->gameObject()->transform().localToWorldMatrix());
    maskShader->SetVec4("_OutlineColor", it.outline->color.ToVec4());
    if (it.mesh->Draw()) {
      stats_.drawCalls++;
      stats_.triangles += static_cast<int>(it.mesh->triangleCount());
    }
  }
  glDepthMask(GL_TRUE);

  // 2. Around the mask, over the camera's picture.
  target.Bind();
  glViewport(vp.x, vp.y, vp.z, vp.w);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  edgeShader->Use();
  edgeShader->SetFloat("_OutlineWidth", widest);
  // The mask's pixels are the target's (it may be larger); the triangle covers the viewport:
  // map one onto the other.
  const float mw = static_cast<float>(outlineMask_->width()), mh = static_cast<float>(outlineMask_->height());
  edgeShader->SetVec4("_MaskRect", Vec4(static_cast<float>(vp.x) / mw, static_cast<float>(vp.y) / mh,
                                        static_cast<float>(vp.z) / mw, static_cast<float>(vp.w) / mh));
  Blit(*edgeShader, *outlineMask_);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Blit(Shader& shader, TextureSource& source) {
  const int unit = 15;  // above anything a material binds
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, source.glTexture());
  shader.SetInt("_MainTex", unit);
  shader.SetVec4("vg_TexelSize", Vec4(1.0f / source.width(), 1.0f / source.height(), static_cast<float>(source.width()),
                                      static_cast<float>(source.height())));
  glActiveTexture(GL_TEXTURE0);
  DrawFullScreenTriangle();
  stats_.drawCalls++;
  stats_.triangles += 1;
}

void Renderer::RunEffects(Camera& cam, RenderTexture& source, RenderTexture* finalTarget, int vx, int vy, int vw,
                          int vh) {
  std::vector<PictureEffect*> effects;
  for (PictureEffect* e : cam.gameObject()->GetComponents<PictureEffect>())
    if (e->isActiveAndEnabled()) effects.push_back(e);
  auto& buffers = cameraBuffers_[&cam];
  RenderTexture* src = &source;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  for (size_t i = 0; i < effects.size(); ++i) {
    PictureEffect* e = effects[i];
    try {
      e->PrepareMaterial();
    } catch (const std::exception& ex) {
      LogOnce("Renderer: picture effect on '" + e->gameObject()->Path() + "' failed: " + ex.what());
    }
    bool last = i + 1 == effects.size();
    RenderTexture* dst;
    if (last) {
      dst = finalTarget;
      dst->Bind();
      glViewport(vx, vy, vw, vh);
    } else {
      RenderTexture* other = src == buffers->draw.get() ? nullptr : buffers->draw.get();
      if (!other) {
        if (!buffers->ping) buffers->ping = std::make_shared<RenderTexture>(vw, vh);
        buffers->ping->Resize(vw, vh);
        other = buffers->ping.get();
      }
      dst = other;
      dst->Bind();
    }
    Shader* shader = ShaderFor(e->material().shader);
    if (!shader) continue;
    shader->Use();
    ++stamp_;
    shader->stamp = 0;
    shader->SetVec4("vg_Time", Vec4(static_cast<float>(Time::time()), static_cast<float>(Time::time() / 20.0),
                                    std::sin(static_cast<float>(Time::time())), Time::deltaTime()));
    e->material().Apply(*shader);
    Blit(*shader, *src);
    src = dst;
  }
}

Image Renderer::CaptureScreen() {
  if (!active_ || !screen_) return {};
  window_->MakeCurrent();
  return screen_->ReadPixels();
}

bool Renderer::Screenshot(const std::string& path, std::string* error) {
  if (!active_) {
    std::string why = "no screenshot in a run without a renderer (" + path + ")";
    Log::Error("Renderer: " + why);
    if (error) *error = why;
    return false;
  }
  Image img = CaptureScreen();
  // The picture on screen is opaque whatever alpha the cameras left.
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  if (!img.SavePng(path)) {
    if (error) *error = "could not write " + path;
    return false;
  }
  return true;
}

void Renderer::Present() {
  if (!active_) return;
  window_->MakeCurrent();
  int w = screen_->width(), h = screen_->height();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->glFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, w, h, 0, 0, window_->width(), window_->height(), GL_COLOR_BUFFER_BIT,
                    w == window_->width() && h == window_->height() ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  window_->SwapBuffers();
}

void FramePresenter::OnLateUpdate(float) {
  if (Renderer* r = Renderer::Current()) r->Present();
}

}  // namespace engine
