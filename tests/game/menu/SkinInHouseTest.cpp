// The skin in use of each kind dresses its objects in the house (the hat, the plain wooden
// doors, the noisy toy, the drone, the shotgun, the cinema screen), and a selection out of range
// leaves the hat as the scene made it.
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

}  // namespace
