// Merges the still, opaque meshes of a scene into a few large meshes, one set per material, so a
// house of a thousand pieces is drawn in a few dozen calls.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Frustum.h"
#include "platform/render/LightPicker.h"
#include "platform/render/Material.h"

namespace engine {

class Light;
class Mesh;
class MeshRenderer;
class Scene;

/// When a scene becomes active, every renderer of it on a static object that is shown with an
/// opaque material is put in a batch with the others of the same material and layer nearby;
/// each batch is one mesh in world space with one box for culling, and the static lights that
/// reach that box are found for it once. A member that later moves, changes its mesh, layer
/// or material, or is hidden or destroyed leaves its batch for good and is drawn on its own;
/// the batch is merged again without it before the next draw. Renderers of objects that are not
/// static, and renderers made after activation, are drawn on their own.
class StaticBatches {
 public:
  /// A batch grows to at most this many vertices, or to centres this far apart, before it is
  /// split in two, so that the view still culls the parts of a large house it does not see.
  static constexpr size_t kMaxVertices = 16384;
  static constexpr float kMaxExtent = 6.0f;

  struct Member {
    MeshRenderer* renderer;
    uint64_t version;  // the transform's, when merged
    const Mesh* mesh;
  };
  struct Batch {
    /// Set when the members draw with one shared material; otherwise `own` is the copy of the
    /// members' equal materials.
    std::shared_ptr<Material> shared;
    Material own;
    int layer = 0;
    std::vector<Member> members;
    std::shared_ptr<Mesh> mesh;  // null when no member is left
    Bounds bounds;
    /// The static lights that reach the batch, nearest first, found when it was built.
    std::vector<Ref<Light>> preparedLights;
    /// The lights it is drawn with in the view being drawn (LightPicker::Combine).
    LightPicker lights;
    bool dirty = false;
    const Material& material() const { return shared ? *shared : own; }
  };

  StaticBatches();
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  /// Forgets the batches and merges the renderers of `scene` that are shown now.
  void Build(const Scene& scene);
  void Clear();
  /// Lets members that changed leave, and merges again the batches that lost one.
  void Refresh();

  const std::vector<std::unique_ptr<Batch>>& batches() const { return batches_; }
  size_t memberCount() const;

  /// Called by a renderer that is hidden or destroyed: it leaves its batch.
  static void Leave(MeshRenderer* renderer);

 private:
  void Remove(Batch& batch, size_t member);
  static void Merge(Batch& batch);

  std::vector<std::unique_ptr<Batch>> batches_;
  static StaticBatches* current_;
};

}  // namespace engine
