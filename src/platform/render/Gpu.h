// Whether a GL context is ready, and the list of GPU-side objects to drop when it goes away.
#pragma once

#include <functional>

namespace engine {

/// Meshes, textures, picture buffers and shaders keep their data on the CPU side and upload it
/// lazily while a context is available; when the renderer's context ends every GPU copy is
/// dropped and made again with the next context (tests open one per engine).
class Gpu {
 public:
  static bool Available();
  static void SetAvailable(bool available);
  /// True when the context is OpenGL ES (shaders get the ES version line).
  static bool IsGles();
  static void SetGles(bool gles);

  /// Something that holds GL objects; Release is called (with the context still current) when
  /// the context is about to end. Returns an id for Unregister.
  static int Register(std::function<void()> release);
  static void Unregister(int id);
  static void ReleaseAll();
};

}  // namespace engine
