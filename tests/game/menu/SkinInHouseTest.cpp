// The skin in use of each kind dresses its objects in the house (the hat, the plain wooden
// doors, the noisy toy, the drone, the shotgun, the cinema screen), and a selection out of range
// leaves the hat as the scene made it; drawn in a window, the hat on screen changes with its skin.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ES_ExtrasSkin.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "support/Fixtures.h"
#include "support/HiddenWindow.h"
#include "support/ScratchPaths.h"

namespace {

using T = ES_Datos_Controlador::TipoSkin;

/// The pictures on the house hat's parts after the game scene starts with hat `skin` in use.
std::vector<std::shared_ptr<engine::TextureSource>> SombreroCon(int32_t skin, const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  engine::DataDirectory::SetPath(dir);
  engine::Settings::Reload();
  {
    ES_Datos_Controlador datos;
    datos.Inicializar();
    datos.Registrar_Skin(skin, T::Gorro, ES_Datos_Controlador::Accion::Desbloquear);
    datos.datos.skinsGorro_Seleccionado = skin;  // also a number no skin has
    datos.GuardarPaquete();
  }
  engine::Engine engine;
  std::string error;
  EXPECT_TRUE(engine.scenes().LoadScene("EscenaJuego", &error)) << error;
  engine.StepFrames(2);
  std::vector<std::shared_ptr<engine::TextureSource>> texturas;
  engine::GameObject* sombrero = engine::GameObject::Find("Objetos/Observar/GorroVesko");
  EXPECT_NE(sombrero, nullptr);
  if (!sombrero) return texturas;
  EXPECT_NE(sombrero->GetComponent<ES_ExtrasSkin>(), nullptr);
  for (engine::MeshRenderer* r : sombrero->GetComponentsInChildren<engine::MeshRenderer>())
    texturas.push_back(r->material().GetTexture("_MainTex"));
  return texturas;
}

TEST(SkinEnLaCasa, TheHatInUseIsTheOneOnTheHatInTheHouse) {
  engine::Log::SetEcho(false);
  const auto dir = test::UniqueTestPath("vigilia-skin-casa");
  const auto corazones = SombreroCon(7, dir);
  ASSERT_EQ(corazones.size(), 2u);  // crown and brim
  for (const auto& t : corazones) EXPECT_EQ(t, engine::Material::ResolveTexture("generated/skin_gorro_7"));
  for (const auto& t : SombreroCon(42, dir)) EXPECT_EQ(t, nullptr);  // no such skin: the plain felt
  engine::Log::SetEcho(true);
  std::filesystem::remove_all(dir);
}

/// Every renderer of the object at `path` and below it wears `textura`.
void WearsEverywhere(const char* path, const std::shared_ptr<engine::TextureSource>& textura) {
  SCOPED_TRACE(path);
  engine::GameObject* o = engine::GameObject::Find(path);
  ASSERT_NE(o, nullptr);
  const auto renderers = o->GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(renderers.empty());
  for (engine::MeshRenderer* r : renderers) EXPECT_EQ(r->material().GetTexture("_MainTex"), textura) << r->gameObject()->name;
}

TEST(SkinEnLaCasa, EachKindInUseDressesItsObjectsInTheHouse) {
  engine::Log::SetEcho(false);
  const auto dir = test::UniqueTestPath("vigilia-skin-casa-tipos");
  std::filesystem::remove_all(dir);
  engine::DataDirectory::SetPath(dir);
  engine::Settings::Reload();
  struct Caso {
    T tipo;
    int32_t skin;
    const char* palabra;
    std::vector<const char*> objetos;
  };
  // A different skin for each kind, so that a kind dressed from another's selection shows.
  const std::vector<Caso> casos = {
      {T::Puerta, 3, "puerta",
       {"Puertas/PlantaBaja/MarcoPuertaCocina/PuertaCocina", "Puertas/PlantaBaja/MarcoPuertaTrasera/PuertaTrasera",
        "Puertas/PlantaAlta/MarcoPuertaBiblioteca/PuertaBiblioteca"}},
      {T::Muñeco, 4, "muneco", {"Enemigo/MuñecoRuidoso"}},
      {T::Dron, 6, "dron", {"puzle5/Dron"}},
      {T::Arma, 8, "arma", {"puzle5/CajaArma/Escopeta"}},
      {T::PantallaCine, 2, "cine", {"Muebles/Cine/Pantalla/Aspecto2"}},
  };
  {
    ES_Datos_Controlador datos;
    datos.Inicializar();
    for (const Caso& c : casos) {
      datos.Registrar_Skin(c.skin, c.tipo, ES_Datos_Controlador::Accion::Desbloquear);
      datos.Registrar_Skin(c.skin, c.tipo, ES_Datos_Controlador::Accion::Seleccionar);
    }
    datos.GuardarPaquete();
  }
  engine::Engine engine;
  std::string error;
  ASSERT_TRUE(engine.scenes().LoadScene("EscenaJuego", &error)) << error;
  engine.StepFrames(2);
  // The shotgun lies hidden in its case until the case is opened: it dresses when first shown.
  engine::GameObject* escopeta = engine::GameObject::Find("puzle5/CajaArma/Escopeta");
  ASSERT_NE(escopeta, nullptr);
  escopeta->SetActive(true);
  engine.StepFrames(1);
  for (const Caso& c : casos) {
    const auto textura =
        engine::Material::ResolveTexture(std::string("generated/skin_") + c.palabra + "_" + std::to_string(c.skin));
    ASSERT_NE(textura, nullptr) << c.palabra;
    for (const char* path : c.objetos) WearsEverywhere(path, textura);
  }
  // The boarded garden door keeps its own wood: its planks are not a door's face.
  engine::GameObject* malograda = engine::GameObject::Find("Puertas/PlantaBaja/MarcoPuertaMalograda/PuertaMalograda");
  ASSERT_NE(malograda, nullptr);
  const auto puerta = engine::Material::ResolveTexture("generated/skin_puerta_3");
  for (engine::MeshRenderer* r : malograda->GetComponentsInChildren<engine::MeshRenderer>(true))
    EXPECT_NE(r->material().GetTexture("_MainTex"), puerta) << r->gameObject()->name;
  engine::Log::SetEcho(true);
  std::filesystem::remove_all(dir);
}

/// The house drawn in a hidden window with hat `skin` in use, the player standing over the hat
/// and looking down at it; `copa` is where the hat's crown falls on the picture.
engine::Image SombreroEnPantalla(int32_t skin, const std::filesystem::path& dir, int* copaX, int* copaY) {
  std::filesystem::remove_all(dir);
  engine::DataDirectory::SetPath(dir);
  engine::Settings::Reload();
  {
    ES_Datos_Controlador datos;
    datos.Inicializar();
    datos.Registrar_Skin(skin, T::Gorro, ES_Datos_Controlador::Accion::Desbloquear);
    datos.Registrar_Skin(skin, T::Gorro, ES_Datos_Controlador::Accion::Seleccionar);
    datos.GuardarPaquete();
  }
  engine::Resources::SetRoot(test::AssetsDir().string());
  auto engine = test::MakeWindowedEngine();
  if (!test::OpenHiddenWindow(*engine, 320, 180)) {
    ADD_FAILURE() << "no GL window";
    return {};
  }
  engine::Renderer& renderer = engine->GetModule<engine::Renderer>();
  engine->GetModule<engine::PhysicsWorld>();
  engine->GetModule<engine::NavigationWorld>();
  std::string error;
  if (!engine->scenes().LoadScene("EscenaJuego", &error)) {
    ADD_FAILURE() << error;
    return {};
  }
  engine->StepFrames(4 * 60);  // past the black opening
  auto players = engine->scenes().FindObjectsOfType<engine::FirstPersonController>();
  engine::GameObject* copa = engine::GameObject::Find("Objetos/Observar/GorroVesko/Copa");
  if (players.empty() || !copa) {
    ADD_FAILURE() << "no player or no hat";
    return {};
  }
  // A step south of the hat, facing it, looking steeply down.
  const engine::Vec3 hat = copa->transform().position();
  players.front()->transform().SetPosition(engine::Vec3(hat.x, 0.0f, hat.z + 0.9f));
  players.front()->transform().SetRotation(engine::math::FromEulerDegrees(engine::Vec3(0, 180, 0)));
  if (auto* look = players.front()->GetComponent<engine::FirstPersonLook>()) look->SetPitch(-55);
  engine->StepFrames(3);
  renderer.RenderFrame();
  engine::Image img = renderer.CaptureScreen();
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    ADD_FAILURE() << "no camera";
    return img;
  }
  const engine::Vec3 v = cam->WorldToViewportPoint(hat, static_cast<float>(img.width) / img.height);
  *copaX = static_cast<int>(v.x * img.width);
  *copaY = static_cast<int>((1.0f - v.y) * img.height);
  return img;
}

/// The mean colour of the 9x9 pixels round (x, y).
engine::Color Media(const engine::Image& img, int x, int y) {
  engine::Color m{0, 0, 0, 0};
  int n = 0;
  for (int j = y - 4; j <= y + 4; ++j)
    for (int i = x - 4; i <= x + 4; ++i) {
      if (i < 0 || j < 0 || i >= img.width || j >= img.height) continue;
      const engine::Color c = img.At(i, j);
      m.r += c.r, m.g += c.g, m.b += c.b, ++n;
    }
  if (n) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

TEST(SkinEnLaCasa, TheHatOnScreenChangesWithTheHatSkinInUse) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  const auto dir = test::UniqueTestPath("vigilia-skin-casa-pixeles");
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  const engine::Image uno = SombreroEnPantalla(1, dir, &x1, &y1);
  const engine::Image otra = SombreroEnPantalla(1, dir, &x2, &y2);
  const engine::Image seis = SombreroEnPantalla(6, dir, &x2, &y2);
  ASSERT_FALSE(uno.pixels.empty());
  ASSERT_FALSE(seis.pixels.empty());
  ASSERT_TRUE(x1 > 4 && y1 > 4 && x1 < uno.width - 4 && y1 < uno.height - 4) << x1 << "," << y1;
  const engine::Color a = Media(uno, x1, y1), b = Media(otra, x1, y1), c = Media(seis, x1, y1);
  const auto distancia = [](const engine::Color& p, const engine::Color& q) {
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
  };
  // Not black: the hat is lit and seen.
  EXPECT_GT(a.r + a.g + a.b, 0.05f);
  // The same skin twice draws the same hat; another skin a different one.
  EXPECT_LT(distancia(a, b), 0.02f) << a.r << " " << a.g << " " << a.b << " / " << b.r << " " << b.g << " " << b.b;
  EXPECT_GT(distancia(a, c), 0.1f) << a.r << " " << a.g << " " << a.b << " / " << c.r << " " << c.g << " " << c.b;
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
  std::filesystem::remove_all(dir);
}

}  // namespace
