// The building of a parsed scene's objects, in as many steps as the caller likes, so a
// background load can spread it over frames and say how far it got.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace engine {

class Scene;
class SceneBuilder;

class SceneBuild {
 public:
  /// `doc` must outlive the build. Faults of the top level are found here and end the build.
  SceneBuild(const std::string& sceneName, const Json& doc, std::string fileLabel);
  ~SceneBuild();

  /// Builds up to `budget` more top-level objects (each with its children); once all are
  /// built, reads every component's fields. True when the build is over, done or failed.
  bool Step(size_t budget);
  /// How much of the build is done, 0 to 1 (1 only when it is over).
  float fraction() const;
  /// The built scene, with no call-back run yet, or null with `error` naming the file, the
  /// object and the field of the first fault.
  std::unique_ptr<Scene> Take(std::string* error);

 private:
  template <class F>
  void Guarded(F&& step);

  const Json& doc_;
  std::string file_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneBuilder> builder_;
  std::string error_;
  size_t total_ = 0, built_ = 0;
  int list_ = 0;  // 0: objects, 1: templates, 2: all built
  size_t index_ = 0;
  bool done_ = false;
};

}  // namespace engine
