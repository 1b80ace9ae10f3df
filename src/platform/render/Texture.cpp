/*
 * Finds pictures by name and puts them on the GPU when they are first needed. Find looks in the
 * cache, which also holds registered textures, and then on disk; deviceTexture uploads the pixels
 * and returns the handle. ReleaseGpu drops the handle and marks the texture dirty, so the next
 * deviceTexture call uploads again, reading the source file anew if the pixels were let go of.
 */
#include "platform/render/Texture.h"

#include <map>
#include <set>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"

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
  width_ = image_.width;
  height_ = image_.height;
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
}

Texture::~Texture() {
  // Unregistered first, so the callback cannot reach a texture that is being destroyed.
  Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

std::shared_ptr<Texture> Texture::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  std::shared_ptr<Texture> cached;
  // A hit may be null: that is a picture found unreadable earlier.
  if (Cache().TryGet(name, &cached)) return cached;
  std::string rel = "textures/" + name;
  // A dot anywhere in the name counts as an extension: "brick" becomes textures/brick.png,
  // "brick.jpg" stays as it is.
  if (name.find('.') == std::string::npos) rel += ".png";
  if (!Resources::Exists(rel)) {
    if (!Missing().TryGet(name, nullptr)) {
      // Only the presence of the name counts here; the stored value is null.
      Missing().Put(name, nullptr);
      Log::Error("Texture: no picture '" + name + "' (" + Resources::Path(rel).string() + ")");
    }
    return nullptr;
  }
  // An unreadable picture is remembered as null, so a material or a sprite asking each frame
  // neither reads the file again nor logs it again.
  return Cache().GetOrLoad(name, [&]() -> std::shared_ptr<Texture> {
    const std::string path = Resources::Path(rel).string();
    Image img = Image::LoadFile(path);
    if (img.empty()) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(img));
    texture->SetSourceFile(path);
    return texture;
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
    // Squares with an even x + y are magenta, so (0, 0) is magenta and (1, 0) black. Nearest
    // filtering keeps their edges hard when magnified.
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
  width_ = image_.width;
  height_ = image_.height;
  // Without this the new pixels would be let go of after the upload and later replaced by the old
  // file's.
  file_.clear();
  dirty_ = true;
}

void Texture::SetSourceFile(std::string path) { file_ = std::move(path); }

unsigned Texture::deviceTexture() {
  RenderDevice* device = Gpu::Device();
  if (!device) return 0;
  // A handle of 0 counts as not uploaded, so a failed creation is tried again on the next call.
  if (dirty_ || !tex_) {
    if (tex_) device->DestroyTexture(tex_);
    if (image_.empty() && !file_.empty()) {
      image_ = Image::LoadFile(file_);
      // The file changed or went since it was first read: the size the renderer knows stays.
      if (image_.width != width_ || image_.height != height_) {
        Log::Error("Texture: " + file_ + " is not the picture it was when first read");
        image_ = Image(width_, height_, Color(1, 0, 1, 1));
      }
    }
    TextureDescription d;
    d.width = image_.width;
    d.height = image_.height;
    // Points into image_, which must therefore keep its pixels until CreateTexture has returned.
    d.pixels = image_.pixels.data();
    d.linear = filter_ == Filter::Linear;
    d.repeat = wrap_ == Wrap::Repeat;
    d.mipmaps = true;
    tex_ = device->CreateTexture(d);
    dirty_ = false;
    // Only pixels that can be read again are dropped; generated ones have no file and stay.
    if (!file_.empty()) image_ = Image();
  }
  return tex_;
}

// Without a device there is nothing to destroy through, and the handle is simply forgotten.
void Texture::ReleaseGpu() {
  if (tex_) {
    if (RenderDevice* device = Gpu::Device()) device->DestroyTexture(tex_);
  }
  tex_ = 0;
  dirty_ = true;
}

}  // namespace engine
