#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <map>
#include <set>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Gpu.h"

namespace engine {
namespace {
AssetCache<Texture>& Cache() {
  static AssetCache<Texture> c;
  return c;
}
// Names already said to be missing. Not cached as missing: a picture may be registered later.
AssetCache<bool>& Missing() {
  static AssetCache<bool> m;
  return m;
}
}  // namespace

Texture::Texture(Image image, Filter filter, Wrap wrap) : image_(std::move(image)), filter_(filter), wrap_(wrap) {
  if (image_.empty()) image_ = Image(1, 1, Color(1, 0, 1, 1));  // a visible mark for a bad picture
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
}

Texture::~Texture() {
  Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

std::shared_ptr<Texture> Texture::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  std::shared_ptr<Texture> cached;
  if (Cache().TryGet(name, &cached)) return cached;
  std::string rel = "textures/" + name;
  if (name.find('.') == std::string::npos) rel += ".png";
  if (!Resources::Exists(rel)) {
    if (!Missing().TryGet(name, nullptr)) {
      Missing().Put(name, nullptr);
      Log::Error("Texture: no picture '" + name + "' (" + Resources::Path(rel).string() + ")");
    }
    return nullptr;
  }
  // An unreadable picture is remembered as null, so a material or a sprite asking each frame
  // neither reads the file again nor logs it again.
  return Cache().GetOrLoad(name, [&]() -> std::shared_ptr<Texture> {
    Image img = Image::LoadFile(Resources::Path(rel).string());
    return img.empty() ? nullptr : std::make_shared<Texture>(std::move(img));
  });
}

void Texture::Register(const std::string& name, std::shared_ptr<Texture> texture) {
  Cache().Put(name, std::move(texture));
  Missing().Erase(name);
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> white = std::make_shared<Texture>(Image(1, 1, Color::White()), Filter::Nearest);
  return white;
}

std::shared_ptr<Texture> Texture::Checker() {
  static std::shared_ptr<Texture> checker = [] {
    const int side = 8;
    Image img(side, side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) img.Set(x, y, (x + y) % 2 ? Color(0, 0, 0, 1) : Color(1, 0, 1, 1));
    return std::make_shared<Texture>(std::move(img), Filter::Nearest);
  }();
  return checker;
}

void Texture::SetImage(Image image) {
  image_ = image.empty() ? Image(1, 1, Color(1, 0, 1, 1)) : std::move(image);
  dirty_ = true;
}

unsigned Texture::glTexture() {
  if (!Gpu::Available()) return 0;
  if (!tex_) glGenTextures(1, &tex_);
  if (dirty_) {
    glBindTexture(GL_TEXTURE_2D, tex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Image upright = image_;  // GL's first row is the bottom one
    upright.FlipVertically();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 upright.pixels.data());
    bool mips = filter_ == Filter::Linear && image_.width > 1 && image_.height > 1;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    GLint minF = filter_ == Filter::Nearest ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    GLint magF = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    dirty_ = false;
  }
  return tex_;
}

void Texture::ReleaseGpu() {
  if (tex_) glDeleteTextures(1, &tex_);
  tex_ = 0;
  dirty_ = true;
}

}  // namespace engine
