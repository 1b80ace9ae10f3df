// comicgen: paints the comic's slides and writes them as PNG files into the directory given on
// the command line. The same build always writes the same bytes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "Vinetas.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAncho = 1280, kAlto = 720;

// Write callback for stb_image_write; context is the vector to fill. It appends, so the result is
// right however many pieces the data comes in.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

// Writes beside the target and then renames, so the final name is not touched while bytes are
// being written. Returns false if the write or the rename fails.
bool WriteAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path tmp = path.string() + ".tmp";
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: comicgen OUTPUT_DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::error_code ec;
  fs::create_directories(dir, ec);
  // create_directories also returns false when the directory already exists, so the error code is
  // tested instead.
  if (ec) {
    std::fprintf(stderr, "comicgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  uint32_t semilla = 1;
  for (const comicgen::Vineta& v : comicgen::Vinetas()) {
    comicgen::Lienzo lienzo(kAncho, kAlto);
    v.pintar(lienzo);
    // Seeds run from 1 in list order, giving each panel its own grain, the same on every run.
    comicgen::Acabado(lienzo, semilla++);
    const std::vector<uint8_t> rgb = lienzo.Bytes();
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, kAncho, kAlto, 3, rgb.data(), kAncho * 3) ||
        !WriteAtomically(dir / (v.nombre + ".png"), png)) {
      std::fprintf(stderr, "comicgen: cannot write %s\n", (dir / (v.nombre + ".png")).c_str());
      return 1;
    }
  }
  // Reached only after every panel was written, since any failure returns earlier.
  std::ofstream(dir / ".comicgen-stamp") << "6\n";
  return 0;
}
