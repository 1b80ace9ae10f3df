#include "platform/render/Gpu.h"

#include <map>

namespace engine {
namespace {
struct GpuState {
  bool available = false;
  bool gles = false;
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

bool Gpu::Available() { return State().available; }
void Gpu::SetAvailable(bool available) { State().available = available; }
bool Gpu::IsGles() { return State().gles; }
void Gpu::SetGles(bool gles) { State().gles = gles; }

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
