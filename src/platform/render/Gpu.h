// The rendering device of the current context, and the list of GPU-side objects to drop when
// that context goes away.
#pragma once

#include <functional>

namespace engine {

class RenderDevice;

/// Meshes, textures, picture buffers and shaders keep their data on the CPU side and upload it
/// lazily while a device is there; when the renderer's context ends every GPU copy is dropped
/// and made again with the next context (tests open one per engine).
class Gpu {
 public:
  /// The device drawing now, or null (headless, no context yet, or the context gone).
  static RenderDevice* Device();
  static void SetDevice(RenderDevice* device);
  static bool Available() { return Device() != nullptr; }

  /// Something that holds GPU objects; Release is called (with the context still current) when
  /// the context is about to end. Returns an id for Unregister.
  static int Register(std::function<void()> release);
  static void Unregister(int id);
  static void ReleaseAll();
};

}  // namespace engine
