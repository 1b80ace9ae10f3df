#include "platform/render/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Gpu.h"

namespace engine {
namespace {

AssetCache<Shader>& Cache() {
  static AssetCache<Shader> c;
  return c;
}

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

unsigned CompileStage(GLenum stage, const std::string& src, const std::string& where, std::string& log) {
  GLuint s = glCreateShader(stage);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::string info(static_cast<size_t>(std::max(len, 1)), '\0');
    glGetShaderInfoLog(s, len, nullptr, info.data());
    log += where + ": " + info;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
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
uint64_t generation = 1;
}

void Shader::ClearCache() {
  Cache().Clear();
  ++generation;
}

uint64_t Shader::cacheGeneration() { return generation; }

Shader* Shader::Resolve(const std::string& name) {
  auto s = Find(name);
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
  if (failed_ || !Gpu::Available()) return false;
  std::string log;
  bool gles = Gpu::IsGles();
  GLuint vs = CompileStage(GL_VERTEX_SHADER, Prepare(vertexSource_, gles, name_ + ".vert"), name_ + ".vert", log);
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, Prepare(fragmentSource_, gles, name_ + ".frag"), name_ + ".frag", log);
  if (vs && fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glBindAttribLocation(p, 0, "a_Position");
    glBindAttribLocation(p, 1, "a_Normal");
    glBindAttribLocation(p, 2, "a_TexCoord");
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      program_ = p;
    } else {
      GLint len = 0;
      glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
      std::string info(static_cast<size_t>(std::max(len, 1)), '\0');
      glGetProgramInfoLog(p, len, nullptr, info.data());
      log += "link: " + info;
      glDeleteProgram(p);
    }
  }
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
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
  glUseProgram(program_);
  return true;
}

int Shader::Location(const std::string& uniform) {
  if (!program_) return -1;
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  int loc = glGetUniformLocation(program_, uniform.c_str());
  locations_.emplace(uniform, loc);
  return loc;
}

void Shader::SetInt(const std::string& u, int v) {
  if (int l = Location(u); l >= 0) glUniform1i(l, v);
}
void Shader::SetFloat(const std::string& u, float v) {
  if (int l = Location(u); l >= 0) glUniform1f(l, v);
}
void Shader::SetVec2(const std::string& u, const Vec2& v) {
  if (int l = Location(u); l >= 0) glUniform2f(l, v.x, v.y);
}
void Shader::SetVec3(const std::string& u, const Vec3& v) {
  if (int l = Location(u); l >= 0) glUniform3f(l, v.x, v.y, v.z);
}
void Shader::SetVec4(const std::string& u, const Vec4& v) {
  if (int l = Location(u); l >= 0) glUniform4f(l, v.x, v.y, v.z, v.w);
}
void Shader::SetMat4(const std::string& u, const Mat4& m) {
  if (int l = Location(u); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

void Shader::BeginMaterialValues() {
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
  if (program_) glDeleteProgram(program_);
  program_ = 0;
  failed_ = false;
  locations_.clear();
  materialValues_.clear();
  view_ = 0;
}

}  // namespace engine
