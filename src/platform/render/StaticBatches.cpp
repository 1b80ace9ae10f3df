/*
 * Merges still meshes into world-space batches and keeps them true as their members change. Build
 * gathers the candidates, groups them by layer and material, splits each group by size and
 * position, and has Merge make one mesh per part. Each renderer stores the index of its batch in
 * batch_, which Leave uses to find it. Removing a member only marks the batch dirty; Refresh drops
 * the members that changed and does the merging, so it has to run before the batches are drawn.
 */
#include "platform/render/StaticBatches.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

// The instance the static Leave works on: the one constructed last, or null once that one is
// destroyed.
StaticBatches* StaticBatches::current_ = nullptr;

namespace {

struct Candidate {
  MeshRenderer* renderer;
  std::shared_ptr<Mesh> mesh;
  Bounds bounds;
};

std::shared_ptr<Mesh> MeshOf(MeshRenderer* r) {
  auto* filter = r->gameObject()->GetComponent<MeshFilter>();
  return filter ? filter->mesh() : nullptr;
}

Bounds WorldBounds(MeshRenderer* r, const Mesh& mesh) {
  return Bounds{mesh.boundsMin(), mesh.boundsMax()}.Transformed(r->gameObject()->transform().localToWorldMatrix());
}

// Appends `mesh` turned and moved by `model` into one world-space mesh.
void Append(const Mesh& mesh, const Mat4& model, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Bounds& box) {
  // The inverse transpose keeps normals at right angles to their surface under uneven scale: a
  // model scaled by 2 along x scales the normal's x by 0.5. The result is brought back to unit
  // length below.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
  // Indices count from the start of their own mesh, so they are shifted by the vertices already
  // there: after 24 vertices, index 3 becomes 27.
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vertex& v : mesh.vertices()) {
    Vec3 n = normals * v.normal;
    const float length = glm::length(n);
    vertices.push_back({Vec3(model * Vec4(v.position, 1.0f)), length > 0 ? n / length : v.normal, v.uv});
  }
  for (uint32_t i : mesh.indices()) indices.push_back(base + i);
  box.Add(Bounds{mesh.boundsMin(), mesh.boundsMax()}.Transformed(model));
}

// Halves a group along the longest side of its members' centres until each part is small
// enough in vertices and in size.
void Split(std::vector<Candidate*>& group, size_t first, size_t last, std::vector<std::pair<size_t, size_t>>& parts) {
  // Measured on the members' centres: one large floor in a group must not split it down to
  // single pieces.
  size_t vertices = 0;
  // An inside-out box, so that the first centre added sets both corners.
  Bounds box{Vec3(1e30f), Vec3(-1e30f)};
  for (size_t i = first; i < last; ++i) {
    vertices += group[i]->mesh->vertices().size();
    const Vec3 c = group[i]->bounds.centre();
    box.Add(Bounds{c, c});
  }
  const Vec3 size = box.max - box.min;
  const float extent = std::max({size.x, size.y, size.z});
  // A single member is kept whole even when it alone exceeds the vertex limit, which also ends the
  // recursion.
  if (last - first < 2 || (vertices <= StaticBatches::kMaxVertices && extent <= StaticBatches::kMaxExtent)) {
    parts.push_back({first, last});
    return;
  }
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  // Halving is by count, so both parts have a member even when all centres coincide. Five centres
  // at x = 0, 2, 4, 6 and 8 span 8, over the limit of 6; middle is 2, giving parts of 0, 2 and 4,
  // 6, 8 that span 2 and 4. A full sort is not needed, only the right members on each side.
  const size_t middle = first + (last - first) / 2;
  std::nth_element(group.begin() + static_cast<std::ptrdiff_t>(first), group.begin() + static_cast<std::ptrdiff_t>(middle),
                   group.begin() + static_cast<std::ptrdiff_t>(last), [axis](const Candidate* a, const Candidate* b) {
                     return a->bounds.centre()[axis] < b->bounds.centre()[axis];
                   });
  Split(group, first, middle, parts);
  Split(group, middle, last, parts);
}

}  // namespace

StaticBatches::StaticBatches() { current_ = this; }

StaticBatches::~StaticBatches() {
  Clear();
  if (current_ == this) current_ = nullptr;
}

// Writes to each member's renderer, so a renderer must have left its batch before it is destroyed.
void StaticBatches::Clear() {
  for (auto& b : batches_)
    for (Member& m : b->members) m.renderer->batch_ = -1;
  batches_.clear();
}

size_t StaticBatches::memberCount() const {
  size_t n = 0;
  for (auto& b : batches_) n += b->members.size();
  return n;
}

void StaticBatches::Build(const Scene& scene) {
  Clear();
  // Filled completely before the groups take pointers into it; growing it later would leave those
  // pointers dangling.
  std::vector<Candidate> candidates;
  for (MeshRenderer* r : MeshRenderer::All()) {
    GameObject* go = r->gameObject();
    if (!r->isActiveAndEnabled() || !go->IsStatic() || go->scene() != &scene || r->material().IsTransparent()) continue;
    auto mesh = MeshOf(r);
    if (!mesh || mesh->indices().empty()) continue;
    candidates.push_back({r, mesh, WorldBounds(r, *mesh)});
  }
  // Groups of one layer and one look, in the order they are first met.
  struct Group {
    std::shared_ptr<Material> shared;
    const Material* look;
    int layer;
    std::vector<Candidate*> members;
  };
  // Every light of the scene, those that are off now as well: a lamp switched on later lights
  // the batches it reaches.
  std::vector<Light*> lights;
  for (const auto& o : scene.objects())
    if (!o->isTemplate())
      for (Light* l : o->GetComponents<Light>()) lights.push_back(l);
  std::vector<Group> groups;
  for (Candidate& c : candidates) {
    MeshRenderer* r = c.renderer;
    std::shared_ptr<Material> shared = r->sharedMaterialName().empty() ? nullptr : Material::Shared(r->sharedMaterialName());
    const int layer = r->gameObject()->layer();
    // Shared materials match by identity, the others by look against the first member of the
    // group. A renderer with a shared material does not join one without, even if they look the
    // same.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      if (g.layer != layer || (g.shared != nullptr) != (shared != nullptr)) return false;
      return shared ? g.shared == shared : g.look->LooksLike(r->material());
    });
    if (it == groups.end()) {
      groups.push_back({shared, &r->material(), layer, {}});
      it = groups.end() - 1;
    }
    it->members.push_back(&c);
  }
  for (Group& g : groups) {
    std::vector<std::pair<size_t, size_t>> parts;
    Split(g.members, 0, g.members.size(), parts);
    for (auto [first, last] : parts) {
      auto batch = std::make_unique<Batch>();
      batch->shared = g.shared;
      // A copy, because the renderer that lent its material may change it later; Refresh compares
      // members with this one.
      if (!g.shared) batch->own = *g.look;
      batch->layer = g.layer;
      // Emptied batches stay in the list, so this index holds until the next Clear.
      const int index = static_cast<int>(batches_.size());
      for (size_t i = first; i < last; ++i) {
        Candidate* c = g.members[i];
        // The version stands for the matrix baked into the vertices; a different one later means
        // the object has moved.
        batch->members.push_back({c->renderer, c->renderer->gameObject()->transform().version(), c->mesh.get()});
        c->renderer->batch_ = index;
      }
      // Must come before the lights are prepared, as it sets the bounds they are tested against.
      Merge(*batch);
      batch->preparedLights = LightPicker::Prepare(lights, batch->bounds.min, batch->bounds.max);
      batches_.push_back(std::move(batch));
    }
  }
  Log::Debug("Renderer: scene '" + scene.name() + "': " + std::to_string(candidates.size()) + " still meshes in " +
             std::to_string(batches_.size()) + " batches");
}

// Rebuilds the mesh and box from the members that are left; with none left the mesh stays null.
// The prepared lights are not searched again: the remaining members have not moved, so the box can
// only shrink within the one they were found for.
void StaticBatches::Merge(Batch& batch) {
  batch.dirty = false;
  batch.mesh.reset();
  if (batch.members.empty()) return;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  size_t vertexCount = 0, indexCount = 0;
  for (const Member& m : batch.members) {
    vertexCount += m.mesh->vertices().size();
    indexCount += m.mesh->indices().size();
  }
  // Exactly as large as the batch: grown by doubling they held up to twice its size.
  vertices.reserve(vertexCount);
  indices.reserve(indexCount);
  Bounds box{Vec3(1e30f), Vec3(-1e30f)};
  for (const Member& m : batch.members)
    Append(*m.mesh, m.renderer->gameObject()->transform().localToWorldMatrix(), vertices, indices, box);
  batch.bounds = box;
  batch.mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
  // Only the renderer draws a batch, and only on its one context: the device's copy is enough.
  batch.mesh->KeepOnlyOnDevice();
}

// Leaves the merging to Refresh, so several members lost together cost one merge.
void StaticBatches::Remove(Batch& batch, size_t member) {
  batch.members[member].renderer->batch_ = -1;
  batch.members.erase(batch.members.begin() + static_cast<std::ptrdiff_t>(member));
  batch.dirty = true;
}

void StaticBatches::Leave(MeshRenderer* r) {
  if (!current_ || r->batch_ < 0 || r->batch_ >= static_cast<int>(current_->batches_.size())) return;
  Batch& batch = *current_->batches_[static_cast<size_t>(r->batch_)];
  for (size_t i = 0; i < batch.members.size(); ++i)
    if (batch.members[i].renderer == r) {
      current_->Remove(batch, i);
      return;
    }
}

void StaticBatches::Refresh() {
  for (auto& b : batches_) {
    // Runs backwards because Remove erases the entry and shifts the later ones, which have been
    // checked by then.
    for (size_t i = b->members.size(); i-- > 0;) {
      const Member& m = b->members[i];
      MeshRenderer* r = m.renderer;
      GameObject* go = r->gameObject();
      // Also protects the merge below, which reads through the stored mesh pointer: a member stays
      // only while its filter still returns that same mesh. Changes made inside a shared material
      // do not remove anyone, since only its identity is compared.
      const bool same = r->isActiveAndEnabled() && go->transform().version() == m.version && go->layer() == b->layer &&
                        MeshOf(r).get() == m.mesh &&
                        (b->shared ? &r->material() == b->shared.get()
                                   : r->sharedMaterialName().empty() && r->material().LooksLike(b->own));
      if (!same) Remove(*b, i);
    }
    // Catches batches that lost a member through Leave since the last call as well as those
    // changed just now.
    if (b->dirty) Merge(*b);
  }
}

}  // namespace engine
