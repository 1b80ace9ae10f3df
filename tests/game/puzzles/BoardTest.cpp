// The spirit board on the real house: the pieces laid one by one, the planchette spelling this
// game's code over its marks, and the lock's dials, which open only on that code and count the
// puzzle once.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "../interaction/ItemsHouse.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle4/PZ_4_Marcador.h"
#include "game/puzzles/puzzle4/PZ_4_Ouija.h"
#include "game/puzzles/puzzle4/PZ_4_Puerta.h"
#include "game/puzzles/puzzle4/PZ_4_TrozoOuija.h"
#include "platform/core/Transform.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

class Board : public ItemsHouse {
 protected:
  PZ_4_Ouija* Ouija() { return Get<PZ_4_Ouija>("**/puzle4/Ouija"); }
  PZ_4_Puerta* Cerradura() { return Get<PZ_4_Puerta>("**/PuertaPuzle4"); }
  PZ_4_Marcador* Dial(int i) { return Get<PZ_4_Marcador>("**/Marcador" + std::to_string(i)); }
  int Contados() { return PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados; }
  void Tap(IT_Interactivo& i) {
    i.Interaccionar(Acciones::Recoger, false);
    i.Interaccionar(Acciones::Recoger, true);
  }
  std::string Mensaje() {
    UI_Observacion* caja = UI_Canvas::canvas->observacion.Get();
    return caja && caja->texto.Get() ? caja->texto->text : std::string();
  }
  /// Turns a dial one step and waits for its turn to end.
  void Paso(PZ_4_Marcador& d) {
    Tap(d);
    Run(0.55f);
  }
  /// Every piece carried to the board and laid on it.
  void Colocar() {
    for (int i = 1; i <= 4; ++i) {
      // A step aside from where each piece lies, and a moment to land after the teleport.
      const std::string trozo = "**/TrozoOuija" + std::to_string(i);
      const engine::Vec3 p = Find(trozo)->transform().position();
      Line("teleport " + std::to_string(p.x + 1.0f) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
      Line("frames 20");
      Take(trozo, false);
      Line("teleport 12.5 3.2 1.6");
      Tap(*Ouija());
      Run(0.2f);
    }
  }
};

}  // namespace

// Each game draws a code of a first-alphabet letter, a second-alphabet letter and a digit; the
// draw differs between games.
TEST_F(Board, EachGameDrawsItsOwnCodeOfTheThreeAlphabets) {
  std::set<std::string> codigos;
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    Load(seed, D::Normal);
    const std::string c = Cerradura()->codigo;
    EXPECT_TRUE(std::regex_match(c, std::regex("[A-F][R-W][1-6]"))) << "seed " << seed << ": " << c;
    codigos.insert(c);
  }
  EXPECT_GE(codigos.size(), 4u);
}

// Without a piece the board shows its remark; each piece carried there shows its place on the
// board and leaves the hand; the last one does not start the planchette, the next use does, and
// the planchette rests on exactly the three marks that spell the lock's code, in order.
TEST_F(Board, ThePlanchetteSpellsTheCodeOnceEveryPieceIsLaid) {
  Load(3, D::Normal);
  PZ_4_Ouija* o = Ouija();
  ASSERT_NE(o, nullptr);
  Line("teleport 12.5 3.2 1.6");
  Tap(*o);
  Run(0.5f);
  EXPECT_EQ(Mensaje(), o->observacion);
  EXPECT_FALSE(o->_recorriendo);
  Colocar();
  EXPECT_EQ(o->_trozosColocados, 4);
  EXPECT_TRUE(o->_completado);
  EXPECT_EQ(Held(), nullptr);
  for (auto& t : o->trozosTablero) EXPECT_TRUE(t->activeSelf());
  for (auto& t : o->trozosScript) EXPECT_FALSE(t->gameObject()->activeSelf());
  Run(1.0f);
  EXPECT_FALSE(o->_recorriendo);

  Tap(*o);
  EXPECT_TRUE(o->_recorriendo);
  // The marks the planchette comes to rest on, read each frame.
  std::string leido;
  engine::Transform& visor = o->visorOuija->transform();
  engine::Vec3 antes = visor.localPosition();
  int quieto = 0;
  for (int f = 0; f < 60 * 8; ++f) {
    Line("frames 1");
    const engine::Vec3 ahora = visor.localPosition();
    quieto = glm::length(ahora - antes) < 1e-5f ? quieto + 1 : 0;
    antes = ahora;
    if (quieto == 2)
      for (auto* marcas : {&o->letras_1, &o->letras_2, &o->numeros})
        for (auto& m : *marcas)
          if (glm::length(m->transform().localPosition() - ahora) < 0.02f) leido += m->name;
  }
  EXPECT_FALSE(o->_recorriendo);
  EXPECT_EQ(leido, Cerradura()->codigo);
}

// Six steps bring a dial back to its first character; a use while it turns is dropped; a wrong
// code keeps the lock shut whichever dial moved last; the right one opens it on the step that
// completes it, and the final door counts it once however the dials are used after.
TEST_F(Board, TheDialsOpenTheLockOnlyOnTheDrawnCodeAndCountItOnce) {
  Load(4, D::Normal);
  PZ_4_Puerta* p = Cerradura();
  ASSERT_NE(p, nullptr);
  const std::string codigo = p->codigo;
  PZ_4_Marcador* d3 = Dial(3);
  const char primero = d3->ObtenerDigito();
  Tap(*d3);
  Run(0.2f);
  Tap(*d3);  // still turning
  Run(0.4f);
  EXPECT_EQ(d3->digito, 1);
  for (int i = 0; i < 5; ++i) Paso(*d3);
  EXPECT_EQ(d3->ObtenerDigito(), primero);

  const int antes = Contados();
  // Each wrong code differs from the right one at one place; the last leaves only the third dial
  // wrong, so the real steps below open the lock on the step of that dial.
  for (int mal = 0; mal < 3; ++mal) {
    for (int i = 0; i < 3; ++i) {
      PZ_4_Marcador* d = Dial(i + 1);
      const std::string& alfabeto = i == 0 ? d->digitos_letras_1 : i == 1 ? d->digitos_letras_2 : d->digitos_numeros;
      const auto bien = static_cast<int32_t>(alfabeto.find(codigo[static_cast<size_t>(i)]));
      d->digito = i == mal ? (bien + 1) % 6 : bien;
    }
    p->ComprobarCodigo();
    Run(1.2f);
    EXPECT_FALSE(p->_completado) << "wrong at " << mal;
    EXPECT_EQ(Contados(), antes) << "wrong at " << mal;
  }
  for (int n = 0; n < 4; ++n) Paso(*Dial(3));
  EXPECT_FALSE(p->_completado);
  Paso(*Dial(3));
  EXPECT_TRUE(p->_completado);
  EXPECT_EQ(Contados(), antes + 1);
  const engine::Vec3 cerrojo = p->marcador->transform().localPosition();
  Run(1.5f);
  EXPECT_LT(glm::length(p->marcador->transform().localPosition() - p->posicionFinalMarcador), 0.01f);
  EXPECT_GT(glm::length(cerrojo - p->posicionFinalMarcador), 0.0f);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Dial(i)->_girandoConstantemente);
    EXPECT_FALSE(Dial(i)->VisibleParaMano);
    const int32_t d = Dial(i)->digito;
    Tap(*Dial(i));
    Run(0.6f);
    EXPECT_EQ(Dial(i)->digito, d);
  }
  EXPECT_EQ(Contados(), antes + 1);
}
