// Broken picture, model and font files: named once in the log, never read again each frame.
#include "support/ScratchPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/Image.h"
#include "platform/ui/Font.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

const char* const kRealFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A real font's bytes, with helpers to find a table and overwrite big-endian numbers in it.
struct FontBytes {
  std::string bytes;
  FontBytes() {
    std::ifstream in(kRealFont, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  uint32_t Get(size_t at, int size) const {
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  }
  void Put(size_t at, uint32_t v, int size) {
    for (int i = size - 1; i >= 0; --i, v >>= 8) bytes[at + i] = static_cast<char>(v & 0xFF);
  }
  // The directory entry of a table (tag, checksum, offset, length).
  size_t Entry(const char* tag) const {
    for (size_t k = 0, n = Get(4, 2); k < n; ++k)
      if (bytes.compare(12 + 16 * k, 4, tag) == 0) return 12 + 16 * k;
    ADD_FAILURE() << "no table " << tag;
    return 0;
  }
  size_t Table(const char* tag) const { return Get(Entry(tag) + 8, 4); }
  // Where glyph g's outline starts in the file, and its length.
  std::pair<size_t, size_t> Glyph(uint32_t g) const {
    const bool longLoca = Get(Table("head") + 50, 2) == 1;
    const size_t loca = Table("loca");
    const uint32_t a = longLoca ? Get(loca + 4 * g, 4) : Get(loca + 2 * g, 2) * 2;
    const uint32_t b = longLoca ? Get(loca + 4 * g + 4, 4) : Get(loca + 2 * g + 2, 2) * 2;
    return {Table("glyf") + a, b - a};
  }
  // The first glyph whose contour count passes `want`.
  uint32_t FirstGlyph(bool (*want)(int16_t)) const {
    for (uint32_t g = 0; g < Get(Table("maxp") + 4, 2); ++g) {
      auto [at, length] = Glyph(g);
      if (length >= 10 && want(static_cast<int16_t>(Get(at, 2)))) return g;
    }
    ADD_FAILURE() << "no such glyph";
    return 0;
  }
};

class BrokenAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia_broken_assets");
    std::filesystem::create_directories(dir_ / "textures");
    std::filesystem::create_directories(dir_ / "models");
    std::filesystem::create_directories(dir_ / "fonts");
    std::ofstream(dir_ / "textures" / "rota.png") << "not a picture at all";
    std::ofstream(dir_ / "models" / "roto.obj") << "v 0 0 0\nv 1 0 0\nf 1 2 9\n";
    std::ofstream(dir_ / "fonts" / "Vacia.ttf");  // an empty file
    std::ofstream(dir_ / "fonts" / "Corta.ttf") << std::string("\0\1\0\0\0\7", 6);
    // A real font cut after its table directory: the tables it lists lie past the end.
    std::ifstream whole("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::string head(2048, '\0');
    whole.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(dir_ / "fonts" / "Cortada.ttf", std::ios::binary) << head;
    previous_ = Resources::Root();
    Resources::SetRoot(dir_);
  }
  void TearDown() override {
    log_.Stop();
    Resources::SetRoot(previous_);
  }

  std::filesystem::path dir_, previous_;
  test::LogCapture log_;
  std::vector<std::string>& errors_ = log_.errors;
};

}  // namespace

TEST_F(BrokenAssets, AnUnreadablePictureIsLoggedOnceWithItsFile) {
  // A material asks for its picture every time it is drawn.
  Material m;
  m.SetTexture("_MainTex", "rota");
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(Texture::Find("rota"), nullptr);
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("rota.png"), std::string::npos) << errors_[0];
}

TEST_F(BrokenAssets, APictureLargerThanTheLimitIsRefusedWithItsSize) {
  // Refused from the file's header, before gigabytes are decoded.
  ASSERT_TRUE(Image(Image::kMaxSide + 1, 1, Color::White()).SavePng((dir_ / "textures" / "ancha.png").string()));
  ASSERT_TRUE(Image(1, Image::kMaxSide + 1, Color::White()).SavePng((dir_ / "textures" / "alta.png").string()));
  ASSERT_TRUE(Image(Image::kMaxSide, 1, Color::White()).SavePng((dir_ / "textures" / "justa.png").string()));
  EXPECT_EQ(Texture::Find("ancha"), nullptr);
  EXPECT_EQ(Texture::Find("alta"), nullptr);
  ASSERT_NE(Texture::Find("justa"), nullptr) << "the largest side allowed is read";
  EXPECT_EQ(Texture::Find("justa")->width(), Image::kMaxSide);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("ancha.png: 8193x1"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[1].find("alta.png: 1x8193"), std::string::npos) << errors_[1];
}

TEST(Pictures, OnlyPngAndJpegAreRead) {
  test::LogCapture log;
  // Damaged PNM headers that once got through: one of width 0 came back as a picture without
  // pixels, one wider than its data made the decoder write out of bounds.
  const std::string dir = VIGILIA_TEST_SOURCE_DIR "/fuzz/regressions/picture/";
  for (const char* file : {"pnm-zero-width.ppm", "pnm-wider-than-its-data.ppm"}) {
    log.lines.clear();
    Image img = Image::LoadFile(dir + file);
    EXPECT_TRUE(img.empty()) << file;
    img.FlipVertically();  // an empty picture has nothing to turn over
    ASSERT_EQ(log.lines.size(), 1u) << file;
    EXPECT_NE(log.lines[0].find(std::string(file) + ": not a PNG or JPEG picture"), std::string::npos) << log.lines[0];
  }
  // A picture the game writes is still read.
  const std::string png = test::UniqueTestPath("picture").string() + ".png";
  ASSERT_TRUE(Image(3, 2, Color::White()).SavePng(png));
  EXPECT_EQ(Image::LoadFile(png).width, 3);
  std::filesystem::remove(png);
}

TEST_F(BrokenAssets, AFaultyModelIsLoggedOnceWithItsFileAndLine) {
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Mesh::Find("roto"), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("roto.obj:3"), std::string::npos) << errors_[0];
}

TEST(ObjModels, ACornerNamingAMissingCoordinateOrNormalIsAFault) {
  struct Case {
    const char* face;
  } cases[] = {{"f 1/-2 2/1 3/1"}, {"f 1/1 2/1 3/2"}, {"f 1//-2 2//1 3//1"}, {"f 1//1 2//1 3//5"},
               // Indices count from 1: a 0 names nothing, wherever it stands.
               {"f 0 2 3"}, {"f 1/0 2/1 3/1"}, {"f 1//0 2//1 3//1"}, {"f 1/1/0 2/1/1 3/1/1"},
               {"f 1/1/1/1 2 3"}, {"f 1x 2 3"}, {"f 99999999999 2 3"}};
  const std::string head = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\n";
  Log::SetEcho(false);
  test::LogCapture log;
  auto& errors = log.errors;
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(Mesh::LoadObj(head + c.face + "\n", "indices.obj"), nullptr) << c.face;
    ASSERT_EQ(errors.size(), 1u) << c.face;
    EXPECT_NE(errors[0].find("indices.obj:6"), std::string::npos) << errors[0];
  }
  log.Stop();
  EXPECT_NE(Mesh::LoadObj(head + "f 1/-1/-1 2/1/1 3/1/1\n", "indices.obj"), nullptr);
}

TEST_F(BrokenAssets, AMissingOrBrokenFontFallsBackEveryTime) {
  struct Case {
    const char* name;
  } cases[] = {{"NoHayTalFuente"}, {"Vacia"}, {"Corta"}, {"Cortada"}};
  Font* fallback = Font::Get();
  ASSERT_NE(fallback, nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(Font::Get(c.name), fallback) << c.name;
    EXPECT_EQ(Font::Get(c.name), fallback) << c.name << ", asked again";
  }
  EXPECT_EQ(Font::Load((dir_ / "fonts" / "Vacia.ttf").string()), nullptr);
  EXPECT_EQ(Font::Load((dir_ / "fonts" / "Corta.ttf").string()), nullptr);
  ASSERT_EQ(errors_.size(), 4u);
  EXPECT_NE(errors_[1].find("Vacia.ttf"), std::string::npos) << errors_[1];
}

// Fonts damaged inside tables that do lie in the file: each would send the glyph packer past the
// end of its data. Each is refused with one line naming the file and the fault, and the default
// font is used.
TEST_F(BrokenAssets, AFontWithDamagedTablesFallsBackToTheDefault) {
  using Damage = void (*)(FontBytes&);
  struct Case {
    const char* name;
    Damage damage;
    const char* fault;
  } cases[] = {
      {"MasGlifos", [](FontBytes& f) { f.Put(f.Table("maxp") + 4, 0xFFFF, 2); }, "65535 glyphs"},
      {"SinMetricas", [](FontBytes& f) { f.Put(f.Table("hhea") + 34, 0, 2); }, "'hhea'"},
      {"MetricasCortas", [](FontBytes& f) { f.Put(f.Entry("hmtx") + 12, 8, 4); }, "'hmtx'"},
      {"GlifoFuera",
       [](FontBytes& f) {
         const bool longLoca = f.Get(f.Table("head") + 50, 2) == 1;
         f.Put(f.Table("loca") + (longLoca ? 4 * 40 : 2 * 40), longLoca ? 0x7FFFFFF0 : 0xFFF0, longLoca ? 4 : 2);
       },
       "glyph 40"},
      {"SinUnidades", [](FontBytes& f) { f.Put(f.Table("head") + 18, 0, 2); }, "units per em"},
      {"MapaFuera",
       [](FontBytes& f) {
         const size_t cmap = f.Table("cmap");
         for (size_t k = 0; k < f.Get(cmap + 2, 2); ++k) f.Put(cmap + 4 + 8 * k + 4, 0x7FFFFFF0, 4);
       },
       "Unicode map"},
      {"PuntosDeMas",
       [](FontBytes& f) {
         auto [at, length] = f.Glyph(f.FirstGlyph([](int16_t contours) { return contours > 1; }));
         f.Put(at, 0x7FFF, 2);  // far more contours than its bytes hold
       },
       "lie past its end"},
      {"ParteDeSiMisma",
       [](FontBytes& f) {
         const uint32_t g = f.FirstGlyph([](int16_t contours) { return contours < 0; });
         f.Put(f.Glyph(g).first + 12, g, 2);  // its first part is itself
       },
       "is a part of itself"},
  };
  Font* fallback = Font::Get();
  ASSERT_NE(fallback, nullptr);
  for (const Case& c : cases) {
    FontBytes font;
    ASSERT_FALSE(font.bytes.empty());
    c.damage(font);
    std::ofstream(dir_ / "fonts" / (std::string(c.name) + ".ttf"), std::ios::binary) << font.bytes;
    errors_.clear();
    EXPECT_EQ(Font::Get(c.name), fallback) << c.name;
    EXPECT_EQ(Font::Get(c.name), fallback) << c.name << ", asked again";
    ASSERT_EQ(errors_.size(), 1u) << c.name;
    EXPECT_NE(errors_[0].find(std::string(c.name) + ".ttf"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.fault), std::string::npos) << errors_[0];
  }
  // The undamaged file reads, and packs its glyphs.
  FontBytes whole;
  std::ofstream(dir_ / "fonts" / "Entera.ttf", std::ios::binary) << whole.bytes;
  Font* intact = Font::Get("Entera");
  ASSERT_NE(intact, fallback);
  EXPECT_GT(intact->Atlas(24).glyphs.size(), 150u);
}
