// The hat skin in use dresses the hat in the house, and a selection out of range leaves it as
// the scene made it.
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
    datos.Registrar_Skin(5, T::PantallaCine, ES_Datos_Controlador::Accion::Desbloquear);
    datos.Registrar_Skin(5, T::PantallaCine, ES_Datos_Controlador::Accion::Seleccionar);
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
  // The cinema's screen face wears the forest.
  engine::GameObject* cara = engine::GameObject::Find("Muebles/Cine/Pantalla/Aspecto2");
  EXPECT_NE(cara, nullptr);
  if (cara)
    EXPECT_EQ(cara->GetComponent<engine::MeshRenderer>()->material().GetTexture("_MainTex"),
              engine::Material::ResolveTexture("generated/skin_cine_5"));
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

}  // namespace
