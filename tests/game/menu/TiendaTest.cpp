// The tienda in the shipped menu: tiles and the skin viewer, a skin put in use, the chest from its
// button through the video to the prize, the button with no video ready, and the consent on its
// way to the adverts service and the file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "game/core/ES_Anuncios_Controlador.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_ExtrasSkin.h"
#include "game/core/ST_Datos.h"
#include "game/menu/ADS_Anuncios.h"
#include "game/menu/ADS_VideoDePrueba.h"
#include "game/menu/SC_Cofre.h"
#include "game/menu/UI_Boton_Cofre.h"
#include "game/menu/UI_Politica_De_Privacidad.h"
#include "game/menu/UI_Skin.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorLogros.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "platform/core/AdMediation.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "support/LogCapture.h"

namespace {

using T = ES_Datos_Controlador::TipoSkin;

/// A mediation service that writes down what the game asked of it.
class ServicioGrabado : public engine::AdMediationService {
 public:
  // Not owned: the list lives in the test, because the service itself is moved into AdMediation
  // and the test keeps no handle on it.
  std::vector<std::string>* llamadas;
  explicit ServicioGrabado(std::vector<std::string>* l) : llamadas(l) {}
  // The answer goes into the same list as the start, so one comparison checks both its value and
  // its place in the order.
  void SetPersonalisedConsent(bool given) override { llamadas->push_back(given ? "consent yes" : "consent no"); }
  void Start() override { llamadas->push_back("start"); }
  // Never ready, which is why the chest button stays greyed while this service is set.
  bool IsRewardedVideoReady() const override { return false; }
  // The callback is dropped uncalled: a video asked of this service is recorded and never reports
  // an end.
  void ShowRewardedVideo(ClosedCallback) override { llamadas->push_back("show"); }
};

// The shop tests share this fixture. Each test calls Arrancar itself, so it can put a service or a
// hook in place before the menu starts.
class Tienda : public menutest::Menu {
 protected:
  void SetUp() override {
    Menu::SetUp();
    // The service is shared by the whole process, so it is cleared before and after each test; a
    // recorder left in place would hear the next test's calls.
    engine::AdMediation::SetService(nullptr);
  }
  void TearDown() override {
    Menu::TearDown();
    engine::AdMediation::SetService(nullptr);
  }
  ES_Datos_Controlador& datos() { return ES_EstadoJuego::estadoJuego->DatosControlador(); }
  // The layout is brought up to date first, since panels may have opened or closed since the last
  // frame. The check proves only that something took the tap, not that it acted: a greyed chest
  // button passes here too.
  void Tocar(const std::string& path) {
    ui().UpdateLayout();
    ASSERT_NE(ui().Tap(Find(path)), nullptr) << path;
  }
  void AbrirTienda() {
    Tocar("Canvas/Inicio/Tienda");
    Segundos(0.6f);
  }
  // `tipo` is the name of the section's object and `i` the skin's number: Tile("Gorro", 3) ends in
  // "Contenido/Gorro/Skin3".
  std::string Tile(const char* tipo, int i) { return std::string("Canvas/Tienda/Secciones/Skins/Contenido/") + tipo + "/Skin" + std::to_string(i); }
};

TEST_F(Tienda, ATilePutInUseMovesTheTickSavesAndDressesTheDeskHat) {
  Arrancar();
  // Unlocked straight in the data, which gives three tiles to compare: 0 is in use, 3 is unlocked
  // but not in use, 5 is still locked.
  datos().Registrar_Skin(3, T::Gorro, ES_Datos_Controlador::Accion::Desbloquear);
  AbrirTienda();
  auto* clasico = Componente<UI_Skin>(Tile("Gorro", 0));
  auto* azul = Componente<UI_Skin>(Tile("Gorro", 3));
  auto* bloqueado = Componente<UI_Skin>(Tile("Gorro", 5));
  auto* visor = Componente<UI_VisualizadorSkins>("CanvasVisores/VisorSkins");
  auto* usar = Componente<UI_Usar>("CanvasVisores/VisorSkins/Usar");
  visor->visualizador_Skins_Aplicar_Cambios.Raise();  // as a chest unlock would
  EXPECT_TRUE(clasico->_seleccionada);
  EXPECT_TRUE(azul->_desbloqueada);
  EXPECT_FALSE(bloqueado->_desbloqueada);
  EXPECT_EQ(bloqueado->imagen->color, bloqueado->colorDesactivado);

  // A locked tile shows its skin with no button.
  Tocar(Tile("Gorro", 5));
  EXPECT_EQ(usar->estado, UI_Usar::EstadoBoton::Desactivar);
  EXPECT_FALSE(Find("CanvasVisores/VisorSkins/Usar/BotonUsar")->activeSelf());
  EXPECT_TRUE(Find("VisorModelos/Peana/Gorro")->activeSelf());
  // The stand shows the model of the tile's kind and keeps the other kinds hidden.
  EXPECT_FALSE(Find("VisorModelos/Peana/Dron")->activeSelf());
  EXPECT_EQ(Find("VisorModelos/Peana/Gorro/Copa")->GetComponent<engine::MeshRenderer>()->material().GetTexture("_MainTex"),
            engine::Material::ResolveTexture("generated/skin_gorro_5"));
  // Another tile while the viewer fades in is ignored.
  Tocar(Tile("Gorro", 3));
  // The tap on tile 3 did land, as Tocar checks that, yet the viewer still holds the skin it was
  // opened with.
  EXPECT_EQ(visor->_index, 5);
  Segundos(1.1f);
  // Called directly because the button is hidden and cannot be tapped; the refusal has to come
  // from Click itself or from what it calls.
  usar->Click(UI_Usar::EstadoBoton::Usar);  // nothing can put a locked skin in use
  EXPECT_EQ(datos().Consultar_Skin_Seleccionada(T::Gorro), 0);
  Tocar("CanvasVisores/VisorSkins/Cerrar");

  Tocar(Tile("Gorro", 3));
  EXPECT_EQ(usar->estado, UI_Usar::EstadoBoton::Usar);
  // The viewer takes no other tap until its fade is over, so the wait comes before the button is
  // pressed.
  Segundos(1.1f);
  Tocar("CanvasVisores/VisorSkins/Usar/BotonUsar");
  EXPECT_EQ(usar->estado, UI_Usar::EstadoBoton::Usando);
  EXPECT_TRUE(azul->_seleccionada);
  EXPECT_FALSE(clasico->_seleccionada);
  EXPECT_FALSE(clasico->tick->gameObject()->activeSelf());
  EXPECT_TRUE(azul->tick->gameObject()->activeSelf());
  // The hat in the menu's room is another object than the one on the viewer's stand, and it must
  // change as well.
  EXPECT_EQ(Find("Habitacion/Muneco/Cabeza/Gorro")->GetComponent<engine::MeshRenderer>()->material().GetTexture("_MainTex"),
            engine::Material::ResolveTexture("generated/skin_gorro_3"));
  // A second controller shares no memory with the running game's, so finding 3 here shows that the
  // choice was stored and not just held.
  ES_Datos_Controlador leido;
  leido.Inicializar();
  EXPECT_EQ(leido.Consultar_Skin_Seleccionada(T::Gorro), 3);
}

TEST_F(Tienda, TheChestFromItsButtonThroughTheVideoToThePrize) {
  Arrancar();
  // A fixed seed makes the draw repeatable. Both kinds of prize are still handled below, so the
  // test does not depend on which one this seed gives.
  engine::Random::Seed(11);
  AbrirTienda();
  auto* cofre = Componente<SC_Cofre>("CanvasCofre");
  auto* video = Componente<ADS_VideoDePrueba>("Anuncios");
  Tocar("Canvas/Tienda/Cofre");
  EXPECT_TRUE(video->enPantalla);
  EXPECT_TRUE(cofre->_enProceso);
  // The chest is seen through its own camera: the menu's goes off while the chest is open and must
  // be back once it is closed.
  EXPECT_FALSE(Find("Camara")->activeSelf());
  EXPECT_TRUE(Find("Cofre3D/CamaraCofre")->activeSelf());
  engine().StepFrames(2);
  EXPECT_FALSE(Componente<engine::Button>("Canvas/Tienda/Cofre")->interactable);  // one video at a time
  // The wait is taken from the video's own length, with 0.1 s more to be past its end.
  Segundos(video->segundosVideo + 0.1f);
  EXPECT_FALSE(video->enPantalla);  // watched to the end: the chest stays
  EXPECT_TRUE(cofre->_enProceso);
  // Nine quick taps (the first counts twice) open it.
  for (int i = 0; i < 9; ++i) {
    Tocar("CanvasCofre/Interfaz/Toque");
    engine().StepFrames(3);
  }
  // Nine taps with the first counted twice make 1 + 9 = 10.
  EXPECT_EQ(cofre->_toquesRealizados, 10);
  Segundos(1.2f);
  // -1 means that no prize has been given yet; 0 is a skin, and the other values are taken as a
  // card.
  ASSERT_NE(cofre->ultimoPremio, -1);
  if (cofre->ultimoPremio == 0) {
    auto* visor = Componente<UI_VisualizadorSkins>("CanvasVisores/VisorSkins");
    EXPECT_TRUE(visor->IsAbierto());
    // The viewer's own index and kind tell which skin was won, and the data must already hold it
    // as unlocked.
    EXPECT_TRUE(datos().Consultar_Skin_Desbloqueada(visor->_index, static_cast<T>(visor->_tipoSkin)));
    // Skin 0 is in use from the start, so it would be no prize.
    EXPECT_NE(visor->_index, 0);
    EXPECT_FALSE(visor->fondoPanel->enabled());
    // The viewer's close lies over the chest's: the first tap closes the prize.
    Tocar("CanvasVisores/VisorSkins/Cerrar");
  } else {
    auto* cartas = Componente<UI_VisualizadorLogros>("CanvasVisores/VisorLogros");
    EXPECT_TRUE(cartas->IsAbierto());
    EXPECT_TRUE(datos().Consultar_Logro_Desbloqueado(cartas->_index));
    Tocar("CanvasVisores/VisorLogros/Cerrar");
  }
  // The second of two closes: the prize's viewer went first, and only this one ends the chest and
  // brings the menu's camera back.
  Tocar("CanvasCofre/Interfaz/Cerrar");
  EXPECT_FALSE(cofre->_enProceso);
  EXPECT_TRUE(Find("Camara")->activeSelf());
}

TEST_F(Tienda, AVideoClosedEarlyGivesNoPrizeAndNoVideoMeansNoChest) {
  Arrancar();
  AbrirTienda();
  auto* cofre = Componente<SC_Cofre>("CanvasCofre");
  auto* video = Componente<ADS_VideoDePrueba>("Anuncios");
  // A copy taken before the video, so that the unlocked skins and cards can be compared with it
  // afterwards.
  const ES_Datos antes = datos().datos;
  Tocar("Canvas/Tienda/Cofre");
  Segundos(1);
  Tocar("Anuncios/Video/Cerrar");
  EXPECT_FALSE(video->enPantalla);
  EXPECT_FALSE(cofre->_enProceso);
  // Longer than the 1.2 s the opened chest is given in the test above, so a prize arriving late
  // would show.
  Segundos(3);
  EXPECT_EQ(cofre->ultimoPremio, -1);
  EXPECT_EQ(datos().datos.skinsGorro_Desbloqueado, antes.skinsGorro_Desbloqueado);
  EXPECT_EQ(datos().datos.cartas_Desbloqueado, antes.cartas_Desbloqueado);

  // Readiness is withdrawn while the shop is open; the button follows within the next frames,
  // hence the two steps before it is checked.
  video->videoListo = false;
  engine().StepFrames(2);
  EXPECT_FALSE(Componente<engine::Button>("Canvas/Tienda/Cofre")->interactable);
  Tocar("Canvas/Tienda/Cofre");
  EXPECT_FALSE(video->enPantalla);
  EXPECT_FALSE(cofre->_enProceso);
}

TEST_F(Tienda, ConsentReachesTheServiceBeforeItStartsAndIsStored) {
  std::vector<std::string> llamadas;
  // Set before Arrancar, because the consent and the start are sent while the menu starts up.
  engine::AdMediation::SetService(std::make_unique<ServicioGrabado>(&llamadas));
  Arrancar();
  // With nothing answered yet the consent goes out as given, and it goes before the start.
  EXPECT_EQ(llamadas, (std::vector<std::string>{"consent yes", "start"}));
  // Refused in the privacy panel: saved at once, heard by the service at the next start.
  Tocar("Canvas/Inicio/Ajustes");
  Tocar("Canvas/PanelAjustes/Marco/Pie/Privacidad");
  EXPECT_TRUE(Find("Canvas/PanelPrivacidad")->activeSelf());
  Tocar("Canvas/PanelPrivacidad/Marco/Rechazar");
  EXPECT_FALSE(Find("Canvas/PanelPrivacidad")->activeSelf());
  // Read from storage and not from the controller, so the refusal is known to have been written.
  auto leido = ST_Datos::Cargar<ES_Anuncios_Personalizados>(ES_Anuncios_Controlador::anuncios_personalizados);
  ASSERT_TRUE(leido);
  EXPECT_FALSE(leido->activado);
  // Still the two calls from the start: the refusal sent nothing to the running service.
  EXPECT_EQ(llamadas.size(), 2u);

  // A fresh recorder and an empty list stand for the next start, which must send the stored
  // refusal.
  llamadas.clear();
  engine::AdMediation::SetService(std::make_unique<ServicioGrabado>(&llamadas));
  Arrancar();
  EXPECT_EQ(llamadas, (std::vector<std::string>{"consent no", "start"}));
  EXPECT_FALSE(Componente<UI_Boton_Cofre>("Canvas/Tienda/Cofre")->boton->interactable);
  Tocar("Canvas/Inicio/Ajustes");
  Tocar("Canvas/PanelAjustes/Marco/Pie/Privacidad");
  Tocar("Canvas/PanelPrivacidad/Marco/Aceptar");
  EXPECT_TRUE(ST_Datos::Cargar<ES_Anuncios_Personalizados>(ES_Anuncios_Controlador::anuncios_personalizados)->activado);
}

TEST_F(Tienda, ThePolicyOpensOnlyAWebAddress) {
  // Static so that the lambda can reach it without a capture. It outlives the test, so it is
  // cleared first in case the test runs again.
  static std::vector<std::string> abiertas;
  abiertas.clear();
  // Stands in for the real opener, so no browser starts and each address let through is written
  // down.
  UI_Politica_De_Privacidad::abrirDireccion = [](const std::string& url) {
    abiertas.push_back(url);
    return true;
  };
  Arrancar();
  auto* politica = Componente<UI_Politica_De_Privacidad>("Canvas/PanelAjustes/Marco/Pie/Politica");
  politica->Abrir_Politica_De_Privacidad();
  // The first call used the address the menu comes with; a stored setting takes its place from
  // here on.
  engine::Settings::SetString(UI_Politica_De_Privacidad::claveAjuste, "https://example.org/privacy");
  politica->Abrir_Politica_De_Privacidad();
  // Capturing starts only now, so the single error counted below belongs to the refused address.
  test::LogCapture log;
  engine::Settings::SetString(UI_Politica_De_Privacidad::claveAjuste, "file:///etc/passwd");
  politica->Abrir_Politica_De_Privacidad();
  // The hook is static, so it is put back before the checks, where a failed ASSERT would leave the
  // test early.
  UI_Politica_De_Privacidad::abrirDireccion = nullptr;
  EXPECT_EQ(abiertas, (std::vector<std::string>{"https://vigilia.example/privacidad", "https://example.org/privacy"}));
  ASSERT_EQ(log.errors.size(), 1u);
  // The report must name the setting, so that whoever reads the log knows which value to correct.
  EXPECT_NE(log.errors[0].find("politicaDePrivacidad"), std::string::npos);
}

}  // namespace
