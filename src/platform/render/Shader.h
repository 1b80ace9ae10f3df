// A GPU program found by name in assets/shaders/ (NAME.vert + NAME.frag), written as GLSL
// "#version 330 core" and turned into "#version 300 es" when the context is OpenGL ES.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// A shader with only NAME.frag gets shaders/Hidden/Blit.vert (picture effects).
/// Sources may `#include "common/lighting.glsl"` (paths under assets/shaders/). Vertex inputs
/// use fixed locations: 0 position, 1 normal, 2 texture coordinate.
class Shader {
 public:
  Shader(std::string name, std::string vertexSource, std::string fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// The shader called `name` ("Standard", "Hidden/VHS"), read once and cached; null (logged
  /// once with the file names) when its files are missing.
  static std::shared_ptr<Shader> Find(const std::string& name);
  /// The magenta program drawn in place of one that is missing or does not compile.
  static std::shared_ptr<Shader> Error();
  /// Forgets cached sources so the next Find reads the files again.
  static void ClearCache();
  /// Rises with every ClearCache, so holders of a resolved shader know to resolve it again.
  static uint64_t cacheGeneration();
  /// The program to draw `name` with: the shader itself, or the error shader when it is missing
  /// or does not compile; null without a GPU context.
  static Shader* Resolve(const std::string& name);

  const std::string& name() const { return name_; }
  /// Compiles on first use; false when it does not compile (the log says why, once).
  bool Compile();
  bool failed() const { return failed_; }
  /// Makes it the current program; false when it cannot be used.
  bool Use();

  /// Location of a uniform, -1 when the program has none by that name (cached).
  int Location(const std::string& uniform);
  void SetInt(const std::string& uniform, int v);
  void SetFloat(const std::string& uniform, float v);
  void SetVec2(const std::string& uniform, const Vec2& v);
  void SetVec3(const std::string& uniform, const Vec3& v);
  void SetVec4(const std::string& uniform, const Vec4& v);
  void SetMat4(const std::string& uniform, const Mat4& m);
  /// Sets the first `count` entries of an array of vec4 (lights).
  void SetVec4Array(const std::string& uniform, const Vec4* values, int count);

  /// The values a material names (a gloss, an emission colour) stay in the program until set
  /// again. A material sets its own between these two calls; the end puts the ones the material
  /// before it named, and this one does not, back to zero, the program's value before any was set.
  void BeginMaterialValues();
  void SetMaterialFloat(const std::string& uniform, float v);
  void SetMaterialVec4(const std::string& uniform, const Vec4& v);
  void EndMaterialValues();

  /// True the first time it is asked with a given `view` number, so the uniforms shared by every
  /// draw of one camera's view are set once per program and view. Forgotten with the program.
  bool TakeView(uint64_t view) {
    if (view_ == view) return false;
    view_ = view;
    return true;
  }

  /// Source with its version line made right for the context and includes expanded.
  static std::string Prepare(const std::string& source, bool gles, const std::string& where);

 private:
  template <typename T>
  void Set(const std::string& uniform, const T& value);
  void ReleaseGpu();

  std::string name_, vertexSource_, fragmentSource_;
  unsigned program_ = 0;
  bool failed_ = false;
  std::unordered_map<std::string, int> locations_;
  struct MaterialValue {
    std::string uniform;
    bool vec4;
  };
  std::vector<MaterialValue> materialValues_, previousMaterialValues_;
  uint64_t view_ = 0;
  int gpuId_ = 0;
};

}  // namespace engine
