#include "platform/render/OcclusionCulling.h"

#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"

namespace engine {

namespace {

bool Inside(const Vec3& p, const Bounds& box, float margin) {
  return p.x >= box.min.x - margin && p.y >= box.min.y - margin && p.z >= box.min.z - margin &&
         p.x <= box.max.x + margin && p.y <= box.max.y + margin && p.z <= box.max.z + margin;
}

bool SameBox(const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; }

}  // namespace

OcclusionCulling::OcclusionCulling() = default;

OcclusionCulling::~OcclusionCulling() {
  if (Gpu::Available()) ReleaseGpu();
}

void OcclusionCulling::BeginView(const void* camera, uint64_t frame) {
  camera_ = camera;
  frame_ = frame;
  toTest_.clear();
}

void OcclusionCulling::ReadAnswer(Entry& e) {
  bool any = true;
  if (!Gpu::Device()->QueryAnswer(e.query, &any)) return;
  e.hidden = !any;
  e.pending = false;
}

bool OcclusionCulling::ShouldDraw(const void* key, const Bounds& box, const Vec3& eye, float nearClip) {
  auto [it, made] = entries_.try_emplace(Key{camera_, key});
  Entry& e = it->second;
  if (made) e.phase = nextPhase_++;
  if (e.pending) ReadAnswer(e);
  // Out of the view last frame, or somewhere else now: whatever was learnt no longer holds.
  if (made || e.seen + 1 != frame_ || !SameBox(box, e.box)) {
    e.hidden = false;
    e.pending = false;  // an answer still on its way is about the old place; the query is begun anew
  }
  e.seen = frame_;
  e.box = box;
  if (!e.hidden) return true;
  // A box around the eye cannot be tested: its faces are behind the eye or cut by the near plane.
  if (Inside(eye, box, 2.0f * nearClip + 0.1f)) {
    e.hidden = false;
    return true;
  }
  if (!e.pending && (frame_ + e.phase) % kRetestFrames == 0) toTest_.push_back(&e);
  return false;
}

unsigned OcclusionCulling::TakeQuery() {
  if (!freeQueries_.empty()) {
    unsigned q = freeQueries_.back();
    freeQueries_.pop_back();
    return q;
  }
  return Gpu::Device()->CreateQuery();
}

void OcclusionCulling::BeginDraw(const void* key) {
  drawing_ = nullptr;
  auto it = entries_.find(Key{camera_, key});
  if (it == entries_.end() || it->second.pending) return;
  Entry& e = it->second;
  // A query costs the software rasteriser work in every screen tile, so what is drawn is asked
  // about on its own frame of the round only; it merely goes on being drawn a few frames more.
  if ((frame_ + e.phase) % kRetestFrames != 0) return;
  if (!e.query) e.query = TakeQuery();
  Gpu::Device()->BeginOcclusionQuery(e.query);
  drawing_ = &e;
}

void OcclusionCulling::EndDraw() {
  if (!drawing_) return;
  Gpu::Device()->EndOcclusionQuery();
  drawing_->pending = true;
  drawing_ = nullptr;
}

int OcclusionCulling::TestHidden(const Mat4& viewProjection) {
  if (toTest_.empty()) return 0;
  Shader* shader = Shader::Resolve("Hidden/OutlineMask");  // position only, flat colour
  std::shared_ptr<Mesh> box = Mesh::Find("box");           // the unit cube around the origin
  if (!shader || !box || !shader->Use()) {
    // Untestable: drawn again from the next frame rather than lost.
    for (Entry* e : toTest_) e->hidden = false;
    toTest_.clear();
    return 0;
  }
  shader->SetMat4("vg_ViewProjection", viewProjection);
  RenderDevice& device = *Gpu::Device();
  device.SetColorWrite(false);
  device.SetDepthWrite(false);
  device.SetCulling(false);
  device.SetDepthTest(true);
  int drawn = 0;
  for (Entry* e : toTest_) {
    // A little larger than the thing, so its own faces never hide its box.
    const Vec3 size = e->box.max - e->box.min;
    const Vec3 grown = size + Vec3(0.04f + 0.02f * glm::length(size));
    const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), e->box.centre()), grown);
    shader->SetMat4("vg_Model", model);
    if (!e->query) e->query = TakeQuery();
    device.BeginOcclusionQuery(e->query);
    box->Draw();
    device.EndOcclusionQuery();
    e->pending = true;
    ++drawn;
  }
  toTest_.clear();
  device.SetColorWrite(true);
  device.SetDepthWrite(true);
  return drawn;
}

void OcclusionCulling::EndView() {
  toTest_.clear();
  // Things no camera has looked at since the frame before last give their queries back.
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.seen + 1 < frame_) {
      if (it->second.query) freeQueries_.push_back(it->second.query);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void OcclusionCulling::Clear() {
  if (Gpu::Available()) {
    ReleaseGpu();
    return;
  }
  entries_.clear();
  freeQueries_.clear();
  toTest_.clear();
  drawing_ = nullptr;
}

void OcclusionCulling::ReleaseGpu() {
  if (RenderDevice* device = Gpu::Device()) {
    for (unsigned q : freeQueries_) device->DestroyQuery(q);
    for (auto& [key, e] : entries_)
      if (e.query) device->DestroyQuery(e.query);
  }
  entries_.clear();
  freeQueries_.clear();
  toTest_.clear();
  drawing_ = nullptr;
}

}  // namespace engine
