// The interface service: lays out the canvases, routes fingers to widgets and draws them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/DevicePointer.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class UiMesh;
class UiRenderer;
class Window;

/// One widget of the frame's drawing order (back to front).
struct UiNode {
  GameObject* object = nullptr;
  UiRect screenRect;
  UiPlacement placement;
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::vector<Graphic*> graphics;
};

/// Drawing order: canvases by ascending sort order (ties: scene order), inside a canvas parents
/// before children and earlier siblings before later ones; what draws later lies on top.
///
/// Fingers are routed against one layout a frame, made when the frame begins: the device's
/// fingers, which the window decodes and this module queues, are routed then, so they find
/// every widget the previous frame left. Fingers injected by scripts and tests (FingerDown,
/// FingerUp, Tap, PressAt) and the queries below lay out afresh first, since their caller may
/// have changed the widgets since; the picture lays out again when it is built, so it shows
/// what the frame's updates did.
///
/// Routing is PointerRouter's: a finger goes to the topmost enabled Graphic with raycastTarget
/// that covers it (Graphic::Covers), skipping subtrees of canvas groups with blocksRaycasts false, and from
/// there to its receiver. On a desktop the left mouse button is finger 0; a touch screen's
/// fingers get the numbers 1, 2...
class UiModule : public EngineModule {
 public:
  UiModule();
  ~UiModule() override;

  /// Pixels of the screen the canvases fill: the renderer's screen picture when it draws;
  /// headless runs use this value (1280x720 unless set).
  void SetScreenSize(const Vec2& pixels) { screenSize_ = pixels; }
  Vec2 screenSize() const { return screenSize_; }

  // ------------------------------------------------------------ fingers (scripts, tests, devices)
  /// A finger touches the screen at `screenPos` (pixels, origin bottom-left). Returns the
  /// object that received it, or null when it touched no widget (it then belongs to the 3D view).
  GameObject* FingerDown(int fingerId, const Vec2& screenPos);
  void FingerMove(int fingerId, const Vec2& screenPos);
  void FingerUp(int fingerId, const Vec2& screenPos);
  /// Lifts a finger where it last was.
  void FingerUp(int fingerId);
  /// Down and up at the centre of `widget`'s rectangle, through the normal routing (a widget on
  /// top of it gets the tap instead). Returns the receiver, or null when nothing took it.
  GameObject* Tap(GameObject* widget, int fingerId = kTapFinger);
  /// A finger down at the centre of `widget` that stays until FingerUp(fingerId).
  GameObject* PressAt(GameObject* widget, int fingerId);
  static constexpr int kTapFinger = 1000;

  bool IsFingerDown(int fingerId) const { return router_.IsDown(fingerId); }
  /// The object a held finger belongs to (null when it touched no widget or is not down).
  GameObject* FingerReceiver(int fingerId) const;
  std::vector<int> heldFingers() const;
  /// Drops every finger without delivering anything.
  void CancelAllFingers();
  /// Lifts every finger, delivering each OnPointerUp (the window lost focus).
  void ReleaseAllFingers();
  bool mouseAsFinger = true;

  // ------------------------------------------------------------ layout and queries
  /// Recomputes every widget's rectangle and the drawing order for the current screen size.
  void UpdateLayout();
  const std::vector<UiNode>& nodes() const { return nodes_; }
  /// The widget object that would take a finger at `screenPos`, before receiver lookup.
  GameObject* Raycast(const Vec2& screenPos);
  /// The object a finger at `screenPos` would be delivered to.
  GameObject* ReceiverAt(const Vec2& screenPos);
  /// A widget's screen rectangle (after a fresh layout), or nothing when it is not on a canvas.
  std::optional<UiRect> ScreenRectOf(GameObject* widget);

  // ------------------------------------------------------------ drawing
  /// The frame's triangles (fresh layout).
  void BuildMesh(UiMesh& mesh);
  /// Draws every canvas into the bound framebuffer of `size` pixels with the current GL
  /// context (the renderer's overlay pass calls this after the 3D picture).
  void Render(const Vec2& framebufferSize);
  /// Draw calls and triangles of the last Render.
  int lastDrawCalls() const { return lastDrawCalls_; }
  size_t lastTriangles() const { return lastTriangles_; }

  // ------------------------------------------------------------ EngineModule
  void OnFrameBegin(float dt) override;
  int Priority() const override { return 50; }  // after the window has read the device

 private:
  struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
  };
  void Visit(GameObject* o, const UiRect& parentLocal, const UiPlacement& parentPlacement, GroupState gs);
  /// The topmost widget taking touches at `p` in the current layout.
  GameObject* HitTest(const Vec2& p) const;
  void RefreshScreenSize();
  void ConnectServices();
  void QueueDevicePointer(const DevicePointer& p);
  void RouteDevicePointers();
  static constexpr size_t kMaxPendingPointers = 1024;

  Vec2 screenSize_{1280, 720};
  std::vector<UiNode> nodes_;
  std::vector<DevicePointer> pendingPointers_;
  PointerRouter router_;
  std::unique_ptr<UiRenderer> renderer_;
  Window* window_ = nullptr;
  int windowHandler_ = 0;
  int overlay_ = 0;
  int lastDrawCalls_ = 0;
  size_t lastTriangles_ = 0;
};

}  // namespace engine
