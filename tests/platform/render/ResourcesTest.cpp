// Meshes, model files, shaders and pictures: what the renderer reads from assets/ and code.
#include "support/ScratchPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "support/LogCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"
#include "platform/render/PictureEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

using namespace engine;
using test::Near;

namespace {
// Closed shapes: every edge is shared by exactly two triangles running it in opposite
// directions, which is what consistent outward winding means.
bool ClosedAndConsistent(const Mesh& m) {
  // Keys are directed edges, so A to B and B to A are counted apart. The map gets its own ordering
  // because the pairs must be compared by rounded position, not by exact floats.
  std::map<std::pair<Vec3, Vec3>, int, bool (*)(const std::pair<Vec3, Vec3>&, const std::pair<Vec3, Vec3>&)> edges(
      [](const std::pair<Vec3, Vec3>& a, const std::pair<Vec3, Vec3>& b) {
        auto key = [](const std::pair<Vec3, Vec3>& e) {
          // Corners are matched by position, not by index, since a mesh may repeat a point with
          // another normal or texture coordinate. Rounding to steps of 1/10000 absorbs small float
          // errors: 0.5 and 0.50001 both give 5000 and count as one point.
          auto q = [](float v) { return static_cast<long>(std::lround(v * 10000)); };
          return std::make_tuple(q(e.first.x), q(e.first.y), q(e.first.z), q(e.second.x), q(e.second.y), q(e.second.z));
        };
        return key(a) < key(b);
      });
  const auto& v = m.vertices();
  const auto& idx = m.indices();
  // Takes whole triangles, so the index count must be a multiple of three or the inner loop reads
  // past the end. The modulo closes the loop: k = 2 joins the third corner back to the first.
  for (size_t i = 0; i < idx.size(); i += 3)
    for (int k = 0; k < 3; ++k) edges[{v[idx[i + k]].position, v[idx[i + (k + 1) % 3]].position}]++;
  for (auto& [e, n] : edges) {
    auto it = edges.find({e.second, e.first});
    // A count of 2 means two triangles run the edge the same way, so one of them is flipped or
    // doubled. A missing reverse means an open border.
    if (n != 1 || it == edges.end() || it->second != 1) return false;
  }
  // A mesh with no triangles also ends here with true, which is why the caller checks the triangle
  // count separately.
  return true;
}
}  // namespace

TEST(Meshes, GeneratedShapesAreClosedAndSized) {
  struct Case {
    const char* name;
    // The flat shapes have a border whose edges belong to a single triangle, so the edge check
    // would fail for them and is skipped.
    bool closed;
    Vec3 min, max;
  } cases[] = {{"box", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
               {"sphere", true, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
               {"cylinder", true, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
               {"capsule", true, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
               {"plane", false, {-5, 0, -5}, {5, 0, 5}},
               {"quad", false, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}};
  for (const Case& c : cases) {
    auto m = Mesh::Find(c.name);
    ASSERT_NE(m, nullptr) << c.name;
    EXPECT_GT(m->triangleCount(), 0u);
    if (c.closed) {
      EXPECT_TRUE(ClosedAndConsistent(*m)) << c.name;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(m->boundsMin()[k], c.min[k], 1e-3f) << c.name;
      EXPECT_NEAR(m->boundsMax()[k], c.max[k], 1e-3f) << c.name;
    }
    for (const Vertex& v : m->vertices()) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << c.name;
  }
  // Compares the returned pointers, so another name in another case must lead to the very same
  // mesh. Box was already found above, so two nulls cannot make this pass.
  EXPECT_EQ(Mesh::Find("Cube"), Mesh::Find("box"));
}

TEST(Meshes, ObjModelsReadPolygonsAndReportFaults) {
  // A square as one polygon with relative indices and no normals: two flat triangles facing +Y.
  auto m = Mesh::LoadObj("# square\nv 0 0 0\nv 0 0 1\nv 1 0 1\nv 1 0 0\nvt 0 0\nf -4/1 -3/1 -2/1 -1/1\n", "mem");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->triangleCount(), 2u);
  // The direction comes from the corner order: the first two sides, (0,0,1) and (1,0,1) from the
  // first corner, have the cross product (0,1,0). Reversing the face would give -Y.
  for (const Vertex& v : m->vertices()) EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
  auto withNormals = Mesh::LoadObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 2\nf 1//1 2//1 3//1\n", "mem");
  ASSERT_NE(withNormals, nullptr);
  EXPECT_EQ(withNormals->vertices().size(), 3u) << "shared corners are not duplicated";
  // The file gives this normal a length of 2, so the loader has to normalise what it reads.
  EXPECT_NEAR(withNormals->vertices()[0].normal.z, 1.0f, 1e-5f);

  test::LogCapture log;
  // The face asks for vertex 7 when only two exist. It stands on the third line, and the error
  // must carry that number after the name passed in.
  EXPECT_EQ(Mesh::LoadObj("v 0 0 0\nv 1 0 0\nf 1 2 7\n", "roto.obj"), nullptr);
  EXPECT_EQ(Mesh::LoadObj("v 0 0\n", "corto.obj"), nullptr);
  EXPECT_EQ(Mesh::Find("no_existe"), nullptr);
  // Stops the test here if the count is off, because the lines below index the list. The errors
  // are expected in the order of the three calls above.
  ASSERT_EQ(log.errors.size(), 3u);
  EXPECT_NE(log.errors[0].find("roto.obj:3"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[1].find("corto.obj:1"), std::string::npos) << log.errors[1];
  EXPECT_NE(log.errors[2].find("no_existe"), std::string::npos);
}

TEST(Meshes, EveryModelFileLoads) {
  int count = 0;
  for (auto& e : std::filesystem::directory_iterator(Resources::Path("models"))) {
    if (e.path().extension() != ".obj") continue;
    ++count;
    // Looks the model up by its bare name, without folder or extension, the same way the built-in
    // shapes are found.
    EXPECT_NE(Mesh::Find(e.path().stem().string()), nullptr) << e.path();
  }
  // Without this, a folder holding no .obj files would let the test pass having checked nothing.
  EXPECT_GT(count, 0);
}

TEST(Materials, ParametersByNameAndPictureNames) {
  Material m;
  m.SetFloat("_Intensity", 0.7f);
  m.SetFloat("_Intensity", 0.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Intensity"), 0.5f);
  // Setting a name twice must replace the value, not append a second entry.
  EXPECT_EQ(m.floats.size(), 1u);
  EXPECT_FLOAT_EQ(m.GetFloat("_Nada", 3.0f), 3.0f);
  m.SetColor("_Color", {1, 0, 0, 0.5f});
  EXPECT_TRUE(m.IsTransparent());
  m.SetColor("_ScanLinesColor", {0, 1, 0, 1});
  EXPECT_EQ(m.GetColor("_ScanLinesColor"), Color(0, 1, 0, 1));
  // Registers a picture made in code under a name, so the lookup below succeeds without a file.
  Texture::Register("generada", std::make_shared<Texture>(Image(2, 2, {0, 0, 1, 1})));
  m.SetTexture("_SecondaryTex", "generada");
  ASSERT_NE(m.GetTexture("_SecondaryTex"), nullptr);
  EXPECT_EQ(m.GetTexture("_SecondaryTex")->width(), 2);
  test::LogCapture log;
  m.SetTexture("_MainTex", "falta.png");
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Headless, ComponentsTakeSceneFieldsWithoutARenderer) {
  Engine engine;  // headless
  const char* scene = R"({
    "settings": {"render": {"fog": true, "fogColor": [0.1, 0.1, 0.1]}},
    "objects": [
      {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 45, "cullingMask": 5, "clearFlags": "DepthOnly",
        "depth": 2, "targetTexture": "Dron", "targetWidth": 128, "backgroundColor": "#102030"},
        {"type": "PictureEffect", "material": {"shader": "Hidden/VHS", "floats": [{"name": "_Intensity", "value": 0.713}]}}]},
      {"name": "Caja", "layer": "Interactivo", "components": [{"type": "MeshFilter", "mesh": "sphere"},
        {"type": "MeshRenderer", "material": {"shader": "Unlit", "color": [1, 0, 0, 0.25], "queue": "Transparent",
          "texture": "madera.png", "tiling": [2, 2], "twoSided": true,
          "colors": [{"name": "_EmissionColor", "value": [0, 1, 0]}]}},
        {"type": "Outline", "color": "#00ff00", "width": 5, "throughWalls": false}]},
      {"name": "Luz", "components": [{"type": "Light", "lightType": "Spot", "range": 7, "spotAngle": 40, "intensity": 2}]}
    ]})";
  std::string error;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("H", scene, &error)) << error;
  auto& r = engine.GetModule<Renderer>();
  EXPECT_FALSE(r.active());
  engine.StepFrames(2);
  auto* cam = GameObject::Find("Cam")->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(cam->fieldOfView, 45);
  EXPECT_EQ(cam->cullingMask, 5);
  // Mask 5 is binary 101, so bits 0 and 2 are set: layer 2 is drawn (5 & 4 is 4) and layer 1 is
  // not (5 & 2 is 0).
  EXPECT_TRUE(cam->DrawsLayer(2));
  EXPECT_FALSE(cam->DrawsLayer(1));
  EXPECT_EQ(cam->clearFlags, CameraClear::DepthOnly);
  EXPECT_EQ(cam->targetTexture, "Dron");
  EXPECT_EQ(cam->targetWidth, 128);
  // Green is the middle pair of #102030, 0x20 or 32, giving 32 / 255, about 0.125.
  EXPECT_NEAR(cam->backgroundColor.g, 0x20 / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(GameObject::Find("Cam")->GetComponent<PictureEffect>()->material().GetFloat("_Intensity"), 0.713f);
  auto* mr = GameObject::Find("Caja")->GetComponent<MeshRenderer>();
  EXPECT_EQ(mr->material().queue, RenderQueue::Transparent);
  EXPECT_EQ(mr->material().tiling, Vec2(2, 2));
  EXPECT_TRUE(mr->material().twoSided);
  // The scene gives only three numbers, so alpha must default to 1.
  EXPECT_EQ(mr->material().GetColor("_EmissionColor"), Color(0, 1, 0, 1));
  EXPECT_EQ(GameObject::Find("Caja")->GetComponent<MeshFilter>()->meshName(), "sphere");
  auto* outline = GameObject::Find("Caja")->GetComponent<Outline>();
  EXPECT_FALSE(outline->throughWalls);
  EXPECT_FLOAT_EQ(outline->width, 5);
  auto* light = GameObject::Find("Luz")->GetComponent<Light>();
  EXPECT_EQ(light->type, LightType::Spot);
  EXPECT_FLOAT_EQ(light->spotAngle, 40);
  std::string shotError;
  // With no active renderer a screenshot has to fail with a reason, and a screen capture has to
  // come back empty.
  EXPECT_FALSE(r.Screenshot(test::UniqueTestPath("nada.png").string(), &shotError));
  EXPECT_FALSE(shotError.empty());
  EXPECT_TRUE(r.CaptureScreen().empty());
}

// Every shader under assets/shaders/ compiles for desktop GL and for OpenGL ES 3.0, the phones'.
class ShaderCompile : public test::RenderFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // Set before the base set-up runs, so that it sees the flag for this parameter.
    gles_ = GetParam();
    RenderFixture::SetUp();
  }
};

TEST_P(ShaderCompile, EveryShaderCompiles) {
  test::LogCapture log;
  int count = 0;
  auto root = Resources::Path("shaders");
  for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".frag") continue;
    // Builds the name from the path below the root, with forward slashes on every platform:
    // Hidden/VHS.frag becomes Hidden/VHS.
    std::string name = std::filesystem::relative(e.path(), root).replace_extension("").generic_string();
    auto shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_TRUE(shader->Compile()) << name << (gles_ ? " (ES)" : "");
    ++count;
  }
  EXPECT_GE(count, 6);
  // Must come before the broken program below, whose own error is expected and would otherwise be
  // reported as a failure. Earlier errors would also upset the count of one checked afterwards.
  for (auto& l : log.errors) ADD_FAILURE() << l;
  // A broken program logs its name and is replaced by the error program, not a crash.
  Shader bad("Roto", "#version 330 core\nvoid main() { gl_Position = vec4(0); }\n", "#version 330 core\nnope\n");
  EXPECT_FALSE(bad.Compile());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Roto"), std::string::npos);
}

// The flag becomes a readable suffix in the test name; googletest allows only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(DesktopAndEs, ShaderCompile, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "OpenGlEs3" : "OpenGl33"; });

TEST(Materials, APictureBufferMadeAgainUnderItsNameIsTheOneShown) {
  Material m;
  m.SetTexture("_MainTex", "MonitorRehecho");
  m.SetTexture("_SecondaryTex", "MonitorRehecho");
  auto first = RenderTexture::Get("MonitorRehecho", 8, 8);
  // The names were set before any buffer existed, so the lookup must happen when the texture is
  // asked for. This read also gives the first slot a chance to hold on to the old buffer.
  EXPECT_EQ(m.GetTexture("_MainTex"), first);
  // Its owner lets it go; a camera naming it makes a new one on its next frame.
  RenderTexture::Forget("MonitorRehecho");
  auto second = RenderTexture::Get("MonitorRehecho", 8, 8);
  ASSERT_NE(first, second);
  EXPECT_EQ(m.GetTexture("_MainTex"), second);
  // This slot was never read before the buffer was replaced, so the two checks cover both a slot
  // already resolved and one resolved for the first time.
  EXPECT_EQ(m.GetTexture("_SecondaryTex"), second);
  RenderTexture::Forget("MonitorRehecho");
}

TEST(Materials, SharedMaterialsReadTheirFile) {
  auto dir = test::UniqueTestPath("vigilia_materials");
  std::filesystem::create_directories(dir / "materials");
  {
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before anything reads it.
    std::ofstream(dir / "materials" / "Parpadeo.json") << R"({"shader": "Unlit", "color": [1, 0, 0, 0.5],
      "floats": [{"name": "_Speed", "value": 2}]})";
    std::ofstream(dir / "materials" / "Roto.json") << R"({"shader": "Unlit", "colour": [1, 0, 0]})";
  }
  const auto previous = Resources::Root();
  Resources::SetRoot(dir);
  test::LogCapture log;
  auto m = Material::Shared("Parpadeo");
  auto bad = Material::Shared("Roto");
  auto none = Material::Shared("NoHay");
  // The root is shared by the whole process, so it is put back before the first check; a failing
  // assertion that leaves the test early cannot strand later tests in the temporary folder.
  Resources::SetRoot(previous);
  EXPECT_EQ(m->shader, "Unlit");
  EXPECT_FLOAT_EQ(m->color.a, 0.5f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 2.0f);
  // The root no longer points at the folder with this file, so the same pointer shows the material
  // is kept by name.
  EXPECT_EQ(Material::Shared("Parpadeo"), m) << "one object per name";
  EXPECT_EQ(bad->shader, "Standard") << "a faulty file gives the default";
  // Three materials were requested but only the one with the unknown key is reported: a name with
  // no file gives the default silently.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Roto.json"), std::string::npos);
  EXPECT_NE(log.errors[0].find("colour"), std::string::npos);
  EXPECT_EQ(none->shader, "Standard");
}
