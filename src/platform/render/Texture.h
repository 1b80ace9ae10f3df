// A picture on the GPU made from a PNG file under assets/textures/ or from generated pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/TextureSource.h"

namespace engine {

class Texture : public TextureSource {
 public:
  enum class Filter { Linear, Nearest };
  enum class Wrap { Repeat, Clamp };

  explicit Texture(Image image, Filter filter = Filter::Linear, Wrap wrap = Wrap::Repeat);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// A texture by name: one registered with Register, else the file assets/textures/NAME
  /// (".png" is added when the name has no extension). Cached; null (logged once) when missing.
  static std::shared_ptr<Texture> Find(const std::string& name);
  /// Makes generated pixels reachable by name from materials and scene files.
  static void Register(const std::string& name, std::shared_ptr<Texture> texture);
  /// A 1x1 white texture, what a material without a picture samples.
  static std::shared_ptr<Texture> White();
  /// Magenta and black squares, drawn where a named picture is missing or unreadable so the
  /// fault shows on screen.
  static std::shared_ptr<Texture> Checker();

  /// The pixels; empty for a picture read from a file once it is on the device (below).
  const Image& image() const { return image_; }
  /// Replaces the pixels; the GPU copy is refreshed on next use.
  void SetImage(Image image);
  /// The pixels came from this file: once uploaded they are let go of, and read from the file
  /// again when a new context needs them, so a picture is not kept twice.
  void SetSourceFile(std::string path);

  unsigned deviceTexture() override;
  int width() const override { return width_; }
  int height() const override { return height_; }

 private:
  void ReleaseGpu();

  Image image_;
  std::string file_;
  int width_ = 1, height_ = 1;
  Filter filter_;
  Wrap wrap_;
  unsigned tex_ = 0;
  bool dirty_ = true;
  int gpuId_ = 0;
};

}  // namespace engine
