// The puzzles of the call and the wish, the final door, the lever and the win scene, on the real
// house: their main paths, their refusals, and the count the final door keeps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "../interaction/ItemsHouse.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/puzzles/final/FL_Final_Normal.h"
#include "game/puzzles/final/PZ_Palanca.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle1/PZ_1_CajaFuerte.h"
#include "game/puzzles/puzzle1/PZ_1_Celular.h"
#include "game/puzzles/puzzle1/PZ_1_Puerta.h"
#include "game/puzzles/puzzle1/PZ_1_Telefono.h"
#include "game/puzzles/puzzle3/PZ_3_Gancho.h"
#include "game/puzzles/puzzle3/PZ_3_Maquina.h"
#include "game/puzzles/puzzle3/PZ_3_Peluche.h"
#include "game/puzzles/puzzle3/PZ_3_Peluches.h"
#include "game/puzzles/puzzle3/PZ_3_Puerta.h"
#include "game/interaction/IT_Puerta.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"
#include "support/RunUntil.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

std::string Mensaje() {
  UI_Observacion* caja = UI_Canvas::canvas->observacion.Get();
  return caja && caja->texto.Get() ? caja->texto->text : std::string();
}

class Puzzles : public ItemsHouse {
 protected:
  PZ_Puerta_Final* Final() { return PZ_Puerta_Final::puerta_Final.Get(); }
  // A tap of the hand button on what the player looks at: press and release.
  void Tap(IT_Interactivo& i) {
    i.Interaccionar(Acciones::Recoger, false);
    i.Interaccionar(Acciones::Recoger, true);
  }
  std::string Escena() { return engine().scenes().activeScene()->name(); }
};

}  // namespace

// Each difficulty shows its own puzzles; the door stays shut one puzzle short and opens at the
// count; used twice, it leaves once, and the win scene is loading 3.5 s after the use.
TEST_F(Puzzles, TheFinalDoorCountsThePuzzlesOfTheDifficulty) {
  struct Caso {
    D dificultad;
    int total;
    std::array<bool, 6> activos;
  };
  const Caso casos[] = {{D::Facil, 2, {true, false, true, false, false, false}},
                        {D::Normal, 3, {true, false, true, true, false, false}},
                        {D::Dificil, 4, {true, true, true, true, false, false}},
                        {D::Extremo, 6, {true, true, true, true, true, true}},
                        {D::Fantasma, 6, {true, true, true, true, true, true}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.dificultad));
    Load(5, c.dificultad);
    PZ_Puerta_Final* f = Final();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->puzlesTotales, c.total);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(Find("puzle" + std::to_string(i + 1))->activeInHierarchy(), c.activos[i]) << "puzle" << i + 1;
    for (int i = 0; i < c.total - 1; ++i) f->Nuevo_Puzle_Desbloqueado();
    Run(0.1f);
    f->Interaccionar(Acciones::Recoger, false);
    EXPECT_FALSE(f->VisibleParaMano);
    EXPECT_FALSE(f->_desbloqueando);
    EXPECT_FALSE(f->colliderPuerta->enabled());
    f->Nuevo_Puzle_Desbloqueado();
    Run(0.1f);
    EXPECT_TRUE(f->VisibleParaMano);
    EXPECT_TRUE(f->colliderPuerta->enabled());
    EXPECT_EQ(f->gameObject()->layer(), engine::ProjectSettings::NameToLayer("Interactivo"));
  }
  PZ_Puerta_Final* f = Final();
  f->Interaccionar(Acciones::Recoger, false);
  f->Interaccionar(Acciones::Recoger, true);
  EXPECT_FALSE(f->enemigo->activeSelf());
  EXPECT_TRUE(f->fondoNegro->activeSelf());
  Run(3.4f);
  EXPECT_EQ(Escena(), "EscenaJuego");
  Run(0.5f);
  EXPECT_TRUE(test::RunUntil(engine(), 5.0f, [&] { return Escena() == "EscenaGanar"; }));
}

// The safe stays shut without the code paper; with it the lid opens and the button shows. The
// door refuses an empty hand, takes the button, opens and counts once.
TEST_F(Puzzles, TheCodeOpensTheSafeAndTheDiamondButtonOpensTheDoorOnce) {
  Load(5, D::Facil);
  auto* caja = Get<PZ_1_CajaFuerte>("**/puzle1/CajaFuerte");
  auto* puerta = Get<PZ_1_Puerta>("**/PuertaPuzle1");
  ASSERT_NE(caja, nullptr);
  ASSERT_NE(puerta, nullptr);
  Tap(*caja);
  Run(0.5f);
  EXPECT_FALSE(caja->_rotado);
  EXPECT_EQ(Mensaje(), caja->observacion);
  EXPECT_FALSE(caja->botonDeDiamante->activeSelf());
  Tap(*puerta);
  Run(0.5f);
  EXPECT_EQ(Mensaje(), puerta->observacion);
  EXPECT_FALSE(puerta->_abierto);

  Line("set **/CajonLavadero1:IT_Cajon._abierto true");
  Run(1.0f);
  Line("teleport 6.20 0.0 3.26");
  Take("**/Codigo", false);
  Tap(*caja);
  Run(2.1f);
  EXPECT_TRUE(caja->_rotado);
  EXPECT_TRUE(caja->botonDeDiamante->activeSelf());
  EXPECT_FALSE(caja->VisibleParaMano);
  EXPECT_NE(std::abs(caja->caja->transform().localEulerAngles().y), 0.0f);
  EXPECT_EQ(Held()->gameObject()->name, "Codigo");  // the code is not used up

  Line("teleport 6.6 3.2 6.9");
  Take("**/BotonDiamante", false);
  Tap(*puerta);
  Tap(*puerta);
  Run(0.5f);
  EXPECT_TRUE(puerta->_abierto);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(caja->botonDeDiamante->activeSelf());
  EXPECT_EQ(Final()->puzles_Desbloqueados, 1);
  puerta->Abrir();
  EXPECT_EQ(Final()->puzles_Desbloqueados, 1);
}

// One call per press and release; the noise goes to the doll a second later; dropping the phone
// stops the ringing; the doll walking into the ringing telephone smashes it and the call button
// is gone for good.
TEST_F(Puzzles, TheCallRingsTheTelephoneUntilTheDollSmashesIt) {
  Load(5, D::Facil);
  auto* tel = Get<PZ_1_Telefono>("**/puzle1/Telefono");
  ASSERT_NE(tel, nullptr);
  Line("set **/CajonJuegos2:IT_Cajon._abierto true");
  Run(1.0f);
  Take("**/PosicionPequeña08/Celular");
  auto* cel = dynamic_cast<PZ_1_Celular*>(Held());
  ASSERT_NE(cel, nullptr);
  cel->Interaccionar(Acciones::Llamar, false);
  cel->Interaccionar(Acciones::Llamar, true);
  Run(0.1f);
  EXPECT_TRUE(tel->_llamando);
  EXPECT_TRUE(tel->Disponible);
  EXPECT_TRUE(tel->audioLlamada->isPlaying());
  EXPECT_FALSE(doll_->ObjetivoNoConstante.has_value());
  Run(1.0f);
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  EXPECT_LT(glm::distance(*doll_->ObjetivoNoConstante, tel->puntoNavMesh->transform().position()), 0.6f);

  cel->Soltar(IT_Recogible::Caida::DejarCaer);
  Run(0.05f);
  EXPECT_FALSE(tel->_llamando);
  EXPECT_FALSE(tel->Disponible);
  EXPECT_FALSE(tel->audioLlamada->isPlaying());
  tel->Interaccionar();  // the doll arriving after the call ended finds nothing to break
  Run(0.5f);
  EXPECT_FALSE(tel->Utilizado);

  tel->Llamar();
  Run(0.1f);
  tel->Interaccionar();
  Run(0.5f);
  EXPECT_TRUE(tel->Utilizado);
  EXPECT_TRUE(cel->Llamo);
  EXPECT_FALSE(tel->telefonoSano->activeSelf());
  EXPECT_TRUE(tel->telefonoRoto->activeSelf());
  EXPECT_FALSE(tel->scriptObservar->activeSelf());
  Run(0.1f);
  EXPECT_FALSE(tel->audioLlamada->isPlaying());
  tel->Llamar();
  Run(0.1f);
  EXPECT_FALSE(tel->_llamando);
}

// The claw lowered over a plush catches it and throws it out of the chute, where the player can
// take it; arrows held through the drop and a second drop press change nothing.
TEST_F(Puzzles, TheClawCarriesThePlushUnderItToTheChute) {
  Load(5, D::Facil);
  auto* maquina = Get<PZ_3_Maquina>("**/MaquinaPeluche");
  ASSERT_NE(maquina, nullptr);
  Tap(*maquina);
  Run(0.5f);
  EXPECT_FALSE(maquina->_usando);
  EXPECT_EQ(Mensaje(), maquina->observacion);

  // Over Peluche2 (machine x 0.15, z 0.1): the second carriage runs along the machine's -z.
  auto* h = maquina->controlador_H.Get();
  auto* v = maquina->controlador_V.Get();
  maquina->Usar();
  EXPECT_TRUE(maquina->_usando);
  EXPECT_FALSE(maquina->jugador->activeSelf());
  EXPECT_TRUE(maquina->camara->enabled());
  maquina->Interaccionar(Acciones::MoverArriba, false);
  Run(0.5f);
  maquina->Interaccionar(Acciones::MoverArriba, true);
  maquina->Interaccionar(Acciones::MoverDerecha, false);
  Run(1.0f / 3);
  maquina->Interaccionar(Acciones::MoverDerecha, true);
  EXPECT_NEAR(h->transform().localPosition().x, 0.15f, 0.01f);
  EXPECT_NEAR(v->transform().localPosition().x, -0.1f, 0.01f);
  maquina->Interaccionar(Acciones::MoverIzquierda, false);  // held through the drop
  maquina->Interaccionar(Acciones::BajarGancho, false);
  maquina->Interaccionar(Acciones::BajarGancho, true);
  EXPECT_TRUE(maquina->_usandoGancho);
  maquina->Interaccionar(Acciones::BajarGancho, false);
  engine::GameObject* peluche = Find("**/MaquinaPeluche/Peluche2");
  ASSERT_TRUE(test::RunUntil(engine(), 15.0f, [&] { return !maquina->_usandoGancho; }));
  EXPECT_EQ(maquina->_vertical, 0);
  EXPECT_NEAR(h->transform().localPosition().x, maquina->eje1, 1e-4f);
  EXPECT_NEAR(v->transform().localPosition().x, maquina->eje2, 1e-4f);
  Run(1.5f);
  EXPECT_EQ(peluche->layer(), engine::ProjectSettings::NameToLayer("Interactivo"));
  EXPECT_EQ(peluche->transform().parent(), nullptr);
  const engine::Vec3 p = peluche->transform().position();
  const engine::Vec3 m = maquina->transform().position();
  EXPECT_GT(p.x, m.x + 0.5f);  // out in front of the machine
  EXPECT_LT(p.y, 0.3f);
  // The other plush toys stay in the machine.
  EXPECT_NE(Find("**/MaquinaPeluche/Peluche1"), nullptr);
  maquina->Interaccionar(Acciones::Salir, false);
  EXPECT_FALSE(maquina->_usando);
  EXPECT_TRUE(maquina->jugador->activeSelf());
  EXPECT_EQ(PZ_3_Maquina::CalcularDireccion(0.1f, 0.3f), 1);
  EXPECT_EQ(PZ_3_Maquina::CalcularDireccion(0.3f, 0.3f), 0);
  EXPECT_EQ(PZ_3_Maquina::CalcularDireccion(0.5f, 0.3f), -1);
}

// Any of the three plush toys may be the wished one, so the claw must reach each: the carriages
// moved along their own axes until the claw hangs above a plush, the drop carries that plush out.
TEST_F(Puzzles, TheClawReachesAndCarriesOutEveryPlush) {
  Load(5, D::Facil);
  auto* maquina = Get<PZ_3_Maquina>("**/MaquinaPeluche");
  auto* set = Get<PZ_3_Peluches>("**/puzle3/Peluches");
  ASSERT_NE(maquina, nullptr);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->peluches.size(), 3u);
  engine::GameObject* garra = maquina->gancho.Get()->gameObject();
  maquina->Usar();
  for (auto& ref : set->peluches) {
    engine::GameObject* peluche = ref->gameObject();
    SCOPED_TRACE(peluche->name);
    // Each carriage runs along its parent's x, so the claw is brought over the plush one carriage
    // after the other, as far along that axis as the plush lies from the claw.
    for (engine::GameObject* carro : {maquina->controlador_H.Get(), maquina->controlador_V.Get()}) {
      const engine::Vec3 eje(carro->transform().parent()->localToWorldMatrix() * glm::vec4(1, 0, 0, 0));
      engine::Vec3 d = peluche->transform().position() - garra->transform().position();
      d.y = 0;
      engine::Vec3 p = carro->transform().localPosition();
      p.x += glm::dot(d, eje) / glm::dot(eje, eje);
      EXPECT_GE(p.x, maquina->minimo_C - 1e-4f);
      EXPECT_LE(p.x, maquina->maximo_C + 1e-4f);
      carro->transform().SetLocalPosition(p);
    }
    const engine::Vec3 d = peluche->transform().position() - garra->transform().position();
    EXPECT_LT(std::hypot(d.x, d.z), 0.01f);
    maquina->Interaccionar(Acciones::BajarGancho, false);
    ASSERT_TRUE(test::RunUntil(engine(), 15.0f, [&] { return !maquina->_usandoGancho; }));
    Run(1.0f);
    EXPECT_EQ(peluche->transform().parent(), nullptr);
    EXPECT_EQ(peluche->layer(), engine::ProjectSettings::NameToLayer("Interactivo"));
    EXPECT_GT(peluche->transform().position().x, maquina->transform().position().x + 0.5f);
  }
}

// A plush that is not the wished one is thrown back out with a noise for the doll; the wished
// one opens the scanner door and counts once.
TEST_F(Puzzles, TheScannerOpensOnlyForTheWishedPlush) {
  Load(5, D::Facil);
  auto* puerta = Get<PZ_3_Puerta>("**/PuertaPuzle3");
  auto* set = Get<PZ_3_Peluches>("**/puzle3/Peluches");
  ASSERT_NE(puerta, nullptr);
  ASSERT_NE(set, nullptr);
  const int deseado = set->_pelucheSeleccionado;
  EXPECT_EQ(puerta->pelucheSeleccionado, deseado);
  ASSERT_EQ(puerta->materialesDesordenados.size(), 3u);
  const int otro = (deseado + 1) % 3;
  auto sacar = [&](int i) {
    engine::GameObject* p = set->peluches[i]->gameObject();
    p->transform().SetParent(nullptr, true);
    p->transform().SetPosition({15.9f, 0.1f, 4.25f});
    p->SetLayer(engine::ProjectSettings::NameToLayer("Interactivo"));
    return "**/" + p->name;
  };
  Tap(*puerta);
  Run(0.5f);
  EXPECT_FALSE(puerta->_escaneando);

  const std::string camino = sacar(otro);
  Line("teleport 15.1 0 4.25");
  Take(camino, false);
  Run(0.1f);
  EXPECT_TRUE(puerta->_tapaAbierta);
  Tap(*puerta);
  ASSERT_TRUE(test::RunUntil(engine(), 5.0f, [&] { return !puerta->_escaneando; }));
  EXPECT_FALSE(puerta->_desbloqueado);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(set->peluches[otro]->gameObject()->transform().parent(), nullptr);
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  EXPECT_EQ(Final()->puzles_Desbloqueados, 0);

  Take(sacar(deseado), false);
  Tap(*puerta);
  Tap(*puerta);
  ASSERT_TRUE(test::RunUntil(engine(), 5.0f, [&] { return puerta->_desbloqueado; }));
  Run(0.5f);
  EXPECT_EQ(puerta->Estado, 2);
  EXPECT_FALSE(puerta->VisibleParaMano);
  EXPECT_EQ(Final()->puzles_Desbloqueados, 1);
}

// Without the battery the lever only speaks; the first use with it in hand fits it, the next
// pulls the lever and opens the gate.
TEST_F(Puzzles, TheLeverNeedsItsBatteryBeforeItOpensTheGate) {
  Load(5, D::Facil);
  auto* palanca = Get<PZ_Palanca>("**/Salida/Palanca");
  auto* reja = Get<IT_Puerta>("**/PuertaTejido");
  ASSERT_NE(palanca, nullptr);
  ASSERT_NE(reja, nullptr);
  Tap(*palanca);
  Tap(*palanca);
  Run(0.5f);
  EXPECT_FALSE(palanca->_preparado);
  EXPECT_FALSE(palanca->_activado);
  EXPECT_EQ(Mensaje(), palanca->observacion);
  Take("**/Salida/Bateria");
  Tap(*palanca);
  EXPECT_TRUE(palanca->_preparado);
  EXPECT_FALSE(palanca->_activado);
  EXPECT_TRUE(palanca->bateria->activeSelf());
  EXPECT_EQ(Held(), nullptr);
  Tap(*palanca);
  EXPECT_TRUE(palanca->_activado);
  Run(3.6f);
  EXPECT_TRUE(reja->_abierta);
  EXPECT_FALSE(palanca->VisibleParaMano);
}

// The win scene plays its film and returns to the menu; in Spanish it shows no subtitle.
TEST_F(Puzzles, TheWinSceneReturnsToTheMenu) {
  // The final voice speaks the stored language: the Spanish take, or the English one with its
  // subtitle.
  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    const bool ingles = std::string(idioma) == "en";
    Load(5, D::Facil, idioma);
    std::string error;
    ASSERT_TRUE(engine().scenes().LoadScene("EscenaGanar", &error)) << error;
    engine().Step(1.0f / 60);
    EXPECT_EQ(Find("Subtitulos")->activeSelf(), ingles);  // the pounding's subtitle, in English only
    EXPECT_FALSE(Find("**/Casa/Muneco")->activeSelf());
    Run(6.0f);
    // The cut: the door knocked flat, the doll in the doorway, the window broken.
    EXPECT_TRUE(Find("**/Casa/Muneco")->activeSelf());
    EXPECT_TRUE(Find("**/VentanaRota")->activeSelf());
    EXPECT_FALSE(Find("**/VentanaSana")->activeSelf());
    auto* final = Get<FL_Final_Normal>("**/Final");
    ASSERT_NE(final, nullptr);
    ASSERT_TRUE(test::RunUntil(engine(), 5.0f, [&] { return final->vozFinal->isPlaying(); }));
    const std::string clip = final->vozFinal->clip ? final->vozFinal->clip->name() : "";
    EXPECT_EQ(clip, ingles ? "voz_en_final_1_a" : "voz_es_final_1_a");
    EXPECT_EQ(Find("Subtitulos")->activeSelf(), ingles);
    if (ingles) {
      EXPECT_EQ(final->subtitulo->text, "I will find you... wherever you go.");
    }
    EXPECT_TRUE(test::RunUntil(engine(), 20.0f, [&] { return Escena() == "EscenaMenu"; }));
  }
}
