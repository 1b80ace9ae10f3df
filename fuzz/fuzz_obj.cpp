// OBJ models: the reader, and the bounds and triangles of what it read.
#include "fuzz/FuzzSupport.h"
#include "platform/render/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  auto mesh = engine::Mesh::LoadObj(std::string(fuzz::Bytes(data, size)), "fuzz.obj");
  if (!mesh) return 0;
  // Every index the reader kept must name a vertex it kept.
  for (uint32_t i : mesh->indices())
    if (i >= mesh->vertices().size()) std::abort();
  return 0;
}
