/*
 * Tracks held fingers by id and sends their events to the object chosen when each went down, even
 * after the finger slides off it. Down picks the receiver and stores it, Move and Up look it up,
 * and all three pass through Deliver. Receivers are held as Ref and resolved again before use,
 * because handlers can change the scene. PublishTouches separately compares the held fingers with
 * those it last published.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerMoveHandler.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

GameObject* PointerRouter::ReceiverFor(GameObject* hit) {
  if (!hit) return nullptr;
  for (Transform* t = &hit->transform(); t; t = t->parent()) {
    GameObject* o = t->gameObject();
    for (Component* c : o->Components())
      if (c->enabled() && !c->Type().HasTrait(kWidgetTrait)) return o;
    // The canvas's own components were examined just above, so it can still be the receiver, but
    // nothing above it can. A disabled canvas does not end the climb.
    if (Canvas* cv = o->GetComponent<Canvas>(); cv && cv->enabled()) break;  // stop at the canvas
  }
  return hit;
}

void PointerRouter::Deliver(GameObject* receiver, Kind kind, const PointerEvent& e) {
  if (!receiver || !receiver->activeInHierarchy()) return;
  // An enabled button that is not interactable blocks the event for the whole object, not just for
  // itself.
  if (Button* b = receiver->GetComponent<Button>(); b && b->enabled() && !b->IsInteractable()) return;
  // A handler may destroy, disable or add components, so the list is copied as Refs and each entry
  // is checked again just before its call.
  std::vector<Ref<Component>> targets;
  for (Component* c : receiver->Components()) targets.emplace_back(c);
  for (Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->enabled() || !receiver->activeInHierarchy()) continue;
    HookGuard::Call(*c, kind == Kind::Down ? "OnPointerDown" : kind == Kind::Up ? "OnPointerUp" : "OnPointerMove", [&] {
      if (kind == Kind::Down) c->OnPointerDown(e);
      else if (kind == Kind::Up) c->OnPointerUp(e);
      else if (auto* m = dynamic_cast<PointerMoveHandler*>(c)) m->OnPointerMove(e);
    });
  }
}

GameObject* PointerRouter::Down(int id, Vec2 pos) {
  if (auto it = fingers_.find(id); it != fingers_.end()) {
    Move(id, pos);  // a second down of the same finger is only a move
    return it->second.receiver.Get();
  }
  GameObject* receiver = ReceiverFor(hitTest_(pos));
  // Stored before delivery, so a handler already sees the finger as held. A finger that hits
  // nothing is stored too, with a null receiver, and still shows up among the touches.
  fingers_[id] = {pos, Ref<GameObject>(receiver)};
  Deliver(receiver, Kind::Down, {id, pos});
  return receiver;
}

void PointerRouter::Move(int id, Vec2 pos) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  it->second.position = pos;
  if (GameObject* r = it->second.receiver.Get()) Deliver(r, Kind::Move, {id, pos});
}

void PointerRouter::Up(int id, Vec2 pos) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Ref<GameObject> receiver = it->second.receiver;
  // Erased before delivery, so IsDown is already false inside OnPointerUp. The receiver was copied
  // first because erasing destroys the entry.
  fingers_.erase(it);
  if (GameObject* r = receiver.Get()) Deliver(r, Kind::Up, {id, pos});
}

void PointerRouter::TickHeld() {
  // Handlers run by Move can add or remove fingers, which would upset a loop over the map itself.
  // Move ignores an id that has gone in the meantime.
  std::vector<std::pair<int, Vec2>> held;
  for (auto& [id, f] : fingers_) held.push_back({id, f.position});
  for (auto& [id, pos] : held) Move(id, pos);
}

void PointerRouter::LiftAll() {
  std::vector<std::pair<int, Vec2>> held;
  for (auto& [id, f] : fingers_) held.push_back({id, f.position});
  for (auto& [id, pos] : held) Up(id, pos);
}

void PointerRouter::CancelAll() { fingers_.clear(); }

GameObject* PointerRouter::Receiver(int id) const {
  auto it = fingers_.find(id);
  return it == fingers_.end() ? nullptr : it->second.receiver.Get();
}

std::optional<Vec2> PointerRouter::PositionOf(int id) const {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return std::nullopt;
  return it->second.position;
}

std::vector<int> PointerRouter::held() const {
  std::vector<int> out;
  for (auto& [id, f] : fingers_) out.push_back(id);
  return out;
}

void PointerRouter::PublishTouches() {
  std::vector<Touch> list;
  std::map<int, Vec2> published;
  for (auto& [id, f] : fingers_) {
    Touch t;
    t.fingerId = id;
    t.position = f.position;
    auto last = lastPublished_.find(id);
    // Movement is measured from the last publish, not the last Move: a finger published at x 10,
    // then moved to 14 and 20, reports 10 and Moved.
    t.deltaPosition = last == lastPublished_.end() ? Vec2(0, 0) : f.position - last->second;
    t.phase = last == lastPublished_.end()  ? Touch::Phase::Began
              : t.deltaPosition != Vec2(0, 0) ? Touch::Phase::Moved
                                              : Touch::Phase::Stationary;
    list.push_back(t);
    published[id] = f.position;
  }
  // Replaced as a whole, so lifted fingers are forgotten and would count as Began if they return
  // in a later publish.
  lastPublished_ = std::move(published);
  Input::SetTouches(std::move(list));
}

}  // namespace engine
