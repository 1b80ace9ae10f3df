// modelgen: builds the house's prop models and writes them as OBJ files (with normals and
// texture coordinates) into the directory given on the command line. The same build always
// writes the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

#include "common/GeneratorOutput.h"
#include "Models.h"

namespace fs = std::filesystem;
using namespace modelgen;

namespace {

// Bumped whenever a recipe changes, so builds rebuild the models.
constexpr int kVersion = 1;

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<generator::Output> output = generator::OpenOutput("modelgen", argc, argv, exitCode);
  if (!output) return exitCode;
  const fs::path& dir = output->dir;
  const bool list = output->list;
  std::error_code ec;
  const auto start = std::chrono::steady_clock::now();
  size_t triangles = 0;
  for (const PropRecipe& recipe : Recipes()) {
    MeshBuilder body, second;
    recipe.build(body, second);
    for (auto [name, mesh] : {std::pair{recipe.name, &body}, {recipe.name + "_2", &second}}) {
      const fs::path file = dir / (name + ".obj");
      if (mesh->triangleCount() == 0) {
        fs::remove(file, ec);
        continue;
      }
      const std::string header = "# " + name + ": written by modelgen. Metres, +Y up, front towards +Z.\n";
      if (!generator::WriteAtomically(file, mesh->Obj(header))) {
        std::fprintf(stderr, "modelgen: cannot write %s\n", file.c_str());
        return 1;
      }
      triangles += mesh->triangleCount();
      if (list) {
        V3 lo, hi;
        mesh->Bounds(&lo, &hi);
        std::printf("%-18s %6zu triangles  x %6.3f..%6.3f  y %6.3f..%6.3f  z %6.3f..%6.3f\n", name.c_str(),
                    mesh->triangleCount(), lo.x, hi.x, lo.y, hi.y, lo.z, hi.z);
      }
    }
  }
  std::ofstream stamp(dir / ".modelgen-stamp");
  stamp << "modelgen " << kVersion << "\n";
  if (list) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("total %zu triangles, %.1f ms\n", triangles, ms);
  }
  return 0;
}
