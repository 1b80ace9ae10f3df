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
#include "platform/ui/Font.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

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

TEST_F(BrokenAssets, AFaultyModelIsLoggedOnceWithItsFileAndLine) {
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Mesh::Find("roto"), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("roto.obj:3"), std::string::npos) << errors_[0];
}

TEST(ObjModels, ACornerNamingAMissingCoordinateOrNormalIsAFault) {
  struct Case {
    const char* face;
  } cases[] = {{"f 1/-2 2/1 3/1"}, {"f 1/1 2/1 3/2"}, {"f 1//-2 2//1 3//1"}, {"f 1//1 2//1 3//5"}};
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
