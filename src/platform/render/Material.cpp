/*
 * Holds a material's values, reads them from JSON and hands them to a shader program. The Reflect
 * functions name the fields that ReadShared fills through the codec, and Shared keeps the result
 * by name. For a draw, ResolvedShader gives the program, and Apply sets the values and binds the
 * pictures, looking up by name those that have no source of their own. "_Color" and a "_MainTex"
 * given by name live in members of their own, while other parameters live in lists searched by
 * name.
 */
#include "platform/render/Material.h"


#include <map>

#include "platform/core/JsonReader.h"
#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistration.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace engine {

void MaterialFloat::Reflect(TypeBuilder<MaterialFloat>& t) {
  t.Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
}
VG_REGISTER_RECORD(MaterialFloat)

void MaterialColor::Reflect(TypeBuilder<MaterialColor>& t) {
  t.Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
}
VG_REGISTER_RECORD(MaterialColor)

void MaterialTexture::Reflect(TypeBuilder<MaterialTexture>& t) {
  // `source` is left out, so a picture set from code is not among the reflected fields.
  t.Field("name", &MaterialTexture::name).Field("texture", &MaterialTexture::texture);
}
VG_REGISTER_RECORD(MaterialTexture)

void Material::Reflect(TypeBuilder<Material>& t) {
  t.Field("shader", &Material::shader)
      .Field("color", &Material::color)
      .Field("texture", &Material::texture)
      .Field("tiling", &Material::tiling)
      .Field("offset", &Material::offset)
      .Field("queue", &Material::queue)
      .Field("twoSided", &Material::twoSided)
      .Field("floats", &Material::floats)
      .Field("colors", &Material::colors)
      .Field("textures", &Material::textures);
}
VG_REGISTER_RECORD(Material)

void Material::SetFloat(const std::string& name, float value) {
  for (auto& f : floats)
    if (f.name == name) {
      f.value = value;
      return;
    }
  floats.push_back({name, value});
}

float Material::GetFloat(const std::string& name, float fallback) const {
  for (auto& f : floats)
    if (f.name == name) return f.value;
  // A stored value may equal the fallback; HasFloat tells the two cases apart.
  return fallback;
}

bool Material::HasFloat(const std::string& name) const {
  for (auto& f : floats)
    if (f.name == name) return true;
  return false;
}

void Material::SetColor(const std::string& name, const Color& value) {
  // Apply sends the `color` member as "_Color" and IsTransparent reads its alpha, so the main
  // colour must not end up in the list.
  if (name == "_Color") {
    color = value;
    return;
  }
  for (auto& c : colors)
    if (c.name == name) {
      c.value = value;
      return;
    }
  colors.push_back({name, value});
}

Color Material::GetColor(const std::string& name) const {
  if (name == "_Color") return color;
  for (auto& c : colors)
    if (c.name == name) return c.value;
  // A name that was never set reads as black, just like a stored black.
  return Color::Black();
}

void Material::SetTexture(const std::string& name, const std::string& textureName) {
  if (name == "_MainTex") {
    texture = textureName;
    for (auto& t : textures)
      if (t.name == name) t.source.reset();
    // GetTexture and Apply prefer a listed "_MainTex" to `texture`, so an entry left here would
    // hide the new name.
    std::erase_if(textures, [&](const MaterialTexture& t) { return t.name == name; });
    return;
  }
  for (auto& t : textures)
    if (t.name == name) {
      t.texture = textureName;
      // A source wins over the name, so it has to go for the new name to show.
      t.source.reset();
      return;
    }
  textures.push_back({name, textureName, nullptr});
}

void Material::SetTexture(const std::string& name, std::shared_ptr<TextureSource> source) {
  // Here "_MainTex" goes into the list too, since `texture` can hold only a name. An existing
  // entry keeps its name, so setting a null source falls back to that picture.
  for (auto& t : textures)
    if (t.name == name) {
      t.source = std::move(source);
      return;
    }
  textures.push_back({name, "", std::move(source)});
}

std::shared_ptr<TextureSource> Material::ResolveTexture(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto rt = RenderTexture::Find(name)) return rt;
  return Texture::Find(name);
}

std::shared_ptr<TextureSource> Material::GetTexture(const std::string& name) const {
  // The first entry with this name decides: if it has neither source nor picture name the answer
  // is null, even for "_MainTex" with `texture` set.
  for (auto& t : textures)
    if (t.name == name) return t.source ? t.source : ResolveTexture(t.texture);
  // Looked up each time, as the other pictures are: a picture buffer may be forgotten and made
  // again under its name, and its camera then draws into the new one.
  if (name == "_MainTex") return ResolveTexture(texture);
  return nullptr;
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
  static AssetCache<Material> shared;
  return shared.GetOrLoad(name, [&] { return ReadShared(name); });
}

std::shared_ptr<Material> Material::ReadShared(const std::string& name) {
  auto m = std::make_shared<Material>();
  std::string rel = "materials/" + name + ".json";
  if (auto text = Resources::ReadText(rel)) {
    std::string error;
    auto j = JsonReader::Parse(*text, "Material: " + Resources::Path(rel).string(), &error);
    if (!j) Log::Error(error + "; a default material is used");
    else try {
      // Filled apart and moved over only when the whole read succeeds. If a field throws halfway,
      // `m` still holds plain defaults and not half of the file.
      Material read;
      FieldCodec<Material>::Read(read, *j, NullContext::Instance());
      *m = std::move(read);
    } catch (const std::exception& e) {
      Log::Error("Material: " + Resources::Path(rel).string() + ": " + e.what() + "; a default material is used");
    }
  }
  return m;
}

bool Material::IsTransparent() const {
  if (queue == RenderQueue::Transparent) return true;
  if (queue == RenderQueue::Opaque) return false;
  // Auto goes by the main colour alone: alpha 0.99 is transparent, while 0.9995 counts as opaque,
  // so a value a hair under 1 does not change the queue. Alpha inside a picture plays no part.
  return color.a < 0.999f;
}

void Material::Apply(Shader& program) const {
  RenderDevice* device = Gpu::Device();
  if (!device) return;
  program.SetVec4("_Color", color.ToVec4());
  program.SetVec4("_MainTex_ST", Vec4(tiling, offset));
  program.BeginMaterialValues();
  for (auto& f : floats) program.SetMaterialFloat(f.name, f.value);
  for (auto& c : colors) program.SetMaterialVec4(c.name, c.value.ToVec4());
  program.EndMaterialValues();
  int unit = 0;
  // A picture that was named but is missing or unreadable shows as the checker, so the fault is
  // seen; no picture at all samples white.
  auto bind = [&](const std::string& uniform, TextureSource* src, bool named) {
    // Pictures the program has no uniform for take no unit: if it lacks the second of three, the
    // third gets unit 1.
    if (program.Location(uniform) < 0) return;
    unsigned tex = src ? src->deviceTexture() : 0;
    // A source that exists but gives no device texture falls back to white; the checker is only
    // for a name that resolved to nothing.
    if (!tex) tex = (named && !src ? Texture::Checker() : Texture::White())->deviceTexture();
    device->BindTexture(unit, tex);
    // The sampler uniform takes the unit number, not the texture's id.
    program.SetInt(uniform, unit);
    ++unit;
  };
  // A listed "_MainTex" is bound by the loop below; binding it here as well would spend two units
  // on one uniform. Without one, the call is made even when no picture is set, so that the sampler
  // reads white and not whatever the unit held before.
  bool mainInList = false;
  for (auto& t : textures) mainInList |= t.name == "_MainTex";
  if (!mainInList) bind("_MainTex", GetTexture("_MainTex").get(), !texture.empty());
  // The temporary shared pointer lives until the call ends, which keeps the picture alive while
  // `bind` uses the raw pointer.
  for (auto& t : textures) bind(t.name, (t.source ? t.source : ResolveTexture(t.texture)).get(), !t.texture.empty());
}

}  // namespace engine

namespace engine {

// The result is kept as a plain pointer, which holds no program alive. A new cache generation
// therefore forces a lookup even when the shader name is unchanged.
Shader* Material::ResolvedShader() const {
  // A null program (no context yet) is looked up again next time.
  if (!resolved_ || resolvedName_ != shader || resolvedGeneration_ != Shader::cacheGeneration()) {
    resolved_ = Shader::Resolve(shader);
    resolvedName_ = shader;
    resolvedGeneration_ = Shader::cacheGeneration();
  }
  return resolved_;
}

// Lists are compared in order, so the same parameters set in a different order count as different.
// Sources are compared by pointer: two buffers with equal pixels do not match. The size checks
// come first because the loops index both lists with one counter.
bool Material::LooksLike(const Material& o) const {
  if (shader != o.shader || color != o.color || texture != o.texture || tiling != o.tiling ||
      offset != o.offset || queue != o.queue || twoSided != o.twoSided || floats.size() != o.floats.size() ||
      colors.size() != o.colors.size() || textures.size() != o.textures.size())
    return false;
  for (size_t i = 0; i < floats.size(); ++i)
    if (floats[i].name != o.floats[i].name || floats[i].value != o.floats[i].value) return false;
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i].name != o.colors[i].name || colors[i].value != o.colors[i].value) return false;
  for (size_t i = 0; i < textures.size(); ++i)
    if (textures[i].name != o.textures[i].name || textures[i].texture != o.textures[i].texture ||
        textures[i].source != o.textures[i].source)
      return false;
  return true;
}

}  // namespace engine
