// How a surface is drawn: a shader by name, a colour (its opacity shows), a picture and named
// float, colour and picture parameters handed to the shader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class Shader;
class TextureSource;

/// Drawing order of a material: opaque surfaces first (depth written), then transparent ones
/// back to front, blended by their alpha. Auto picks Transparent when the colour's alpha is
/// below 1, so fading a colour out just works.
enum class RenderQueue { Auto, Opaque, Transparent };
VG_ENUM(engine::RenderQueue, {{0, "Auto"}, {1, "Opaque"}, {2, "Transparent"}});

struct MaterialFloat {
  VG_RECORD(MaterialFloat)
  static void Reflect(TypeBuilder<MaterialFloat>& t);
  std::string name;
  float value = 0;
};

struct MaterialColor {
  VG_RECORD(MaterialColor)
  static void Reflect(TypeBuilder<MaterialColor>& t);
  std::string name;
  Color value;
};

struct MaterialTexture {
  VG_RECORD(MaterialTexture)
  static void Reflect(TypeBuilder<MaterialTexture>& t);
  std::string name;
  /// A picture buffer's name, a registered texture or a file under assets/textures/.
  std::string texture;
  /// Set from code (generated pixels, a camera's buffer); wins over `texture`.
  std::shared_ptr<TextureSource> source;
};

/// In a scene file: {"shader": "Standard", "color": [1,0,0,0.5], "texture": "suelo.png",
/// "floats": [{"name": "_Glossiness", "value": 0.2}], "colors": [...], "textures": [...]}.
/// The shader receives "_Color", "_MainTex" (white when none), "_MainTex_ST" (tiling xy,
/// offset zw) and every named parameter under its own name.
struct Material {
  VG_RECORD(Material)
  static void Reflect(TypeBuilder<Material>& t);

  std::string shader = "Standard";
  Color color = Color::White();
  std::string texture;
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  RenderQueue queue = RenderQueue::Auto;
  /// Draws back faces too (leaves, paper, the inside of a box).
  bool twoSided = false;
  std::vector<MaterialFloat> floats;
  std::vector<MaterialColor> colors;
  std::vector<MaterialTexture> textures;

  void SetFloat(const std::string& name, float value);
  /// The named float, or `fallback` when it was never set.
  float GetFloat(const std::string& name, float fallback = 0) const;
  bool HasFloat(const std::string& name) const;
  /// "_Color" is the main colour; other names are extra parameters.
  void SetColor(const std::string& name, const Color& value);
  Color GetColor(const std::string& name) const;
  /// "_MainTex" is the main picture.
  void SetTexture(const std::string& name, const std::string& textureName);
  void SetTexture(const std::string& name, std::shared_ptr<TextureSource> source);
  /// The picture bound to `name`, resolved by name (null when there is none).
  std::shared_ptr<TextureSource> GetTexture(const std::string& name) const;
  void SetShader(const std::string& name) { shader = name; }

  bool IsTransparent() const;
  /// Resolves the picture names: picture buffers first, then textures.
  static std::shared_ptr<TextureSource> ResolveTexture(const std::string& name);

  /// A material shared by name: every renderer naming it in "sharedMaterial" draws with this
  /// one object, so one change (a blinking colour) shows on all of them. Read from
  /// assets/materials/NAME.json (the same members as above) on first use; a missing file gives
  /// a default material, a bad one is logged with the file and field.
  static std::shared_ptr<Material> Shared(const std::string& name);

  /// Makes `program` current-ready with this material's values; texture units from 0 up.
  void Apply(Shader& program) const;

  /// The program to draw with (Shader::Resolve of `shader`), looked up again only when the name
  /// changed since the last call, not for every draw.
  Shader* ResolvedShader() const;

  /// The same values in every member, pictures included: two renderers with materials that
  /// look the same can be drawn as one.
  bool LooksLike(const Material& other) const;

 private:
  /// Reads assets/materials/NAME.json (what Shared caches).
  static std::shared_ptr<Material> ReadShared(const std::string& name);

  mutable std::string resolvedName_;
  mutable uint64_t resolvedGeneration_ = 0;
  mutable Shader* resolved_ = nullptr;
};

}  // namespace engine
