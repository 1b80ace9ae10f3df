#include "platform/ui/UiModule.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/PointerMoveHandler.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiRenderer.h"

namespace engine {

namespace {
constexpr int kDown = 0, kUp = 1, kMove = 2;
constexpr int kMouseFinger = 0;

// The widget components themselves; anything else on an object is a behaviour that wants taps.
bool IsWidgetPart(Component* c) {
  return dynamic_cast<RectTransform*>(c) || dynamic_cast<Graphic*>(c) || dynamic_cast<CanvasGroup*>(c) ||
         dynamic_cast<Canvas*>(c) || dynamic_cast<ProgressBar*>(c) || dynamic_cast<Shadow*>(c) ||
         dynamic_cast<GridLayout*>(c);
}
}  // namespace

UiModule::UiModule() { ConnectServices(); }

UiModule::~UiModule() {
  // The renderer's overlay list and the window's handlers hold this module; both services live
  // in the same engine and are only reachable while it runs.
  Engine* engine = Engine::Current();
  if (!engine) return;
  if (overlay_)
    if (Renderer* r = engine->FindModule<Renderer>()) r->RemoveOverlayPass(overlay_);
  if (window_ && engine->FindModule<Window>() == window_) window_->RemoveEventHandler(windowHandler_);
}

// ---------------------------------------------------------------------------- layout

void UiModule::UpdateLayout() {
  nodes_.clear();
  Engine* engine = Engine::Current();
  if (!engine) return;
  std::vector<Canvas*> canvases;
  for (Canvas* c : engine->scenes().FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    bool nested = false;
    for (Transform* t = c->transform().parent(); t && !nested; t = t->parent())
      if (Canvas* above = t->gameObject()->GetComponent<Canvas>(); above && above->enabled()) nested = true;
    if (!nested) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : canvases) {
    float s = c->ScaleFactorFor(screenSize_);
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
    if (GridLayout* grid = o->GetComponent<GridLayout>(); grid && grid->enabled()) grid->Arrange(root.size().x);
    for (Transform* child : o->transform().children()) Visit(child->gameObject(), root, placement, gs);
  }
}

void UiModule::Visit(GameObject* o, const UiRect& parentLocal, const UiPlacement& parentPlacement, GroupState gs) {
  if (!o->activeSelf() || o->isTemplate() || o->IsBeingDestroyed()) return;
  UiRect local = parentLocal;
  UiPlacement placement = parentPlacement;
  if (RectTransform* rt = o->GetComponent<RectTransform>()) {
    local = rt->LocalRect(parentLocal);
    const Vec3& ls = o->transform().localScale();
    placement.offset = parentPlacement.Apply(rt->PivotInParent(parentLocal));
    placement.scale = parentPlacement.scale * Vec2(ls.x, ls.y);
    rt->SetComputed(local, placement);
  }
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
  for (Graphic* g : o->GetComponents<Graphic>()) node.graphics.push_back(g);
  nodes_.push_back(std::move(node));
  if (GridLayout* grid = o->GetComponent<GridLayout>(); grid && grid->enabled()) grid->Arrange(local.size().x);
  for (Transform* child : o->transform().children()) Visit(child->gameObject(), local, placement, gs);
}

GameObject* UiModule::Raycast(const Vec2& p) {
  UpdateLayout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (!it->blocksRaycasts || !it->screenRect.Contains(p)) continue;
    for (Graphic* g : it->graphics)
      if (g->enabled() && g->raycastTarget) return it->object;
  }
  return nullptr;
}

GameObject* UiModule::ResolveReceiver(GameObject* hit) const {
  if (!hit) return nullptr;
  for (Transform* t = &hit->transform(); t; t = t->parent()) {
    GameObject* o = t->gameObject();
    for (Component* c : o->Components())
      if (c->enabled() && !IsWidgetPart(c)) return o;
    if (Canvas* cv = o->GetComponent<Canvas>(); cv && cv->enabled()) break;  // stop at the canvas
  }
  return hit;
}

GameObject* UiModule::ReceiverAt(const Vec2& p) { return ResolveReceiver(Raycast(p)); }

std::optional<UiRect> UiModule::ScreenRectOf(GameObject* widget) {
  UpdateLayout();
  for (const UiNode& n : nodes_)
    if (n.object == widget) return n.screenRect;
  return std::nullopt;
}

// ---------------------------------------------------------------------------- fingers

void UiModule::Deliver(GameObject* receiver, int kind, const PointerEvent& e) {
  if (!receiver || !receiver->activeInHierarchy()) return;
  if (Button* b = receiver->GetComponent<Button>(); b && b->enabled() && !b->IsInteractable()) return;
  std::vector<Ref<Component>> targets;
  for (Component* c : receiver->Components()) targets.emplace_back(c);
  for (Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->enabled() || !receiver->activeInHierarchy()) continue;
    HookGuard::Call(*c, kind == kDown ? "OnPointerDown" : kind == kUp ? "OnPointerUp" : "OnPointerMove", [&] {
      if (kind == kDown) c->OnPointerDown(e);
      else if (kind == kUp) c->OnPointerUp(e);
      else if (auto* m = dynamic_cast<PointerMoveHandler*>(c)) m->OnPointerMove(e);
    });
  }
}

GameObject* UiModule::Down(int id, Vec2 pos, bool injected) {
  if (auto it = fingers_.find(id); it != fingers_.end()) {
    Move(id, pos);  // a second down of the same finger is only a move
    return it->second.receiver.Get();
  }
  GameObject* receiver = ReceiverAt(pos);
  fingers_[id] = {pos, Ref<GameObject>(receiver), injected};
  Deliver(receiver, kDown, {id, pos});
  return receiver;
}

void UiModule::Move(int id, Vec2 pos) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  it->second.position = pos;
  if (GameObject* r = it->second.receiver.Get()) Deliver(r, kMove, {id, pos});
}

void UiModule::Up(int id, Vec2 pos) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Ref<GameObject> receiver = it->second.receiver;
  fingers_.erase(it);
  if (GameObject* r = receiver.Get()) {
    UpdateLayout();  // the release test of a button uses its current rectangle
    Deliver(r, kUp, {id, pos});
  }
}

GameObject* UiModule::FingerDown(int fingerId, const Vec2& screenPos) {
  GameObject* r = Down(fingerId, screenPos, true);
  PublishTouches();
  return r;
}

void UiModule::FingerMove(int fingerId, const Vec2& screenPos) {
  Move(fingerId, screenPos);
  PublishTouches();
}

void UiModule::FingerUp(int fingerId, const Vec2& screenPos) {
  Up(fingerId, screenPos);
  PublishTouches();
}

void UiModule::FingerUp(int fingerId) {
  auto it = fingers_.find(fingerId);
  if (it == fingers_.end()) return;
  const Vec2 last = it->second.position;
  FingerUp(fingerId, last);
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
  Ref<GameObject> receiver(FingerDown(fingerId, c));
  FingerUp(fingerId, c);
  return receiver.Get();
}

GameObject* UiModule::FingerReceiver(int fingerId) const {
  auto it = fingers_.find(fingerId);
  return it == fingers_.end() ? nullptr : it->second.receiver.Get();
}

std::vector<int> UiModule::heldFingers() const {
  std::vector<int> out;
  for (auto& [id, f] : fingers_) out.push_back(id);
  return out;
}

void UiModule::CancelAllFingers() {
  fingers_.clear();
  PublishTouches();
}

// Every finger the module tracks, from the device or injected, is what Input::touches() lists.
void UiModule::PublishTouches() {
  std::vector<Touch> list;
  std::map<int, Vec2> published;
  for (auto& [id, f] : fingers_) {
    Touch t;
    t.fingerId = id;
    t.position = f.position;
    auto last = lastPublished_.find(id);
    t.deltaPosition = last == lastPublished_.end() ? Vec2(0, 0) : f.position - last->second;
    t.phase = last == lastPublished_.end()  ? Touch::Phase::Began
              : t.deltaPosition != Vec2(0, 0) ? Touch::Phase::Moved
                                              : Touch::Phase::Stationary;
    list.push_back(t);
    published[id] = f.position;
  }
  lastPublished_ = std::move(published);
  Input::SetTouches(std::move(list));
}

void UiModule::ConnectServices() {
  Engine* engine = Engine::Current();
  if (!engine || engine->headless()) return;
  if (!window_) {
    if (Window* w = engine->FindModule<Window>(); w && w->isOpen()) {
      window_ = w;
      windowHandler_ = w->AddEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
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
  if (Renderer* r = engine->FindModule<Renderer>(); r && r->active() && r->width() > 0 && r->height() > 0)
    screenSize_ = {static_cast<float>(r->width()), static_cast<float>(r->height())};
  else if (window_ && window_->isOpen() && window_->width() > 0 && window_->height() > 0)
    screenSize_ = {static_cast<float>(window_->width()), static_cast<float>(window_->height())};
}

void UiModule::HandleEvent(const SDL_Event& e) {
  RefreshScreenSize();
  const Vec2 size = screenSize_;
  auto fingerPos = [&](float x, float y) { return Vec2{x * size.x, (1.0f - y) * size.y}; };
  auto mousePos = [&](int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &ww, &wh);
    float sx = ww > 0 ? size.x / ww : 1.0f, sy = wh > 0 ? size.y / wh : 1.0f;
    return Vec2{x * sx, size.y - y * sy};
  };
  switch (e.type) {
    case SDL_FINGERDOWN: {
      int id = 1;
      while (std::any_of(deviceFingers_.begin(), deviceFingers_.end(), [&](auto& p) { return p.second == id; }) ||
             fingers_.contains(id))
        ++id;
      deviceFingers_[static_cast<long long>(e.tfinger.fingerId)] = id;
      Down(id, fingerPos(e.tfinger.x, e.tfinger.y), false);
      break;
    }
    case SDL_FINGERMOTION:
      if (auto it = deviceFingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != deviceFingers_.end())
        Move(it->second, fingerPos(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto it = deviceFingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != deviceFingers_.end()) {
        Up(it->second, fingerPos(e.tfinger.x, e.tfinger.y));
        deviceFingers_.erase(it);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (mouseAsFinger && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Down(kMouseFinger, mousePos(e.button.x, e.button.y), false);
      break;
    case SDL_MOUSEMOTION:
      if (mouseAsFinger && e.motion.which != SDL_TOUCH_MOUSEID && fingers_.contains(kMouseFinger))
        Move(kMouseFinger, mousePos(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (mouseAsFinger && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Up(kMouseFinger, mousePos(e.button.x, e.button.y));
      break;
    case SDL_WINDOWEVENT:
      // A finger cannot be lifted while the game is away: release everything so nothing stays held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        ReleaseAllFingers();
        deviceFingers_.clear();
      }
      break;
    default: return;
  }
  PublishTouches();
}

void UiModule::ReleaseAllFingers() {
  std::vector<std::pair<int, Vec2>> held;
  for (auto& [id, f] : fingers_) held.push_back({id, f.position});
  for (auto& [id, pos] : held) Up(id, pos);
  PublishTouches();
}

void UiModule::OnFrameBegin(float) {
  ConnectServices();
  RefreshScreenSize();
  if (FirstPersonInput& in = Input::firstPerson(); in.resetStick) {
    in.resetStick = false;
    if (Engine* engine = Engine::Current())
      for (MovementStick* stick : engine->scenes().FindObjectsOfType<MovementStick>(true)) stick->ResetStick();
  }
  // Held fingers tick once per frame so a stick keeps feeding its value.
  std::vector<std::pair<int, Vec2>> held;
  for (auto& [id, f] : fingers_) held.push_back({id, f.position});
  for (auto& [id, pos] : held) Move(id, pos);
  PublishTouches();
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
  if (framebufferSize.x > 0 && framebufferSize.y > 0) screenSize_ = framebufferSize;
  if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
  UiMesh mesh;
  BuildMesh(mesh);
  renderer_->Draw(mesh, screenSize_);
  lastDrawCalls_ = renderer_->lastDrawCalls();
  lastTriangles_ = mesh.triangleCount();
}

}  // namespace engine
