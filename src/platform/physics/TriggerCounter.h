// A component for tests and scripted runs: counts the trigger overlaps its object begins and
// ends, so a script can read them as fields.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {

/// Put it on the object with the trigger, or on the object that walks into one: it hears the
/// same call-backs as any component there. Writing the counts (to 0, say) starts them afresh.
class TriggerCounter : public Component {
  VG_COMPONENT(TriggerCounter, Component)
 public:
  static void Reflect(TypeBuilder<TriggerCounter>& t);

  int enters = 0;
  int exits = 0;
  /// Path of the other object of the last enter or exit.
  std::string lastOther;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace engine
