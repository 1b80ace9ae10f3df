// Script commands that move the first-person player through a scene: teleport, look-at,
// walk-to and expect-reachable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class FirstPersonController;
class GameObject;
class ScriptRunner;

/// The player is the first enabled FirstPersonController of the loaded scenes. A target is an
/// object path, or three numbers X Y Z. walk-to drives the player with the same movement stick
/// value a finger on the stick gives, and turns it through the look input, along a path on the
/// navigation mesh.
class PlayerScriptCommands {
 public:
  /// Adds the commands to ScriptRunner (done once at start-up).
  static void Register();

  /// Within this distance of the target, walk-to has arrived.
  static constexpr float kArriveDistance = 1.0f;
  /// walk-to's default time limit, in seconds of game time.
  static constexpr float kDefaultWalkSeconds = 60.0f;

  /// The player the commands act on, or null (with `error` filled).
  static FirstPersonController* FindPlayer(ScriptRunner& runner, std::string* error);
  /// Where a target stands: an object's position, or X Y Z starting at args[first]. Sets
  /// `used` to how many words it took.
  static std::optional<Vec3> ReadTarget(const ScriptRunner& runner, const std::vector<std::string>& args,
                                        size_t first, size_t* used, GameObject** object, std::string* error);
  /// The point the view aims at for an object: the centre of its colliders' bounds (its
  /// renderers' when it has no collider), else its position.
  static Vec3 AimPoint(GameObject& object);

 private:
  static bool Teleport(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error);
  static bool LookAt(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error);
  static bool WalkTo(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error);
  static bool ExpectReachable(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error);
};

}  // namespace engine
