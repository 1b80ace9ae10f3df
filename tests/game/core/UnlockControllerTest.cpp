// The unlock controller: queries on a fresh record, every change saved at once, reward effects
// kept in memory only, and the file read once.
#include <gtest/gtest.h>

#include "SaveFilesSupport.h"
#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ST_Datos.h"

using save_test::Fixture;
using Ctl = ES_Datos_Controlador;
using Skin = Ctl::TipoSkin;

namespace {

// The kinds that own a skin list, walked by the fresh-record test so that a kind wired to another
// kind's list would show up.
const Skin kKinds[] = {Skin::Gorro, Skin::Arma, Skin::Puerta, Skin::Muñeco, Skin::PantallaCine, Skin::Dron};
// Numbers with no enumerator behind them, which is why they need casts: -1 and 6 sit just outside
// the six kinds and 99 is far off.
const Skin kNoKinds[] = {static_cast<Skin>(-1), static_cast<Skin>(6), static_cast<Skin>(99)};

// Each test starts with a controller that has already run Inicializar. Tests compare what it holds
// in memory with what a separate read of the file gives.
class UnlockController : public save_test::DataDirTest {
 protected:
  // Inicializar looks for the save file, so the base class's own set-up has to come before it.
  void SetUp() override {
    DataDirTest::SetUp();
    controlador_.Inicializar();
  }
  // What the file holds now, as a later run would read it.
  ES_Datos OnDisk() {
    // Loads a separate record through ST_Datos instead of looking at the controller, so a change
    // that was made in memory but not written cannot pass.
    std::optional<ES_Datos> d = ST_Datos::Cargar<ES_Datos>(Ctl::nombreEnDisco);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. A
    // failed load is recorded as a failure here and the caller goes on with a default record.
    EXPECT_TRUE(d);
    return d.value_or(ES_Datos{});
  }
  Ctl controlador_;
};

}  // namespace

TEST_F(UnlockController, FreshRecordHasOnlyTheDefaultSkins) {
  for (Skin k : kKinds) {
    SCOPED_TRACE(static_cast<int>(k));
    // Skin 0 is unlocked and selected from the start, while skin 1 is not unlocked, so the section
    // as a whole counts as locked.
    EXPECT_TRUE(controlador_.Consultar_Skin_Desbloqueada(0, k));
    EXPECT_FALSE(controlador_.Consultar_Skin_Desbloqueada(1, k));
    EXPECT_FALSE(controlador_.Consultar_Seccion_Desbloqueada(k));
    EXPECT_EQ(controlador_.Consultar_Skin_Seleccionada(k), 0);
  }
  EXPECT_FALSE(controlador_.Consultar_Todas_Las_Skins_Desbloqueadas());
  EXPECT_FALSE(controlador_.Consultar_Logro_Desbloqueado(0));
  EXPECT_EQ(controlador_.extrasActivados, ES_Activados{});
}

TEST_F(UnlockController, KindsOutsideTheSixGiveTheNeutralAnswers) {
  for (Skin k : kNoKinds) {
    SCOPED_TRACE(static_cast<int>(k));
    EXPECT_FALSE(controlador_.Consultar_Skin_Desbloqueada(0, k));
    // The two queries have opposite defaults: an unknown kind has no unlocked skin, not even skin
    // 0, yet its section counts as unlocked. Neither answer can serve as a check that a kind
    // exists.
    EXPECT_TRUE(controlador_.Consultar_Seccion_Desbloqueada(k));
    EXPECT_EQ(controlador_.Consultar_Skin_Seleccionada(k), 0);
    controlador_.Registrar_Seccion_Skin(k);
    // The file is removed after the section call and before the skin call, so its return can be
    // credited to Registrar_Skin alone. Comparing contents would not show the write, because the
    // record does not change.
    std::filesystem::remove(File("datos.dat"));
    controlador_.Registrar_Skin(1, k, Ctl::Accion::Desbloquear);
    EXPECT_TRUE(Has("datos.dat"));  // Registrar_Skin saves whatever the kind
  }
  EXPECT_EQ(controlador_.datos, ES_Datos{});
  EXPECT_EQ(OnDisk(), ES_Datos{});
}

TEST_F(UnlockController, RegistrarSkinSelectsOrUnlocksAndSavesAtOnce) {
  // Skin 3 is still locked when it is selected. The controller does not check that, so a caller
  // that wants the rule has to query the skin first.
  controlador_.Registrar_Skin(3, Skin::Gorro, Ctl::Accion::Seleccionar);
  EXPECT_EQ(controlador_.Consultar_Skin_Seleccionada(Skin::Gorro), 3);
  EXPECT_FALSE(controlador_.Consultar_Skin_Desbloqueada(3, Skin::Gorro));  // selecting does not unlock
  // No save call stands between the change and this read.
  EXPECT_EQ(OnDisk().skinsGorro_Seleccionado, 3);

  controlador_.Registrar_Skin(9, Skin::Muñeco, Ctl::Accion::Desbloquear);
  EXPECT_TRUE(controlador_.Consultar_Skin_Desbloqueada(9, Skin::Muñeco));
  EXPECT_EQ(controlador_.Consultar_Skin_Seleccionada(Skin::Muñeco), 0);
  EXPECT_TRUE(OnDisk().skinsMuñeco_Desbloqueado[9]);

  // The record as the two valid calls left it. The three calls below must leave both memory and
  // file equal to it.
  ES_Datos before = controlador_.datos;
  controlador_.Registrar_Skin(4, Skin::Dron, static_cast<Ctl::Accion>(2));  // not an action: no change
  controlador_.Registrar_Skin(10, Skin::Dron, Ctl::Accion::Desbloquear);    // no such skin: no change
  // Skins run from 0 to 9, so -1 and the 10 above are the nearest numbers outside the range, tried
  // once for each action.
  controlador_.Registrar_Skin(-1, Skin::Dron, Ctl::Accion::Seleccionar);
  EXPECT_EQ(controlador_.datos, before);
  EXPECT_EQ(OnDisk(), before);
}

TEST_F(UnlockController, SectionsAndEverySkin) {
  controlador_.Registrar_Seccion_Skin(Skin::Puerta);
  EXPECT_TRUE(controlador_.Consultar_Seccion_Desbloqueada(Skin::Puerta));
  EXPECT_FALSE(controlador_.Consultar_Seccion_Desbloqueada(Skin::Arma));
  // Puerta is complete, but the other kinds still have just skin 0, so the overall answer stays
  // false.
  EXPECT_FALSE(controlador_.Consultar_Todas_Las_Skins_Desbloqueadas());
  // Comparing the whole vector also fixes its length at ten, which a loop over the flags would not
  // do.
  EXPECT_EQ(OnDisk().skinsPuerta_Desbloqueado, std::vector<bool>(10, true));

  controlador_.Registrar_Todas_Las_Skins();
  EXPECT_TRUE(controlador_.Consultar_Todas_Las_Skins_Desbloqueadas());
  ES_Datos disk = OnDisk();
  for (const auto* flags : {&disk.skinsGorro_Desbloqueado, &disk.skinsArma_Desbloqueado, &disk.skinsPuerta_Desbloqueado,
                            &disk.skinsMuñeco_Desbloqueado, &disk.skinsPantallaCine_Desbloqueado,
                            &disk.skinsDron_Desbloqueado})
    EXPECT_EQ(*flags, std::vector<bool>(10, true));
  // Unlocking every skin must not spill into the 300 cartas flags held in the same record.
  EXPECT_EQ(disk.cartas_Desbloqueado, std::vector<bool>(300, false));
}

// The "all skins" question goes to the game state's controller once the game state has set
// the hook; until then a controller answers for itself.
TEST_F(UnlockController, AllSkinsAsksTheGameStatesController) {
  // Static so that the lambda below can name it without a capture and return a reference that
  // stays valid.
  static Ctl completo;
  completo.datos.skinsGorro_Desbloqueado.assign(10, true);
  completo.datos.skinsArma_Desbloqueado.assign(10, true);
  completo.datos.skinsPuerta_Desbloqueado.assign(10, true);
  completo.datos.skinsMuñeco_Desbloqueado.assign(10, true);
  completo.datos.skinsPantallaCine_Desbloqueado.assign(10, true);
  completo.datos.skinsDron_Desbloqueado.assign(10, true);
  Ctl::controladorDelEstadoJuego = []() -> Ctl& { return completo; };
  // The fixture's own controller has a fresh record and would answer false, so a true answer has
  // to come from completo.
  EXPECT_TRUE(controlador_.Consultar_Todas_Las_Skins_Desbloqueadas());
  // One missing flag out of sixty is enough to turn the answer. The hook is not set again, which
  // shows that the question is asked anew at each query instead of being remembered.
  completo.datos.skinsDron_Desbloqueado[7] = false;
  EXPECT_FALSE(controlador_.Consultar_Todas_Las_Skins_Desbloqueadas());
  // The hook is shared by all controllers in the process. Left set, it would make later tests get
  // their answer from completo.
  Ctl::controladorDelEstadoJuego = nullptr;
}

TEST_F(UnlockController, RewardEffectsAreOnePerKindAndNeverSaved) {
  // The file's bytes before any effect is switched on, compared again at the end.
  std::string saved = Saved("datos.dat");
  controlador_.Activar_Extra_Unicamente(7, Ctl::TipoOtro::Poder);
  // Effect 7 is active, so switching off 8 does nothing: the number has to match the active one.
  controlador_.Desactivar_Extra(8, Ctl::TipoOtro::Poder);
  EXPECT_EQ(controlador_.extrasActivados.poder_Activado, 7);
  controlador_.Activar_Extra_Unicamente(9, Ctl::TipoOtro::Poder);  // replaces 7
  controlador_.Activar_Extra_Unicamente(4, Ctl::TipoOtro::HuevoDeOro);
  // A type that is neither of the two. Had it landed in either slot, one of the next two checks
  // would find 5.
  controlador_.Activar_Extra_Unicamente(5, static_cast<Ctl::TipoOtro>(2));
  EXPECT_EQ(controlador_.extrasActivados.poder_Activado, 9);
  EXPECT_EQ(controlador_.extrasActivados.huevoDeOro_Activado, 4);
  controlador_.Desactivar_Extra(9, Ctl::TipoOtro::HuevoDeOro);  // the egg is not 9: stays
  controlador_.Desactivar_Extra(4, Ctl::TipoOtro::Poder);       // the power is not 4: stays
  EXPECT_EQ(controlador_.extrasActivados.poder_Activado, 9);
  EXPECT_EQ(controlador_.extrasActivados.huevoDeOro_Activado, 4);
  controlador_.Desactivar_Extra(9, Ctl::TipoOtro::Poder);
  controlador_.Desactivar_Extra(4, Ctl::TipoOtro::HuevoDeOro);
  EXPECT_EQ(controlador_.extrasActivados, ES_Activados{});
  EXPECT_EQ(Saved("datos.dat"), saved);
}

TEST_F(UnlockController, AchievementsAreSavedAndReadBack) {
  // The first and last valid numbers and one in between.
  controlador_.Registrar_Logro_Desbloqueado(0);
  controlador_.Registrar_Logro_Desbloqueado(14);
  controlador_.Registrar_Logro_Desbloqueado(299);
  controlador_.Registrar_Logro_Desbloqueado(300);  // caller error: logged, nothing set
  controlador_.Registrar_Logro_Desbloqueado(-1);
  // One error for each of the two refused registrations. The count is taken before the queries
  // below, so they have no part in it.
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_FALSE(controlador_.Consultar_Logro_Desbloqueado(300));
  EXPECT_FALSE(controlador_.Consultar_Logro_Desbloqueado(-1));

  // A new controller has nothing in memory, so its answers come from the file.
  Ctl siguiente;
  siguiente.Inicializar();
  // All 300 are checked, so an achievement stored one place off, or an extra one, is caught too.
  for (int i = 0; i < 300; ++i)
    EXPECT_EQ(siguiente.Consultar_Logro_Desbloqueado(i), i == 0 || i == 14 || i == 299) << i;
}

// Loading does not rewrite the file, and a second Inicializar does not read it again.
TEST_F(UnlockController, InicializarReadsTheFileOnce) {
  // The fixture's controller has already been initialised, so the replaced file needs a new
  // controller to read it.
  save_test::WriteBytes(File("datos.dat"), Fixture("datos_reordered.dat"));
  Ctl c;
  c.Inicializar();
  EXPECT_EQ(c.Consultar_Skin_Seleccionada(Skin::Arma), 4);
  EXPECT_TRUE(c.Consultar_Logro_Desbloqueado(13));
  // Equal bytes, not just equal values, show that loading wrote nothing back.
  EXPECT_EQ(Saved("datos.dat"), Fixture("datos_reordered.dat"));

  // The file changes under a controller that is already initialised. Reading it again would bring
  // the Arma selection back to 0, so the 4 below can only come from memory.
  save_test::WriteBytes(File("datos.dat"), Fixture("datos_fresh.dat"));
  c.Inicializar();
  EXPECT_EQ(c.Consultar_Skin_Seleccionada(Skin::Arma), 4);
  EXPECT_TRUE(c.inicializado);
  // The first change writes the record in memory over the file, in the declared order.
  c.Registrar_Skin(0, Skin::Arma, Ctl::Accion::Seleccionar);
  // Puerta's 7 came from the first file and was not touched since, while Arma went from 4 to 0.
  // Finding both shows that the whole record was written, not just the changed member.
  ES_Datos expected = OnDisk();
  EXPECT_EQ(expected.skinsPuerta_Seleccionado, 7);
  EXPECT_EQ(expected.skinsArma_Seleccionado, 0);
}
