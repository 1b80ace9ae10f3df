// Builds a scene from its JSON description; refuses the whole file on the first fault.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace engine {

class Scene;
class GameObject;

class SceneLoader {
 public:
  /// Parses scene text; on bad JSON returns null and fills `error` (naming `fileLabel`).
  /// `parsedBytes`, when given, follows how far the parse got (for a background load's progress).
  static std::shared_ptr<const Json> Parse(const std::string& text, const std::string& fileLabel, std::string* error,
                                           std::atomic<size_t>* parsedBytes = nullptr);
  /// Builds the objects of a parsed scene with call-backs held back (see Activate), in one go
  /// (SceneBuild does it in steps). On a fault
  /// (unknown component or field, missing reference, wrong value kind) nothing is kept and the
  /// error names the file, the object and the field.
  static std::unique_ptr<Scene> Build(const std::string& sceneName, const Json& doc, const std::string& fileLabel,
                                      std::string* error);
  /// Ends loading of a built scene: Awake and OnEnable for its objects, in file order.
  static void Activate(Scene& scene);
};

}  // namespace engine
