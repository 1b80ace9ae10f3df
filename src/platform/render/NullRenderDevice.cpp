/*
 * Does the bookkeeping of a render device without drawing. Vertex arrays, textures, targets,
 * programs and queries draw their handles from one counter that starts at 1, so 0 can mean none.
 */
#include "platform/render/NullRenderDevice.h"

#include <algorithm>

namespace engine {

void NullRenderDevice::DrawIndexed(unsigned array, size_t count) {
  // A draw with an unknown or destroyed array isn't counted.
  if (!arrays_.count(array)) return;
  ++draws_;
  triangles_ += static_cast<long>(count / 3);
}

void NullRenderDevice::DrawVertices(unsigned array, size_t, size_t count) { DrawIndexed(array, count); }

unsigned NullRenderDevice::CreateTexture(const TextureDescription& d) {
  unsigned id = next_++;
  // A 64 x 64 R8 texture counts as 4096 bytes, any other format as 16384.
  textures_[id] = static_cast<size_t>(d.width) * d.height * (d.format == TextureFormat::R8 ? 1 : 4);
  return id;
}

unsigned NullRenderDevice::CreateRenderTarget(int width, int height) {
  unsigned id = next_++;
  TextureDescription colour;
  colour.width = width;
  colour.height = height;
  // The colour texture gets its own handle and entry, which DestroyRenderTarget must erase too.
  targets_[id] = {width, height, CreateTexture(colour)};
  return id;
}

void NullRenderDevice::DestroyRenderTarget(unsigned target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  textures_.erase(it->second.texture);
  if (bound_ == target) bound_ = 0;
  targets_.erase(it);
}

unsigned NullRenderDevice::RenderTargetTexture(unsigned target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.texture;
}

void NullRenderDevice::ReadPixels(unsigned, int width, int height, uint8_t* out) {
  const size_t n = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < n; ++i) {
    out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = 0;
    out[i * 4 + 3] = 255;
  }
}

int NullRenderDevice::UniformLocation(unsigned program, const std::string& name) {
  // The map's size before insertion becomes the location, so new pairs get 0, 1, 2 and so on, and
  // a repeated pair gets its first answer.
  return uniforms_.try_emplace({program, name}, static_cast<int>(uniforms_.size())).first->second;
}

size_t NullRenderDevice::liveObjects() const {
  return arrays_.size() + programs_.size() + queries_.size() + textures_.size() + targets_.size();
}

size_t NullRenderDevice::textureBytes() const {
  size_t bytes = 0;
  for (const auto& [id, b] : textures_) bytes += b;
  return bytes;
}

}  // namespace engine
