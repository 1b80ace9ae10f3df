// The painted textures: what the build wrote is complete, repeats without a seam, and the
// generator writes the same bytes on every run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "support/Fixtures.h"
#include "support/ScratchPaths.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> CataloguedTextures() {
  std::ifstream in(fs::path(VIGILIA_TEST_SOURCE_DIR) / "tools/texgen/catalogue.json");
  const nlohmann::json j = nlohmann::json::parse(in);
  std::vector<std::string> names;
  for (const auto& t : j.at("textures")) names.push_back(t.at("name").get<std::string>());
  return names;
}

fs::path Generated(const std::string& name) { return test::AssetsDir() / "textures/generated" / (name + ".png"); }

/// How hard the picture changes from column x to column x + 1 (x = width - 1 is the wrap back
/// to column 0). Each column is blurred along its length first, so fine grain does not hide a
/// jump in the broad tones; the step is the median over eight stretches of the column, so one
/// crack crossing it counts for little while a line the full height of the picture counts fully.
std::vector<float> ColumnSteps(const engine::Image& img, bool rows) {
  const int w = rows ? img.height : img.width, h = rows ? img.width : img.height;
  auto at = [&](int a, int b) { return rows ? img.At(b, a) : img.At(a, b); };
  std::vector<float> blurred(static_cast<size_t>(w) * h * 3);
  constexpr int kRadius = 4, kStretches = 8;
  for (int a = 0; a < w; ++a)
    for (int b = 0; b < h; ++b) {
      float sum[3] = {0, 0, 0};
      for (int k = -kRadius; k <= kRadius; ++k) {
        const engine::Color c = at(a, ((b + k) % h + h) % h);
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
      }
      for (int ch = 0; ch < 3; ++ch) blurred[(static_cast<size_t>(a) * h + b) * 3 + ch] = sum[ch] / (2 * kRadius + 1);
    }
  std::vector<float> steps(w);
  for (int a = 0; a < w; ++a) {
    const int next = (a + 1) % w;
    std::vector<float> stretch(kStretches, 0.0f);
    for (int b = 0; b < h; ++b)
      for (int ch = 0; ch < 3; ++ch) {
        const size_t i = static_cast<size_t>(b) * 3 + ch;
        stretch[b * kStretches / h] += std::abs(blurred[static_cast<size_t>(a) * h * 3 + i] - blurred[static_cast<size_t>(next) * h * 3 + i]);
      }
    std::nth_element(stretch.begin(), stretch.begin() + kStretches / 2, stretch.end());
    steps[a] = stretch[kStretches / 2] * kStretches / h;
  }
  return steps;
}

/// True when the wrap from the last column (or row) to the first is no harsher than the harshest
/// step inside the picture: a seam in the broad tones stands out against smooth steps, while a
/// grout line or a board edge that happens to fall on the wrap is as sharp as its fellows.
bool WrapsSmoothly(const engine::Image& img, bool rows, float* wrapStep = nullptr, float* harshest = nullptr) {
  std::vector<float> steps = ColumnSteps(img, rows);
  const float wrap = steps.back();
  steps.pop_back();
  const float most = *std::max_element(steps.begin(), steps.end());
  if (wrapStep) *wrapStep = wrap;
  if (harshest) *harshest = most;
  return wrap <= 1.1f * most + 0.002f;
}

engine::Image Crop(const engine::Image& img, int size) {
  engine::Image out(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.Set(x, y, img.At(x, y));
  return out;
}

}  // namespace

TEST(Texgen, EveryCataloguedTextureIsBuiltAtTileSize) {
  const std::vector<std::string> names = CataloguedTextures();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const engine::Image img = engine::Image::LoadFile(Generated(name).string());
    EXPECT_EQ(img.width, 512) << name;
    EXPECT_EQ(img.height, 512) << name;
  }
}

// The catalogue the level is written against and the generator's own list name the same set.
TEST(Texgen, GeneratorListMatchesTheCatalogue) {
  const test::ScratchDir dir("texgen-list");
  const fs::path listing = dir / "list.txt";
  ASSERT_EQ(std::system((std::string(TEXGEN_TOOL) + " '" + dir.path().string() + "' --list > '" + listing.string() + "'").c_str()), 0);
  std::set<std::string> listed;
  std::ifstream in(listing);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("total", 0) != 0) listed.insert(line.substr(0, line.find(' ')));
  const std::vector<std::string> names = CataloguedTextures();
  EXPECT_EQ(listed, std::set<std::string>(names.begin(), names.end()));
}

TEST(Texgen, SameBytesOnEveryRun) {
  const test::ScratchDir a("texgen-a"), b("texgen-b");
  ASSERT_EQ(std::system((std::string(TEXGEN_TOOL) + " '" + a.path().string() + "'").c_str()), 0);
  ASSERT_EQ(std::system((std::string(TEXGEN_TOOL) + " '" + b.path().string() + "'").c_str()), 0);
  for (const std::string& name : CataloguedTextures()) {
    const std::string first = test::ReadBytes(a / (name + ".png"));
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_TRUE(first == test::ReadBytes(b / (name + ".png"))) << name << " differs between two runs";
    // And the build's copy is the same picture, so a fresh clone shows what was reviewed.
    EXPECT_TRUE(first == test::ReadBytes(Generated(name))) << name << " in the assets folder is stale";
  }
}

TEST(Texgen, TexturesRepeatWithoutASeam) {
  for (const std::string& name : CataloguedTextures()) {
    const engine::Image img = engine::Image::LoadFile(Generated(name).string());
    ASSERT_FALSE(img.empty()) << name;
    for (bool rows : {false, true}) {
      float wrap = 0, harshest = 0;
      EXPECT_TRUE(WrapsSmoothly(img, rows, &wrap, &harshest))
          << name << (rows ? " top to bottom" : " left to right") << ": wrap step " << wrap << ", harshest inside "
          << harshest;
    }
  }
}

// The measure is sharp enough: plaster cut short (its broad mottling no longer meets) shows a
// seam both ways, and a hard line lying on the wrap of a picture that does repeat is no seam.
TEST(Texgen, SeamMeasureTellsACutFromALine) {
  const engine::Image plaster = engine::Image::LoadFile(Generated("yeso").string());
  ASSERT_FALSE(plaster.empty());
  const engine::Image cut = Crop(plaster, 300);
  EXPECT_FALSE(WrapsSmoothly(cut, false));
  EXPECT_FALSE(WrapsSmoothly(cut, true));
  engine::Image lined = plaster;
  for (int i = 0; i < lined.width; ++i)
    for (int k : {0, 200}) lined.Set(k, i, engine::Color::Black());
  EXPECT_TRUE(WrapsSmoothly(lined, false));
}
