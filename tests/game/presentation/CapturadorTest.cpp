// The camera picture: the camera draws into a buffer of the screen's size that the image shows,
// and gives the screen back when the component is hidden.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UiModule.h"
#include "game/presentation/ST_Capturador.h"

using namespace engine;

TEST(Capturador, CameraDrawsIntoAScreenSizedBufferTheImageShows) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Captura");
  engine.GetModule<UiModule>().SetScreenSize({800, 480});
  auto* camara = GameObject::Create("CamaraDron")->AddComponent<Camera>();
  auto* imagen = GameObject::Create("Pantalla")->AddComponent<UiImage>();
  GameObject* o = GameObject::Create("Capturador");
  o->SetActive(false);
  auto* cap = o->AddComponent<ST_Capturador>();
  cap->camara = camara;
  cap->imagen = imagen;
  o->SetActive(true);
  EXPECT_EQ(cap->ancho, 800);
  EXPECT_EQ(cap->alto, 480);

  engine.StepFrames(2);
  const std::string nombre = cap->NombreDelBuffer();
  EXPECT_EQ(camara->targetTexture, nombre);
  std::shared_ptr<RenderTexture> buffer = RenderTexture::Find(nombre);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->width(), 800);
  EXPECT_EQ(buffer->height(), 480);
  EXPECT_EQ(imagen->texture(), buffer);
  EXPECT_EQ(camara->target(), buffer);

  cap->SetEnabled(false);
  EXPECT_TRUE(camara->targetTexture.empty());
  EXPECT_EQ(imagen->texture(), nullptr);
  EXPECT_EQ(RenderTexture::Find(nombre), nullptr);
}
