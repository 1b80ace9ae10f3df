// Helpers for the interface tests: widgets built in code and a component that records fingers.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace test {

/// Stands for a game button: records every finger down and up it receives.
class FingerLog : public engine::Component {
  VG_COMPONENT(FingerLog, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<FingerLog>& t);
  std::vector<std::string> events;  // "down 3", "up 3"
  engine::Vec2 lastUpAt{-1, -1};
  int downs() const { return Count("down"); }
  int ups() const { return Count("up"); }
  bool held() const { return downs() > ups(); }
  void OnPointerDown(const engine::PointerEvent& e) override { events.push_back("down " + std::to_string(e.fingerId)); }
  void OnPointerUp(const engine::PointerEvent& e) override {
    events.push_back("up " + std::to_string(e.fingerId));
    lastUpAt = e.position;
  }

 private:
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : events) n += e.rfind(what + " ", 0) == 0;
    return n;
  }
};

/// A screen canvas at 1:1 scale for a 1280x720 screen.
inline engine::GameObject* MakeCanvas(const std::string& name = "Interfaz", int sortOrder = 0) {
  auto* go = engine::GameObject::Create(name);
  auto* c = go->AddComponent<engine::Canvas>();
  c->referenceResolution = {1280, 720};
  c->sortOrder = sortOrder;
  go->AddComponent<engine::RectTransform>();
  return go;
}

/// A widget anchored at its parent's bottom-left corner, its pivot at its own bottom-left, so
/// `rect` is in the parent's units directly.
inline engine::GameObject* MakeWidget(const std::string& name, engine::GameObject* parent, engine::UiRect rect) {
  auto* go = engine::GameObject::Create(name);
  go->transform().SetParent(&parent->transform(), false);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->sizeDelta = rect.size();
  rt->SetAnchoredPosition(rect.min);
  return go;
}

/// A widget with a plain image that takes touches and a FingerLog.
inline engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, engine::UiRect rect) {
  auto* go = MakeWidget(name, parent, rect);
  go->AddComponent<engine::UiImage>();
  go->AddComponent<FingerLog>();
  return go;
}

inline FingerLog& LogOf(engine::GameObject* go) { return *go->GetComponent<FingerLog>(); }

}  // namespace test
