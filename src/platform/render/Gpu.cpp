#include "platform/render/Gpu.h"

#include <map>

namespace engine {
namespace {
struct GpuState {
  RenderDevice* device = nullptr;
  int nextId = 1;
  std::map<int, std::function<void()>> holders;
};
// Never destroyed: cached meshes and textures unregister from their own static destructors,
// which may run after this one would have.
GpuState& State() {
  static GpuState* s = new GpuState;
  return *s;
}
}  // namespace

RenderDevice* Gpu::Device() { return State().device; }
void Gpu::SetDevice(RenderDevice* device) { State().device = device; }

int Gpu::Register(std::function<void()> release) {
  int id = State().nextId++;
  State().holders[id] = std::move(release);
  return id;
}

void Gpu::Unregister(int id) { State().holders.erase(id); }

void Gpu::ReleaseAll() {
  // Release functions may unregister themselves: walk a copy.
  auto holders = State().holders;
  for (auto& [id, fn] : holders) fn();
}

}  // namespace engine
