/*
 * Offers scene loading as three separate stages: text to document, document to staged scene, and
 * staged scene to live one. Nothing in Build wakes the objects; that waits for Activate.
 */
#include "platform/core/SceneLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuild.h"

namespace engine {

std::shared_ptr<const Json> SceneLoader::Parse(const std::string& text, const std::string& fileLabel, std::string* error,
                                               std::atomic<size_t>* parsedBytes) {
  auto doc = JsonReader::Parse(text, "Scene file '" + fileLabel + "'", error, parsedBytes);
  return doc ? std::make_shared<const Json>(std::move(*doc)) : nullptr;
}

std::unique_ptr<Scene> SceneLoader::Build(const std::string& sceneName, const Json& doc, const std::string& fileLabel,
                                          std::string* error) {
  SceneBuild build(sceneName, doc, fileLabel);
  // An unlimited budget lets the first call finish the build, or report a fault already found by
  // the constructor.
  while (!build.Step(SIZE_MAX)) {
  }
  return build.Take(error);
}

void SceneLoader::Activate(Scene& scene) {
  // A separate list of pointers, so call-backs that add objects to the scene do not disturb the
  // one being walked.
  std::vector<GameObject*> objects;
  objects.reserve(scene.objects().size());
  for (auto& o : scene.objects()) objects.push_back(o.get());
  GameObject::FinishLoading(objects);
}

}  // namespace engine
