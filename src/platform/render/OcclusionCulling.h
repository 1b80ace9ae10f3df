// Leaves out of a camera's view the meshes and batches that the rest of the picture hid in the
// frames before, found with occlusion queries against the depth the camera drew.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Frustum.h"

namespace engine {

/// Each thing a camera draws (a batch or a lone renderer, named by a key of the caller's) is,
/// once every `kRetestFrames` frames, drawn inside a query that counts whether any of its pixels
/// passed the depth test. One that passed none is hidden: the next frames leave it out, and
/// every `kRetestFrames` frames its
/// box (a little larger) is drawn with no colour and no depth against the view's finished depth,
/// to learn whether it has come out. So a hidden thing never costs its pixels or shading, only
/// an occasional box; answers are read a frame late, never waited for.
///
/// What is left out is only what was wholly hidden, so a still view looks exactly as it would
/// without culling. Something that comes into the view, moves (its box changes) or is seen for
/// the first time is drawn at once; only what is uncovered inside the view (a door opening in
/// front of it) may show up to `kRetestFrames` frames late.
class OcclusionCulling {
 public:
  static constexpr int kRetestFrames = 8;

  OcclusionCulling();
  ~OcclusionCulling();
  OcclusionCulling(const OcclusionCulling&) = delete;
  OcclusionCulling& operator=(const OcclusionCulling&) = delete;

  /// Starts a camera's view; `frame` rises by one with every frame the renderer draws.
  void BeginView(const void* camera, uint64_t frame);
  /// Whether the thing `key` with world box `box` should be drawn in this view (it is inside the
  /// view's frustum). `eye` is the camera's place and `nearClip` its near plane.
  bool ShouldDraw(const void* key, const Bounds& box, const Vec3& eye, float nearClip);
  /// Around the draw of something ShouldDraw let through: counts its pixels when a query is free.
  void BeginDraw(const void* key);
  void EndDraw();
  /// After the view's opaque draws: the boxes of the hidden things due a test are drawn against
  /// the depth so far. Returns how many boxes were drawn. Leaves colour and depth writes on.
  int TestHidden(const Mat4& viewProjection);
  /// Forgets what the view did not draw or test for a frame.
  void EndView();

  /// Forgets everything (a new scene, or batching switched).
  void Clear();
  /// Drops the device's queries while the context is still current.
  void ReleaseGpu();

  size_t trackedCount() const { return entries_.size(); }

 private:
  struct Key {
    const void* camera;
    const void* item;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.camera) * 31u ^ std::hash<const void*>()(k.item);
    }
  };
  struct Entry {
    unsigned query = 0;
    bool pending = false;  // the query was issued and its answer not read yet
    bool hidden = false;
    uint64_t seen = 0;     // last frame it was in the view
    uint32_t phase = 0;    // which frames of kRetestFrames its box is tested in
    Bounds box;
  };

  unsigned TakeQuery();
  void ReadAnswer(Entry& entry);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<unsigned> freeQueries_;
  std::vector<Entry*> toTest_;
  Entry* drawing_ = nullptr;
  const void* camera_ = nullptr;
  uint64_t frame_ = 0;
  uint32_t nextPhase_ = 0;
};

}  // namespace engine
