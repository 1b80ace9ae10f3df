/*
 * Counts the fingers held on a button and turns a lift inside its rectangle into a click: the
 * event's subscribers first, then the scene's bound calls.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

VG_REGISTER_COMPONENT(Button);

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable).Field("onClickCalls", &Button::onClickCalls);
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = &gameObject()->transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      // Ends the walk upwards: ancestors' groups no longer matter.
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

void Button::OnPointerDown(const PointerEvent&) { ++pressedFingers_; }

void Button::OnPointerUp(const PointerEvent& event) {
  // OnDisable zeroes the count while a finger may still be down, so its lift must not take it
  // below zero.
  if (pressedFingers_ > 0) --pressedFingers_;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt || rt->screenRect().Contains(event.position)) {
    ++clicks_;
    onClick.Raise();
    for (const OperationCall& call : onClickCalls) call.Invoke();
  }
}

}  // namespace engine
