// Anything a material or an interface image can show: a picture file, generated pixels or a
// picture buffer a camera draws into.
#pragma once

namespace engine {

class TextureSource {
 public:
  virtual ~TextureSource() = default;
  /// The render device's texture (RGBA), uploaded or created on first use; 0 when there is no
  /// device (headless runs).
  virtual unsigned deviceTexture() = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Both kinds follow one convention: texture coordinate v = 0 is the bottom row of the
  // picture (files are turned over on upload), so a buffer and a file map the same way up.
};

}  // namespace engine
