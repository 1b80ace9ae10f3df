/*
 * Loads shader pairs by name, fits their source to the context and keeps one GPU program per
 * shader. Resolve is the path for drawing: Find reads and caches the two stages, Compile runs each
 * through Prepare and hands both to the render device, and Error stands in when either step fails.
 * Programs are built at first use and dropped by ReleaseGpu, which is registered with Gpu as a
 * callback; the sources stay, so a later Compile can build the program again. Use comes before the
 * uniform setters, which pass the device a location but no program.
 */
#include "platform/render/Shader.h"

#include <map>
#include <set>
#include <sstream>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"

namespace engine {
namespace {

AssetCache<Shader>& Cache() {
  static AssetCache<Shader> c;
  return c;
}

// Puts the text of each quoted file in place of its include line, calling itself for includes
// inside that text. The first source has depth 0, and an include line met at depth 9 is logged and
// dropped, so a file that includes itself does not recurse for ever.
std::string ExpandIncludes(const std::string& source, const std::string& where, int depth) {
  std::istringstream in(source);
  std::string line, out;
  while (std::getline(in, line)) {
    size_t p = line.find_first_not_of(" \t");
    if (p != std::string::npos && line.compare(p, 8, "#include") == 0) {
      size_t a = line.find('"', p), b = a == std::string::npos ? a : line.find('"', a + 1);
      if (b == std::string::npos || depth > 8) {
        Log::Error("Shader: " + where + ": bad include line '" + line + "'");
        continue;
      }
      std::string rel = line.substr(a + 1, b - a - 1);
      auto text = Resources::ReadText("shaders/" + rel);
      if (!text) {
        Log::Error("Shader: " + where + ": included file shaders/" + rel + " is missing");
        continue;
      }
      out += ExpandIncludes(*text, rel, depth + 1);
      out += '\n';
      continue;
    }
    out += line;
    out += '\n';
  }
  return out;
}

const char* kErrorVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
uniform mat4 vg_Model;
uniform mat4 vg_ViewProjection;
void main() { gl_Position = vg_ViewProjection * vg_Model * vec4(a_Position, 1.0); }
)";
const char* kErrorFragment = R"(#version 330 core
out vec4 o_Color;
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
  // The callback holds this object's address, so it must be unregistered before the object goes.
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
}

Shader::~Shader() {
  Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  return Cache().GetOrLoad(name, [&]() -> std::shared_ptr<Shader> {
    std::string vert = "shaders/" + name + ".vert", frag = "shaders/" + name + ".frag";
    auto v = Resources::ReadText(vert);
    auto f = Resources::ReadText(frag);
    // A picture effect needs only its fragment stage: the full-screen triangle is shared.
    if (!v && f) v = Resources::ReadText("shaders/Hidden/Blit.vert");
    if (!v || !f) {
      Log::Error("Shader: no shader '" + name + "' (" + Resources::Path(v ? frag : vert).string() + " is missing)");
      return nullptr;
    }
    return std::make_shared<Shader>(name, *v, *f);
  });
}

std::shared_ptr<Shader> Shader::Error() {
  static std::shared_ptr<Shader> error = std::make_shared<Shader>("Hidden/Error", kErrorVertex, kErrorFragment);
  return error;
}

namespace {
// Starts at 1, so a holder that remembers 0 sees a difference and resolves its shader.
uint64_t generation = 1;
}

void Shader::ClearCache() {
  Cache().Clear();
  ++generation;
}

uint64_t Shader::cacheGeneration() { return generation; }

Shader* Shader::Resolve(const std::string& name) {
  auto s = Find(name);
  // Compile also fails without a device; the error shader then fails too and the result is null.
  if (!s || !s->Compile()) s = Error();
  return s->Compile() ? s.get() : nullptr;
}

std::string Shader::Prepare(const std::string& source, bool gles, const std::string& where) {
  std::string s = ExpandIncludes(source, where, 0);
  size_t v = s.find("#version");
  std::string header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n"
                            : "#version 330 core\n";
  if (v != std::string::npos) {
    size_t end = s.find('\n', v);
    s.erase(v, end == std::string::npos ? std::string::npos : end - v + 1);
  }
  // The version line must come first; the line directive keeps error line numbers right.
  return header + "#line 2\n" + s;
}

bool Shader::Compile() {
  if (program_) return true;
  RenderDevice* device = Gpu::Device();
  // A failed compile is not tried again until ReleaseGpu clears the flag. A missing device does
  // not set it, so a call made once there is a device still compiles.
  if (failed_ || !device) return false;
  std::string log;
  const bool gles = device->isGles();
  program_ = device->CreateProgram(Prepare(vertexSource_, gles, name_ + ".vert"),
                                   Prepare(fragmentSource_, gles, name_ + ".frag"), name_, &log);
  if (!program_) {
    failed_ = true;
    Log::Error("Shader: '" + name_ + "' does not compile" + (gles ? " for OpenGL ES" : "") + ": " + log);
    return false;
  }
  locations_.clear();
  return true;
}

bool Shader::Use() {
  if (!Compile()) return false;
  Gpu::Device()->UseProgram(program_);
  return true;
}

int Shader::Location(const std::string& uniform) {
  if (!program_) return -1;
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  int loc = Gpu::Device()->UniformLocation(program_, uniform);
  // A result of -1 is stored as well, so a uniform the program lacks is looked up once.
  locations_.emplace(uniform, loc);
  return loc;
}

template <typename T>
void Shader::Set(const std::string& uniform, const T& value) {
  if (int l = Location(uniform); l >= 0) Gpu::Device()->SetUniform(l, value);
}

void Shader::SetInt(const std::string& u, int v) { Set(u, v); }
void Shader::SetFloat(const std::string& u, float v) { Set(u, v); }
void Shader::SetVec2(const std::string& u, const Vec2& v) { Set(u, v); }
void Shader::SetVec3(const std::string& u, const Vec3& v) { Set(u, v); }
void Shader::SetVec4(const std::string& u, const Vec4& v) { Set(u, v); }
void Shader::SetMat4(const std::string& u, const Mat4& m) { Set(u, m); }

void Shader::SetVec4Array(const std::string& u, const Vec4* values, int count) {
  if (int l = Location(u); l >= 0 && count > 0) Gpu::Device()->SetUniformArray(l, values, count);
}

void Shader::BeginMaterialValues() {
  // The last material's names become the ones to compare with. The clear matters when the previous
  // round was not ended and the old list still held names.
  previousMaterialValues_.swap(materialValues_);
  materialValues_.clear();
}

void Shader::SetMaterialFloat(const std::string& u, float v) {
  SetFloat(u, v);
  materialValues_.push_back({u, false});
}

void Shader::SetMaterialVec4(const std::string& u, const Vec4& v) {
  SetVec4(u, v);
  materialValues_.push_back({u, true});
}

void Shader::EndMaterialValues() {
  // If the last material set u_Gloss and u_Glow and this one sets only u_Gloss, u_Glow is put back
  // to zero here. The stored flag picks the setter that matches the uniform's type.
  for (const MaterialValue& old : previousMaterialValues_) {
    bool named = false;
    for (const MaterialValue& now : materialValues_) named = named || now.uniform == old.uniform;
    if (named) continue;
    if (old.vec4) SetVec4(old.uniform, Vec4(0));
    else SetFloat(old.uniform, 0.0f);
  }
  previousMaterialValues_.clear();
}

void Shader::ReleaseGpu() {
  if (program_) {
    if (RenderDevice* device = Gpu::Device()) device->DestroyProgram(program_);
  }
  // All that described the old program goes with it: locations may differ in the next one, and its
  // material values start from zero. Resetting the view lets TakeView ask for the shared uniforms
  // again.
  program_ = 0;
  failed_ = false;
  locations_.clear();
  materialValues_.clear();
  view_ = 0;
}

}  // namespace engine
