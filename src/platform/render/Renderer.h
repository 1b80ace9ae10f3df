// The 3D renderer: every frame, after LateUpdate, draws each enabled camera in depth order,
// runs the cameras' picture effects and outlines, then the overlay passes (the interface).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace engine {

class Camera;
class EffectChain;
class Frustum;
class LightPicker;
class MeshRenderer;
class OcclusionCulling;
class OutlinePass;
class RenderDevice;
class RenderTexture;
class Scene;
class Shader;
class StaticBatches;
class TextureSource;
class Window;
struct SceneRenderSettings;
struct ViewUniforms;

/// Created with Engine::GetModule<Renderer>(). In a headless engine it never touches GL (the
/// components still work: their fields can be set and read). Otherwise it uses the engine's
/// Window module, opening a default window when none is open yet.
///
/// Frame: OnLateUpdate (priority 100) draws cameras and overlays into the screen buffer; the
/// FramePresenter module (priority 1000) copies that buffer to the window and swaps, so
/// anything between the two (a screenshot, a late overlay) sees the finished picture.
class Renderer : public EngineModule {
 public:
  static constexpr int kMaxLights = 8;  // as many as LightPicker::kMaxLights

  Renderer();
  ~Renderer() override;

  /// The current engine's renderer, or null when none was made.
  static Renderer* Current();

  /// True when a GL context is there and frames are drawn.
  bool active() const { return active_; }
  /// Size of the screen picture in pixels (0 when not active).
  int width() const;
  int height() const;

  /// Draws everything (what OnLateUpdate does).
  void RenderFrame();
  /// Shows the finished picture in the window.
  void Present();

  // ------------------------------------------------------------ overlays (interface)
  /// `draw(width, height)` runs every frame after all cameras, lowest `order` first, with the
  /// screen buffer bound, the viewport covering it, depth test and culling off, and alpha
  /// blending (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) on. Do not bind framebuffer 0: call
  /// BindScreen() after drawing into a picture buffer of your own. Returns an id for removal.
  int AddOverlayPass(int order, std::function<void(int width, int height)> draw);
  void RemoveOverlayPass(int id);
  /// Binds the screen buffer and sets the viewport to all of it.
  void BindScreen();
  /// Draws one triangle covering the viewport (no vertex inputs: the vertex shader places it
  /// from gl_VertexID, as shaders/Hidden/Blit.vert does).
  void DrawFullScreenTriangle();
  /// Counts draws made outside the renderer (overlays) in the frame's statistics.
  void CountDraw(int triangles);

  // ------------------------------------------------------------ pictures
  /// The screen picture as it will be shown (top row first); empty when not active.
  Image CaptureScreen();
  /// Writes the screen picture to a PNG file; false (logged, and said in `error`) when
  /// headless or unwritable.
  bool Screenshot(const std::string& path, std::string* error = nullptr);

  struct Stats {
    /// Every draw of the frame: meshes and batches, outlines, effects and overlays.
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    /// Meshes and batches a camera left out because they lay outside its view.
    int culled = 0;
    /// Meshes and batches in a camera's view left out because nearer things hid them.
    int occluded = 0;
    /// Boxes drawn to learn whether hidden things have come out (also in drawCalls).
    int occlusionTests = 0;
    /// Most lights any camera lit with.
    int lights = 0;
  };
  /// What the last RenderFrame drew.
  const Stats& lastFrameStats() const { return last_; }

  /// Draws the full-screen triangle with `source` bound as _MainTex (unit 15) and its size in
  /// vg_TexelSize, through `shader`, which must be in use; counted as one draw.
  void Blit(Shader& shader, TextureSource& source);

  /// The merged batches of still meshes of the active scene.
  const StaticBatches& staticBatches() const { return *batches_; }
  /// Merging still meshes when a scene becomes active (on by default). Off forgets the batches
  /// at once; on takes effect with the next scene (benchmarks and tests compare the two).
  void SetStaticBatching(bool on);
  bool IsStaticBatching() const { return batching_; }
  /// Leaving out what nearer things hid in the frames before (on by default; see
  /// OcclusionCulling). Switching forgets what was learnt.
  void SetOcclusionCulling(bool on);
  bool IsOcclusionCulling() const { return occlusion_; }

  void OnLateUpdate(float dt) override;
  void OnSceneActivated(Scene& scene) override;
  int Priority() const override { return 100; }

 private:
  struct DrawItem;
  void RenderCamera(Camera& camera);
  void CollectDraws(const Camera& camera, const Frustum& frustum, const Vec3& eye);
  void DrawList(const std::vector<DrawItem>& items, const ViewUniforms& uniforms);
  void EnsureScreen();
  void ReleaseGpu();

  Window* window_ = nullptr;
  bool active_ = false;
  std::shared_ptr<RenderTexture> screen_;
  std::unique_ptr<StaticBatches> batches_;
  bool batching_ = true;
  std::unique_ptr<OcclusionCulling> culling_;
  bool occlusion_ = true;
  uint64_t frame_ = 0;
  std::unique_ptr<OutlinePass> outlines_;
  std::unique_ptr<EffectChain> effects_;
  std::unique_ptr<LightPicker> lights_;
  // The active scene's render settings, read again only when the scene or its settings change.
  std::unique_ptr<SceneRenderSettings> settings_;
  const Scene* settingsScene_ = nullptr;
  uint64_t settingsRevision_ = 0;
  std::vector<DrawItem> opaque_, transparent_;
  RenderDevice* device_ = nullptr;  // the window's, while active
  int gpuId_ = 0;
  uint64_t viewId_ = 0;
  Stats stats_, last_;
  struct Overlay {
    int id;
    int order;
    std::function<void(int, int)> draw;
  };
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 1;
};

/// Presents the renderer's picture at the very end of the frame's late hooks.
class FramePresenter : public EngineModule {
 public:
  void OnLateUpdate(float dt) override;
  int Priority() const override { return 1000; }
};

}  // namespace engine
