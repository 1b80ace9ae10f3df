/*
 * Draws the active scene once per frame and shows the result in the window. RenderFrame refreshes
 * settings, lights and batches, then RenderCamera handles one camera at a time: CollectDraws fills
 * the shared opaque and transparent lists and DrawList sends them to the device. Cameras without a
 * target of their own draw into screen_, the overlays follow there, and Present copies it to the
 * window later in the frame. The lists, the picked lights and stats_ are shared state, so views
 * cannot overlap. Frame drawing depends on active_, which the constructor sets only once a window
 * and device are there.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectChain.h"
#include "platform/render/Frustum.h"
#include "platform/render/Gpu.h"
#include "platform/render/LightPicker.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/OcclusionCulling.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlinePass.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/StaticBatches.h"
#include "platform/render/Texture.h"
#include "platform/render/ViewUniforms.h"
#include "platform/render/Window.h"

namespace engine {

// The header repeats the number so that it need not include LightPicker; the build stops if the
// two drift apart.
static_assert(Renderer::kMaxLights == LightPicker::kMaxLights);

// One draw of one view. The pointers are borrowed from batches, renderers and transforms, so an
// item is good only for the view that collected it; CollectDraws empties the lists before filling
// them again.
struct Renderer::DrawItem {
  const Material* material;
  Mesh* mesh;
  Shader* shader;
  const Mat4* model;  // null for a batch, whose vertices are in world space
  float distance;
  const void* key;  // the batch or the renderer, for occlusion culling
  Bounds box;
  LightPicker* lights = nullptr;  // a batch's own; null: the view's
};

namespace {

const Mat4 kIdentity(1.0f);

// What a renderer whose model is missing draws: a box covered in the checker.
const Material& MissingModelMaterial() {
  static const Material m = [] {
    Material made;
    made.shader = "Unlit";
    made.SetTexture("_MainTex", Texture::Checker());
    return made;
  }();
  return m;
}

}  // namespace

Renderer::Renderer()
    : batches_(std::make_unique<StaticBatches>()),
      culling_(std::make_unique<OcclusionCulling>()),
      outlines_(std::make_unique<OutlinePass>()),
      effects_(std::make_unique<EffectChain>()),
      lights_(std::make_unique<LightPicker>()),
      settings_(std::make_unique<SceneRenderSettings>()) {
  Engine* engine = Engine::Current();
  // Leaving early keeps active_ false, which turns RenderFrame, Present and the captures into
  // calls that do nothing.
  if (!engine || engine->headless()) return;
  window_ = &engine->GetModule<Window>();
  if (!window_->isOpen()) {
    Window::Options options;
    // Only a value starting with '1' hides the window: "1" does, "0" and "true" do not.
    if (const char* hidden = std::getenv("VIGILIA_HIDDEN_WINDOW"); hidden && *hidden == '1') options.hidden = true;
    if (!window_->Open(options)) {
      Log::Error("Renderer: no window, nothing will be drawn");
      window_ = nullptr;
      return;
    }
  }
  if (!window_->renderDevice()) {
    // A window on a device without a drawing context: nothing to draw into.
    window_ = nullptr;
    return;
  }
  window_->MakeCurrent();
  device_ = window_->renderDevice();
  // Render textures reach the device through Gpu, so the screen buffer can be bound only after
  // this.
  Gpu::SetDevice(device_);
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
  active_ = true;
  EnsureScreen();
  // Asking for the module creates it; it calls Present after this module's late update has drawn
  // the frame.
  engine->GetModule<FramePresenter>();
}

Renderer::~Renderer() {
  // An id of 0 means the constructor left before registering. Unregistering comes first because
  // the callback uses culling_, which is destroyed below.
  if (gpuId_) Gpu::Unregister(gpuId_);
  batches_.reset();
  if (Gpu::Available()) {
    // Has to run before culling_ is reset, since it calls into it. The members holding device
    // objects are then dropped by hand while the device can still free them.
    ReleaseGpu();
    culling_.reset();
    effects_.reset();
    outlines_.reset();
    screen_.reset();
  }
}

Renderer* Renderer::Current() {
  Engine* e = Engine::Current();
  return e ? e->FindModule<Renderer>() : nullptr;
}

// Reached from the Gpu callback and from the destructor. Only the constructor sets active_ to
// true, so after this the renderer stays idle for the rest of its life.
void Renderer::ReleaseGpu() {
  culling_->ReleaseGpu();
  // The context is going: nothing more is drawn with it.
  active_ = false;
}

int Renderer::width() const { return active_ && screen_ ? screen_->width() : 0; }
int Renderer::height() const { return active_ && screen_ ? screen_->height() : 0; }

void Renderer::EnsureScreen() {
  // Called every frame so the buffer follows the window; Resize does nothing while the size is the
  // same. At least one pixel each way keeps the buffer valid when the window reports 0.
  int w = std::max(1, window_->width()), h = std::max(1, window_->height());
  if (!screen_) screen_ = std::make_shared<RenderTexture>(w, h);
  else screen_->Resize(w, h);
}

int Renderer::AddOverlayPass(int order, std::function<void(int, int)> draw) {
  overlays_.push_back({nextOverlayId_, order, std::move(draw)});
  // The stable sort keeps passes of equal order in the sequence they were added: ids 1, 2, 3 with
  // orders 10, 0, 10 draw as 2, 1, 3.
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
  device_->DrawFullScreenTriangle();
}

// RenderFrame zeroes stats_ at its start and publishes it at its end, so a draw counted between
// two frames is lost.
void Renderer::CountDraw(int triangles) {
  stats_.drawCalls++;
  stats_.triangles += triangles;
}

void Renderer::SetStaticBatching(bool on) {
  batching_ = on;
  if (!on) batches_->Clear();
}

void Renderer::SetOcclusionCulling(bool on) {
  occlusion_ = on;
  culling_->Clear();
}

void Renderer::OnSceneActivated(Scene& scene) {
  culling_->Clear();
  // Only a drawing renderer merges: headless, the batches would never be drawn.
  if (active_ && batching_) batches_->Build(scene);
  else batches_->Clear();
  // A new scene can sit at the old one's address with the same revision, which the comparison in
  // RenderFrame could not tell apart.
  settingsScene_ = nullptr;  // read again before the next frame
}

void Renderer::OnLateUpdate(float) { RenderFrame(); }

void Renderer::RenderFrame() {
  if (!active_) return;
  window_->MakeCurrent();
  EnsureScreen();
  stats_ = {};
  ++frame_;

  Engine* engine = Engine::Current();
  const Scene* scene = engine ? engine->scenes().activeScene() : nullptr;
  // The pointer catches a change of scene, the revision an edit to the settings of the same scene.
  if (scene != settingsScene_ || (scene && scene->settingsRevision() != settingsRevision_)) {
    *settings_ = SceneRenderSettings::Read(scene);
    settingsScene_ = scene;
    settingsRevision_ = scene ? scene->settingsRevision() : 0;
  }
  lights_->Collect();
  batches_->Refresh();

  std::vector<Camera*> cameras;
  for (Camera* c : Camera::All())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  // A higher depth draws later and so on top; cameras of equal depth keep their order in
  // Camera::All().
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  effects_->ForgetMissingCameras();

  // Picture buffers exist before anything draws, so a material showing one finds it even
  // when its camera draws later in the frame.
  for (Camera* c : cameras) c->target();

  device_->SetFrontFaceClockwise(true);  // the view mirrors z: counter-clockwise meshes arrive clockwise
  for (Camera* c : cameras) {
    stats_.cameras++;
    RenderCamera(*c);
  }

  // Overlays: the interface on top of every camera.
  for (auto& o : std::vector<Overlay>(overlays_)) {
    // The loop walks a copy of the list, so a pass may add or remove passes while drawing; the
    // change counts from the next frame. Buffer and state are set again for each pass because the
    // one before may have left its own.
    BindScreen();
    RenderState overlay;
    overlay.blend = BlendMode::Alpha;
    device_->SetState(overlay);
    // A pass that throws loses only its own drawing; the passes after it and the frame's
    // statistics still go through.
    try {
      o.draw(screen_->width(), screen_->height());
    } catch (const std::exception& e) {
      LogRenderErrorOnce(std::string("Renderer: an overlay pass failed: ") + e.what());
    }
  }
  last_ = stats_;
}

// Fills the two lists for one camera: first the merged batches, then the renderers that are in no
// batch. Things are dropped by layer, by view and for lack of a shader. The culled count is per
// camera, so a mesh outside the view of two cameras adds 2.
void Renderer::CollectDraws(const Camera& cam, const Frustum& frustum, const Vec3& eye) {
  opaque_.clear();
  transparent_.clear();
  for (const auto& b : batches_->batches()) {
    if (!b->mesh || !cam.DrawsLayer(b->layer)) continue;
    if (!frustum.IsVisible(b->bounds)) {
      stats_.culled++;
      continue;
    }
    Shader* shader = b->material().ResolvedShader();
    if (!shader) continue;
    // The combined set is stored in the batch and worked out again for each camera, so the pointer
    // put in the item below suits this view only.
    b->lights.Combine(*lights_, b->preparedLights, b->bounds.min, b->bounds.max);
    opaque_.push_back({&b->material(), b->mesh.get(), shader, nullptr, glm::length(b->bounds.centre() - eye), b.get(),
                       b->bounds, &b->lights});
  }
  for (MeshRenderer* r : MeshRenderer::All()) {
    // A batched renderer is already drawn as part of its batch and would otherwise appear twice.
    if (!r->isActiveAndEnabled() || r->IsBatched()) continue;
    GameObject* go = r->gameObject();
    if (!cam.DrawsLayer(go->layer())) continue;
    auto* filter = go->GetComponent<MeshFilter>();
    if (!filter) continue;
    const Material* material = &r->material();
    Mesh* mesh = filter->mesh().get();
    // A filter whose model is missing gets the checkered box; one that simply has no mesh is
    // skipped below.
    if (!mesh && filter->IsMeshMissing()) {
      mesh = Mesh::Find("box").get();
      material = &MissingModelMaterial();
    }
    if (!mesh || mesh->indices().empty()) continue;
    const Mat4& model = go->transform().localToWorldMatrix();
    // The frustum and the eye are in world space, so the mesh's local box is moved there before it
    // is tested and measured.
    const Bounds box = Bounds{mesh->boundsMin(), mesh->boundsMax()}.Transformed(model);
    if (!frustum.IsVisible(box)) {
      stats_.culled++;
      continue;
    }
    Shader* shader = material->ResolvedShader();
    if (!shader) continue;
    DrawItem item{material, mesh, shader, &model, glm::length(box.centre() - eye), r, box};
    (material->IsTransparent() ? transparent_ : opaque_).push_back(item);
  }
  // Grouping by shader saves program switches in DrawList; near to far within a group lets the
  // depth test reject covered pixels early. Comparing addresses only groups, the order of the
  // groups means nothing. With A at the lower address, A at 5, B at 1 and A at 2 become A 2, A 5,
  // B 1.
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.shader != b.shader) return a.shader < b.shader;
    return a.distance < b.distance;
  });
  // Blending needs what lies behind to be there already, so distance alone decides here, even if
  // shaders alternate.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

void Renderer::DrawList(const std::vector<DrawItem>& items, const ViewUniforms& uniforms) {
  Shader* current = nullptr;
  for (const DrawItem& it : items) {
    if (it.shader != current) {
      it.shader->Use();
      current = it.shader;
    }
    uniforms.Apply(*it.shader);
    if (it.lights) {
      // A merged piece's own lights, each of which reaches it; the view's set is no longer in
      // the program.
      lights_->Forget(*it.shader);
      // The mask has one bit for each light: a count of 3 gives binary 111, which is 7, and the
      // full 8 give 255.
      it.lights->ApplyTo(*it.shader, (1u << it.lights->count) - 1u);
    } else {
      // Only the lights that reach the thing: one out of range adds nothing to its pixels.
      lights_->ApplyTo(*it.shader, lights_->Reaching(it.box));
    }
    const Mat4& model = it.model ? *it.model : kIdentity;
    it.shader->SetMat4("vg_Model", model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
    // stretching x by 2 scales a normal's x by 0.5. Batch vertices are already in world space and
    // need no change.
    it.shader->SetMat4("vg_NormalMatrix", it.model ? glm::transpose(glm::inverse(model)) : kIdentity);
    it.material->Apply(*it.shader);
    device_->SetCulling(!it.material->twoSided);
    // The same key was given to ShouldDraw, which ties what is learnt from this draw to the same
    // thing. The pair encloses this one mesh only.
    if (occlusion_) culling_->BeginDraw(it.key);
    if (it.mesh->Draw()) CountDraw(static_cast<int>(it.mesh->triangleCount()));
    if (occlusion_) culling_->EndDraw();
  }
}

// Draws one camera from clear to effects. The order matters: opaque things lay down the depth that
// the hidden boxes and transparent things are tested against, and outlines come before the
// effects, which work on the finished picture.
void Renderer::RenderCamera(Camera& cam) {
  const Vec3 eye = cam.gameObject()->transform().position();
  // Must come before CollectDraws and DrawList, which both read the picked set from lights_.
  lights_->Pick(eye);
  stats_.lights = std::max(stats_.lights, lights_->count);
  std::shared_ptr<RenderTexture> target = cam.target();
  RenderTexture& finalTarget = target ? *target : *screen_;
  // The viewport is in fractions of the target: (0.5, 0, 0.5, 1) on 1920 by 1080 gives x 960, y 0,
  // width 960, height 1080. The minimum of one pixel keeps the aspect ratio below from dividing by
  // zero.
  Vec4 vpFrac = glm::clamp(cam.viewport, Vec4(0), Vec4(1));
  int vx = static_cast<int>(std::lround(vpFrac.x * finalTarget.width()));
  int vy = static_cast<int>(std::lround(vpFrac.y * finalTarget.height()));
  int vw = std::max(1, static_cast<int>(std::lround(vpFrac.z * finalTarget.width())));
  int vh = std::max(1, static_cast<int>(std::lround(vpFrac.w * finalTarget.height())));

  const bool hasEffects = EffectChain::HasEffects(cam);
  RenderTexture* drawTarget = &finalTarget;
  int dx = vx, dy = vy;
  // With effects the camera draws at the origin of a buffer of its viewport's size; vx and vy are
  // used again only when Run writes to the final target.
  if (hasEffects) {
    drawTarget = &effects_->DrawBuffer(cam, vw, vh);
    dx = dy = 0;
  }
  drawTarget->Bind();
  // Bind sets the viewport to the whole target, so the camera's own has to follow it.
  device_->SetViewport(dx, dy, vw, vh);
  // Clearing ignores the viewport but obeys the scissor, so this keeps it off the other cameras'
  // parts of the target. It also obeys the write masks, hence both are switched on first.
  device_->SetScissorTest(true);
  device_->SetScissorRect(dx, dy, vw, vh);
  device_->SetColorWrite(true);
  device_->SetDepthWrite(true);
  switch (cam.clearFlags) {
    case CameraClear::Color:
      device_->Clear(RenderDevice::kClearColor | RenderDevice::kClearDepth | RenderDevice::kClearStencil,
                     cam.backgroundColor.ToVec4());
      break;
    // Keeps the colour earlier cameras left, so this one draws over their picture.
    case CameraClear::DepthOnly:
      device_->Clear(RenderDevice::kClearDepth | RenderDevice::kClearStencil, Vec4(0));
      break;
    case CameraClear::Nothing:
      break;
  }
  device_->SetScissorTest(false);

  ViewUniforms uniforms;
  uniforms.view = cam.viewMatrix();
  uniforms.projection = cam.projectionMatrix(static_cast<float>(vw) / static_cast<float>(vh));
  uniforms.eye = eye;
  uniforms.settings = settings_.get();
  uniforms.lights = lights_.get();
  // Counts on across cameras and frames, giving each view its own id.
  uniforms.id = ++viewId_;
  const Frustum frustum(uniforms.projection * uniforms.view);
  CollectDraws(cam, frustum, eye);
  if (occlusion_) {
    culling_->BeginView(&cam, frame_);
    // Runs on what the frustum test left. If 40 items go in and 33 stay, occluded grows by 7.
    auto hidden = [&](const DrawItem& it) { return !culling_->ShouldDraw(it.key, it.box, eye, cam.nearClip); };
    const size_t before = opaque_.size() + transparent_.size();
    std::erase_if(opaque_, hidden);
    std::erase_if(transparent_, hidden);
    stats_.occluded += static_cast<int>(before - opaque_.size() - transparent_.size());
  }

  device_->SetDepthTest(true);
  device_->SetBlend(BlendMode::None);
  device_->SetDepthWrite(true);
  DrawList(opaque_, uniforms);
  if (occlusion_) {
    // Boxes of hidden things against the finished opaque depth: draws of their own, counted.
    const int tests = culling_->TestHidden(uniforms.projection * uniforms.view);
    stats_.occlusionTests += tests;
    // A box has six faces of two triangles each.
    for (int i = 0; i < tests; ++i) CountDraw(12);
  }
  device_->SetBlend(BlendMode::AlphaCoverage);
  // Transparent things are still hidden by opaque ones but write no depth, so they do not cut out
  // each other. Writing is switched on again for the passes that follow.
  device_->SetDepthWrite(false);
  DrawList(transparent_, uniforms);
  device_->SetDepthWrite(true);
  device_->SetBlend(BlendMode::None);
  if (occlusion_) culling_->EndView();

  outlines_->Draw(*this, cam, *drawTarget, glm::ivec4(dx, dy, vw, vh), uniforms);

  if (hasEffects) effects_->Run(*this, cam, finalTarget, vx, vy, vw, vh);
}

void Renderer::Blit(Shader& shader, TextureSource& source) {
  const int unit = 15;  // above anything a material binds
  device_->BindTexture(unit, source.deviceTexture());
  shader.SetInt("_MainTex", unit);
  // Texel size first, then the size in pixels: 256 by 128 gives (1/256, 1/128, 256, 128).
  shader.SetVec4("vg_TexelSize", Vec4(1.0f / source.width(), 1.0f / source.height(), static_cast<float>(source.width()),
                                      static_cast<float>(source.height())));
  DrawFullScreenTriangle();
  CountDraw(1);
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
  // Both sizes are passed because the window may have changed since EnsureScreen ran.
  device_->CopyColor(screen_->deviceTarget(), screen_->width(), screen_->height(), 0, window_->width(),
                     window_->height());
  device_->BindRenderTarget(0);
  window_->SwapBuffers();
}

// Present itself checks active_, so only a renderer that was never made needs catching here.
void FramePresenter::OnLateUpdate(float) {
  if (Renderer* r = Renderer::Current()) r->Present();
}

}  // namespace engine
