// The prop models: what the build wrote loads through the engine's model reader, is as big as
// the catalogue says, faces outwards, and the generator writes the same bytes on every run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "support/Fixtures.h"
#include "support/ScratchPaths.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json Catalogue() {
  std::ifstream in(fs::path(VIGILIA_TEST_SOURCE_DIR) / "tools/modelgen/catalogue.json");
  return nlohmann::json::parse(in).at("models");
}

/// Every model file the catalogue names: each prop and its second look.
std::vector<std::string> CataloguedModels() {
  std::vector<std::string> names;
  for (const auto& m : Catalogue()) {
    names.push_back(m.at("name"));
    if (m.contains("second")) names.push_back(m.at("second").at("name"));
  }
  return names;
}

std::string RunModelgen(const fs::path& dir, bool list) {
  const fs::path out = dir / "listing.txt";
  const std::string cmd = std::string(MODELGEN_TOOL) + " '" + (dir / "models").string() + "'" + (list ? " --list" : "") +
                          " > '" + out.string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return test::ReadBytes(out);
}

}  // namespace

TEST(Modelgen, GeneratorListMatchesTheCatalogue) {
  const test::ScratchDir dir("modelgen-list");
  std::istringstream listing(RunModelgen(dir.path(), true));
  std::set<std::string> listed;
  for (std::string line; std::getline(listing, line);)
    if (line.rfind("total", 0) != 0) listed.insert(line.substr(0, line.find(' ')));
  const std::vector<std::string> names = CataloguedModels();
  EXPECT_EQ(listed, std::set<std::string>(names.begin(), names.end()));
}

TEST(Modelgen, SameBytesOnEveryRun) {
  const test::ScratchDir a("modelgen-a"), b("modelgen-b");
  RunModelgen(a.path(), false);
  RunModelgen(b.path(), false);
  for (const std::string& name : CataloguedModels()) {
    const std::string first = test::ReadBytes(a / "models" / (name + ".obj"));
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_TRUE(first == test::ReadBytes(b / "models" / (name + ".obj"))) << name << " differs between two runs";
    EXPECT_TRUE(first == test::ReadBytes(test::AssetsDir() / "models/generated" / (name + ".obj")))
        << name << " in the assets folder is stale";
  }
}

// Each model reads through the engine by the name a scene gives it, carries texture coordinates,
// and winds every triangle to face the way its normals say (back-face culling keeps the outside).
TEST(Modelgen, ModelsLoadWithCoordinatesAndFaceOutwards) {
  for (const std::string& name : CataloguedModels()) {
    const auto mesh = engine::Mesh::Find("generated/" + name);
    ASSERT_TRUE(mesh) << name;
    ASSERT_GT(mesh->triangleCount(), 0u) << name;
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    bool anyUv = false;
    for (const auto& vertex : v) anyUv = anyUv || vertex.uv.x != 0 || vertex.uv.y != 0;
    EXPECT_TRUE(anyUv) << name << " has no texture coordinates";
    size_t inward = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const auto &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
      const engine::Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::dot(n, a.normal + b.normal + c.normal) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0u) << name << ": triangles wound against their normals";
  }
}

// The whole prop (its second look included) fills the catalogued size: centred on x and z with
// its base at y = 0, or from the hinge edge at x = 0 for a door.
TEST(Modelgen, PropsHaveTheirCataloguedSize) {
  constexpr float kTolerance = 0.03f;
  for (const auto& m : Catalogue()) {
    const std::string name = m.at("name");
    std::vector<std::string> parts{name};
    if (m.contains("second")) parts.push_back(m.at("second").at("name"));
    engine::Vec3 lo(1e9f), hi(-1e9f);
    for (const std::string& part : parts) {
      const auto mesh = engine::Mesh::Find("generated/" + part);
      ASSERT_TRUE(mesh) << part;
      lo = glm::min(lo, mesh->boundsMin());
      hi = glm::max(hi, mesh->boundsMax());
    }
    const auto size = m.contains("reach") ? m.at("reach") : m.at("size");
    const float w = size[0], d = size[1], h = size[2];
    const bool hinge = m.value("origin", "") == "hinge";
    const engine::Vec3 wantLo(hinge ? 0 : -w / 2, 0, -d / 2), wantHi(hinge ? w : w / 2, h, d / 2);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(lo[axis], wantLo[axis], kTolerance) << name << " axis " << axis;
      EXPECT_NEAR(hi[axis], wantHi[axis], kTolerance) << name << " axis " << axis;
    }
  }
}
