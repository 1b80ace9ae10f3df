// texgen: paints the house's tileable textures and writes them as PNG files into the directory
// given on the command line. The same build always writes the same bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <stb_image_write.h>

#include "common/GeneratorOutput.h"
#include "Textures.h"

namespace fs = std::filesystem;
using namespace texgen;

namespace {

// Bumped whenever a recipe changes, so builds repaint.
constexpr int kVersion = 2;

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<generator::Output> output = generator::OpenOutput("texgen", argc, argv, exitCode);
  if (!output) return exitCode;
  const fs::path& dir = output->dir;
  const bool list = output->list;
  // Each picture is painted and encoded on its own; a few workers share the list. The bytes do
  // not depend on which worker took which picture.
  const std::vector<TextureRecipe>& recipes = Recipes();
  struct Result {
    std::vector<uint8_t> png;
    double ms = 0;
  };
  std::vector<Result> results(recipes.size());
  std::atomic<size_t> next{0};
  const auto start = std::chrono::steady_clock::now();
  auto work = [&] {
    for (size_t i; (i = next++) < recipes.size();) {
      const auto begun = std::chrono::steady_clock::now();
      Canvas canvas(kTileSize);
      recipes[i].paint(canvas, recipes[i].seed);
      const std::vector<uint8_t> rgb = canvas.Bytes();
      stbi_write_png_to_func(AppendBytes, &results[i].png, kTileSize, kTileSize, 3, rgb.data(), kTileSize * 3);
      results[i].ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    }
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (size_t i = 0; i < recipes.size(); ++i) {
    const fs::path file = dir / (recipes[i].name + ".png");
    if (results[i].png.empty() || !generator::WriteAtomically(file, results[i].png)) {
      std::fprintf(stderr, "texgen: cannot write %s\n", file.c_str());
      return 1;
    }
    if (list)
      std::printf("%-18s %dx%d %8zu bytes %6.1f ms\n", recipes[i].name.c_str(), kTileSize, kTileSize,
                  results[i].png.size(), results[i].ms);
  }
  std::ofstream stamp(dir / ".texgen-stamp");
  stamp << "texgen " << kVersion << "\n";
  if (list) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("total %.1f ms\n", ms);
  }
  return 0;
}
