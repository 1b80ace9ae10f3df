// An animation controller read from assets/animations/NAME.json: parameters, named states that
// each play a clip, and the transitions between them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Json.h"

namespace engine {

class AnimatorController {
 public:
  enum class ParameterType { Int, Float, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Int;
    float defaultValue = 0;
  };
  struct State {
    std::string name;
    AnimationClipPtr clip;  ///< may be null: the state holds the pose
    float speed = 1;
  };
  enum class Mode { Equals, NotEqual, Greater, Less, If, IfNot };
  struct Condition {
    int parameter = -1;
    Mode mode = Mode::If;
    float threshold = 0;
  };
  struct Transition {
    int from = -1;  ///< -1: from any state
    int to = -1;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;    ///< normalised time of the source state
    float duration = 0;    ///< blend in seconds
    float offset = 0;      ///< normalised start time in the target
    bool canTransitionToSelf = false;
  };

  /// The controller by name, read once; null (logged) when missing.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
  /// Reads a controller description; faults are logged with `source` and skipped.
  static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const Json& j, const std::string& source);

  const std::string& name() const { return name_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;

 private:
  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
