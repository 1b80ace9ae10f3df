/*
 * Turns the canvases into a flat list of nodes, back to front, that hit testing reads from the end
 * and drawing from the start. UpdateLayout rebuilds that list from the live objects, and the
 * router's hit test reads it as it stands, so a layout must come before a press is routed. Window
 * events are queued as they arrive and routed in OnFrameBegin; injected fingers are routed at
 * once. Rendering starts from the overlay pass, which sets the screen size, lays out again, builds
 * a mesh and hands it to the UiRenderer.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiRenderer.h"

namespace engine {

// The router calls back into HitTest, which uses nodes_ without a layout of its own. Services not
// ready yet are tried again by OnFrameBegin.
UiModule::UiModule() : router_([this](const Vec2& p) { return HitTest(p); }) { ConnectServices(); }

UiModule::~UiModule() {
  // The renderer's overlay list and the window's handlers hold this module; both services live
  // in the same engine and are only reachable while it runs.
  Engine* engine = Engine::Current();
  if (!engine) return;
  if (overlay_)
    if (Renderer* r = engine->FindModule<Renderer>()) r->RemoveOverlayPass(overlay_);
  // window_ is compared with the engine's current window before it is used, because the window may
  // already be gone.
  if (window_ && engine->FindModule<Window>() == window_) window_->RemovePointerHandler(windowHandler_);
}

// ---------------------------------------------------------------------------- layout

namespace {

/// The canvases on shown objects of the loaded scenes, in scene order (scene, object in creation
/// order, component), as a search of every object for canvases finds them. The scene holds
/// thousands of objects and only a few canvases, so the search starts from the canvases.
std::vector<Canvas*> CanvasesOfLoadedScenes(const SceneManager& scenes) {
  struct Found {
    Canvas* canvas;
    size_t scene, object, component;
  };
  const std::vector<Scene*> loaded = scenes.loadedScenes();
  std::vector<Found> found;
  for (Canvas* c : Canvas::All()) {
    GameObject* o = c->gameObject();
    if (!o || o->isTemplate() || o->IsBeingDestroyed() || !o->activeInHierarchy()) continue;
    const auto scene = std::find(loaded.begin(), loaded.end(), o->scene());
    if (scene == loaded.end()) continue;
    const std::vector<Component*>& components = o->Components();
    const auto component = std::find(components.begin(), components.end(), c);
    if (component == components.end()) continue;
    const auto& objects = (*scene)->objects();
    const auto object = std::find_if(objects.begin(), objects.end(), [o](const auto& p) { return p.get() == o; });
    if (object == objects.end()) continue;
    found.push_back({c, static_cast<size_t>(scene - loaded.begin()), static_cast<size_t>(object - objects.begin()),
                     static_cast<size_t>(component - components.begin())});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.scene, a.object, a.component) < std::tie(b.scene, b.object, b.component);
  });
  std::vector<Canvas*> out;
  out.reserve(found.size());
  for (const Found& f : found) out.push_back(f.canvas);
  return out;
}

}  // namespace

void UiModule::UpdateLayout() {
  nodes_.clear();
  Engine* engine = Engine::Current();
  if (!engine) return;
  std::vector<Canvas*> canvases;
  for (Canvas* c : CanvasesOfLoadedScenes(engine->scenes())) {
    if (!c->enabled()) continue;
    // A canvas below another enabled canvas is not a root: Visit reaches it as an ordinary child,
    // and its own sortOrder and scale factor are not used. Listing it here too would lay it out
    // and draw it twice.
    bool nested = false;
    for (Transform* t = c->transform().parent(); t && !nested; t = t->parent())
      if (Canvas* above = t->gameObject()->GetComponent<Canvas>(); above && above->enabled()) nested = true;
    if (!nested) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : canvases) {
    float s = c->ScaleFactorFor(screenSize_);
    // The root is measured in canvas units. With a 1280x720 screen and s = 2 it is 640x360, and
    // the placement's scale of 2 brings it back to the full screen.
    UiRect root{{0, 0}, screenSize_ / s};
    UiPlacement placement{{0, 0}, {s, s}};
    GameObject* o = c->gameObject();
    if (RectTransform* rt = o->GetComponent<RectTransform>()) rt->SetComputed(root, placement);
    // The canvas object is its own root: its rectangle is the screen whatever its fields say.
    GroupState gs;
    UiNode node;
    node.object = o;
    node.screenRect = placement.Apply(root);
    node.placement = placement;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->enabled()) gs = {gs.alpha * g->alpha, gs.blocks && g->blocksRaycasts};
    node.alpha = gs.alpha;
    node.blocksRaycasts = gs.blocks;
    for (Graphic* g : o->GetComponents<Graphic>()) node.graphics.push_back(g);
    nodes_.push_back(std::move(node));
    // The grid runs before the children are visited, so what it sets on them counts in this same
    // layout.
    if (GridLayout* grid = o->GetComponent<GridLayout>(); grid && grid->enabled()) grid->Arrange(root.size().x);
    for (Transform* child : o->transform().children()) Visit(child->gameObject(), root, placement, gs);
  }
}

void UiModule::Visit(GameObject* o, const UiRect& parentLocal, const UiPlacement& parentPlacement, GroupState gs) {
  // Returning here leaves out the whole subtree, so hidden widgets have no node and neither draw
  // nor take touches.
  if (!o->activeSelf() || o->isTemplate() || o->IsBeingDestroyed()) return;
  // Objects without a RectTransform pass the parent's rectangle and placement on unchanged.
  UiRect local = parentLocal;
  UiPlacement placement = parentPlacement;
  if (RectTransform* rt = o->GetComponent<RectTransform>()) {
    local = rt->LocalRect(parentLocal);
    const Vec3& ls = o->transform().localScale();
    // The pivot becomes the origin of the widget's own space, and scales multiply down the tree: a
    // parent at 2 and a localScale of 1.5 give 3.
    placement.offset = parentPlacement.Apply(rt->PivotInParent(parentLocal));
    placement.scale = parentPlacement.scale * Vec2(ls.x, ls.y);
    rt->SetComputed(local, placement);
  }
  // gs is this call's own copy, so a group affects this object and its subtree, not its siblings.
  // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 with ignoreParentGroups.
  for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups) gs = {g->alpha, g->blocksRaycasts};
    else gs = {gs.alpha * g->alpha, gs.blocks && g->blocksRaycasts};
  }
  UiNode node;
  node.object = o;
  node.screenRect = placement.Apply(local);
  node.placement = placement;
  node.alpha = gs.alpha;
  node.blocksRaycasts = gs.blocks;
  // Disabled graphics are listed too; hit testing and drawing check enabled themselves.
  for (Graphic* g : o->GetComponents<Graphic>()) node.graphics.push_back(g);
  nodes_.push_back(std::move(node));
  if (GridLayout* grid = o->GetComponent<GridLayout>(); grid && grid->enabled()) grid->Arrange(local.size().x);
  for (Transform* child : o->transform().children()) Visit(child->gameObject(), local, placement, gs);
}

GameObject* UiModule::HitTest(const Vec2& p) const {
  // Walking backwards meets the topmost widget first. Alpha is not tested, so a fully faded widget
  // still takes touches unless blocksRaycasts is false.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (!it->blocksRaycasts) continue;
    const UiDrawContext ctx{it->screenRect, it->placement, it->alpha};
    for (Graphic* g : it->graphics)
      if (g->enabled() && g->raycastTarget && g->Covers(p, ctx)) return it->object;
  }
  return nullptr;
}

GameObject* UiModule::Raycast(const Vec2& p) {
  UpdateLayout();
  return HitTest(p);
}

GameObject* UiModule::ReceiverAt(const Vec2& p) { return PointerRouter::ReceiverFor(Raycast(p)); }

std::optional<UiRect> UiModule::ScreenRectOf(GameObject* widget) {
  UpdateLayout();
  // The rectangle is the upright one; a UiImage's rotation is not included.
  for (const UiNode& n : nodes_)
    if (n.object == widget) return n.screenRect;
  return std::nullopt;
}

// ---------------------------------------------------------------------------- fingers

GameObject* UiModule::FingerDown(int fingerId, const Vec2& screenPos) {
  UpdateLayout();
  GameObject* r = router_.Down(fingerId, screenPos);
  router_.PublishTouches();
  return r;
}

void UiModule::FingerMove(int fingerId, const Vec2& screenPos) {
  router_.Move(fingerId, screenPos);
  router_.PublishTouches();
}

void UiModule::FingerUp(int fingerId, const Vec2& screenPos) {
  UpdateLayout();  // the release test of a button uses its current rectangle
  router_.Up(fingerId, screenPos);
  router_.PublishTouches();
}

void UiModule::FingerUp(int fingerId) {
  if (std::optional<Vec2> last = router_.PositionOf(fingerId)) FingerUp(fingerId, *last);
}

GameObject* UiModule::PressAt(GameObject* widget, int fingerId) {
  std::optional<UiRect> r = widget ? ScreenRectOf(widget) : std::nullopt;
  if (!r) {
    Log::Error("ui: cannot touch '" + (widget ? widget->Path() : std::string("(none)")) +
               "': it is not a shown widget on a canvas");
    return nullptr;
  }
  return FingerDown(fingerId, r->center());
}

GameObject* UiModule::Tap(GameObject* widget, int fingerId) {
  std::optional<UiRect> r = widget ? ScreenRectOf(widget) : std::nullopt;
  if (!r) {
    Log::Error("ui: cannot tap '" + (widget ? widget->Path() : std::string("(none)")) +
               "': it is not a shown widget on a canvas");
    return nullptr;
  }
  Vec2 c = r->center();
  // Handlers run by the press or the lift may destroy the receiver, so it is held in a Ref instead
  // of a bare pointer until both are done.
  Ref<GameObject> receiver(FingerDown(fingerId, c));
  FingerUp(fingerId, c);
  return receiver.Get();
}

GameObject* UiModule::FingerReceiver(int fingerId) const { return router_.Receiver(fingerId); }

std::vector<int> UiModule::heldFingers() const { return router_.held(); }

void UiModule::CancelAllFingers() {
  router_.CancelAll();
  router_.PublishTouches();
}

void UiModule::ReleaseAllFingers() {
  router_.LiftAll();
  router_.PublishTouches();
}

void UiModule::ConnectServices() {
  Engine* engine = Engine::Current();
  // Each service is connected once: window_ and overlay_ stay unset until it is ready, so calling
  // this every frame registers nothing twice.
  if (!engine || engine->headless()) return;
  if (!window_) {
    if (Window* w = engine->FindModule<Window>(); w && w->isOpen()) {
      window_ = w;
      windowHandler_ = w->AddPointerHandler([this](const DevicePointer& p) { QueueDevicePointer(p); });
    }
  }
  if (!overlay_) {
    if (Renderer* r = engine->FindModule<Renderer>(); r && r->active()) {
      overlay_ = r->AddOverlayPass(100, [this](int w, int h) { Render({static_cast<float>(w), static_cast<float>(h)}); });
      if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
      renderer_->SetDrawCounter([r](int triangles) { r->CountDraw(triangles); });
    }
  }
}

void UiModule::RefreshScreenSize() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  // The renderer's size wins over the window's. Sizes of zero are passed over, so the last usable
  // size stays.
  if (Renderer* r = engine->FindModule<Renderer>(); r && r->active() && r->width() > 0 && r->height() > 0)
    screenSize_ = {static_cast<float>(r->width()), static_cast<float>(r->height())};
  else if (window_ && window_->isOpen() && window_->width() > 0 && window_->height() > 0)
    screenSize_ = {static_cast<float>(window_->width()), static_cast<float>(window_->height())};
}

void UiModule::QueueDevicePointer(const DevicePointer& p) {
  // Held while the game is paused in the background; a finger's trail is dropped before its
  // presses and lifts if that ever piles up.
  if (pendingPointers_.size() >= kMaxPendingPointers)
    std::erase_if(pendingPointers_, [](const DevicePointer& q) { return q.kind == DevicePointer::Kind::Move; });
  // Dropping moves frees nothing when the queue holds just presses and lifts; then this event is
  // discarded and the queue stays at its limit.
  if (pendingPointers_.size() < kMaxPendingPointers) pendingPointers_.push_back(p);
}

void UiModule::RouteDevicePointers() {
  std::vector<DevicePointer> pending;
  // The queue is emptied before routing, so events queued by handlers meanwhile wait for the next
  // frame and do not disturb this loop.
  pending.swap(pendingPointers_);
  for (const DevicePointer& p : pending) {
    // LiftAll passes even with mouseAsFinger off, since it applies to every finger and not just to
    // finger 0.
    if (p.fingerId == 0 && !mouseAsFinger && p.kind != DevicePointer::Kind::LiftAll) continue;
    // Device positions are fractions of the screen: (0.5, 0.25) on 1280x720 becomes (640, 180).
    const Vec2 pos = p.position * screenSize_;
    switch (p.kind) {
      case DevicePointer::Kind::Down: router_.Down(p.fingerId, pos); break;
      case DevicePointer::Kind::Move: router_.Move(p.fingerId, pos); break;
      case DevicePointer::Kind::Up: router_.Up(p.fingerId, pos); break;
      case DevicePointer::Kind::LiftAll: router_.LiftAll(); break;
    }
  }
}

void UiModule::OnFrameBegin(float) {
  // Order matters: the connected services give the screen size, and both the layout and the
  // scaling of device positions use that size.
  ConnectServices();
  RefreshScreenSize();
  // The request is cleared as it is read, so sticks are reset once per request, before this
  // frame's device fingers reach them.
  if (FirstPersonInput& in = Input::firstPerson(); in.resetStick) {
    in.resetStick = false;
    if (Engine* engine = Engine::Current())
      for (MovementStick* stick : engine->scenes().FindObjectsOfType<MovementStick>(true)) stick->ResetStick();
  }
  // The frame's one layout for fingers: the device's, queued since the last frame, are routed
  // against it, and components read their rectangles from it during the frame.
  UpdateLayout();
  RouteDevicePointers();
  // Held fingers tick once per frame so a stick keeps feeding its value.
  router_.TickHeld();
  router_.PublishTouches();
}

// ---------------------------------------------------------------------------- drawing

void UiModule::BuildMesh(UiMesh& mesh) {
  UpdateLayout();
  mesh.Clear();
  UiMesh shapes;
  for (const UiNode& n : nodes_) {
    UiDrawContext ctx{n.screenRect, n.placement, n.alpha};
    if (n.alpha <= 0.0f || n.graphics.empty()) continue;
    std::vector<Shadow*> shadows;
    for (Shadow* sh : n.object->GetComponents<Shadow>())
      if (sh->enabled()) shadows.push_back(sh);
    if (shadows.empty()) {
      for (Graphic* g : n.graphics)
        if (g->enabled()) g->Populate(mesh, ctx);
      continue;
    }
    // Shadows are derived from the finished shapes but must lie beneath them, so the graphics go
    // to a scratch mesh first, the shadows into the real one, and the shapes are copied on top.
    // Copying through AddTriangle rebuilds the batches, whose first indices differ between the two
    // meshes.
    shapes.Clear();
    for (Graphic* g : n.graphics)
      if (g->enabled()) g->Populate(shapes, ctx);
    for (Shadow* sh : shadows) sh->AddShadow(mesh, shapes, n.placement.scale);
    for (const UiBatch& b : shapes.batches())
      for (size_t i = b.first; i < b.first + b.count; i += 3)
        mesh.AddTriangle(b.texture, shapes.vertices()[i], shapes.vertices()[i + 1], shapes.vertices()[i + 2]);
  }
}

void UiModule::Render(const Vec2& framebufferSize) {
  // Taking the framebuffer's size before BuildMesh makes layout and drawing use the same pixels. A
  // zero size keeps the previous one.
  if (framebufferSize.x > 0 && framebufferSize.y > 0) screenSize_ = framebufferSize;
  if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
  UiMesh mesh;
  BuildMesh(mesh);
  renderer_->Draw(mesh, screenSize_);
  lastDrawCalls_ = renderer_->lastDrawCalls();
  lastTriangles_ = mesh.triangleCount();
}

}  // namespace engine
