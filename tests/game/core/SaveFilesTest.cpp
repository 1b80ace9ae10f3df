// The save-file store and its records: the formatter's files read and written byte for byte,
// first start, round trips, missing, damaged and foreign files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SaveFilesSupport.h"
#include "game/core/ES_Anuncios_Controlador.h"
#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/ES_Datos.h"
#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ST_Datos.h"
#include "game/core/ST_Volcado.h"
#include "platform/serialization/NrbfWriter.h"

using save_test::Fixture;

namespace {

// The record an .expected.txt describes, built through the same assignments the tool takes.
template <class T>
T FromExpected(const std::string& name) {
  std::istringstream lines(Fixture(name));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, T::nombreClase);
  T record;
  while (std::getline(lines, line)) {
    std::string error;
    EXPECT_TRUE(ST_Volcado::Asignar(record, line, error)) << error;
  }
  return record;
}

struct FixtureCase {
  const char* stem;
  bool datos;
};
const FixtureCase kFixtures[] = {{"datos_fresh", true},
                                 {"datos_pattern", true},
                                 {"datos_reordered", true},
                                 {"anuncios_true", false},
                                 {"anuncios_false", false}};

class SaveFiles : public save_test::DataDirTest {};

}  // namespace

TEST(SaveRecords, EveryFixtureReadsToItsExpectedText) {
  for (const FixtureCase& f : kFixtures) {
    SCOPED_TRACE(f.stem);
    std::string bytes = Fixture(std::string(f.stem) + ".dat");
    std::string expected = Fixture(std::string(f.stem) + ".expected.txt");
    std::string error, text;
    if (f.datos) {
      auto record = ST_Datos::Deserializar<ES_Datos>(bytes, error);
      ASSERT_TRUE(record) << error;
      text = ST_Volcado::Volcar(*record);
    } else {
      auto record = ST_Datos::Deserializar<ES_Anuncios_Personalizados>(bytes, error);
      ASSERT_TRUE(record) << error;
      text = ST_Volcado::Volcar(*record);
    }
    EXPECT_EQ(text, expected);
  }
}

// What the store writes for given values is exactly what the formatter wrote for them, so the
// game's old readers take our files.
TEST(SaveRecords, WrittenStreamsAreTheFormattersBytes) {
  EXPECT_EQ(ST_Datos::Serializar(ES_Datos{}), Fixture("datos_fresh.dat"));
  EXPECT_EQ(ST_Datos::Serializar(FromExpected<ES_Datos>("datos_pattern.expected.txt")), Fixture("datos_pattern.dat"));
  ES_Anuncios_Personalizados no;
  no.activado = false;
  EXPECT_EQ(ST_Datos::Serializar(ES_Anuncios_Personalizados{}), Fixture("anuncios_true.dat"));
  EXPECT_EQ(ST_Datos::Serializar(no), Fixture("anuncios_false.dat"));
}

TEST(SaveRecords, FreshValuesAreTheDeclaredOnes) {
  ES_Datos d;
  EXPECT_EQ(d.skinsPorObjeto, 10);
  EXPECT_EQ(ES_Datos::Campos().size(), 14u);
  EXPECT_EQ(ES_Datos::Campos()[4].Nombre(), "skinsMuñeco_Desbloqueado");
  EXPECT_EQ(d.skinsMuñeco_Desbloqueado, std::vector<bool>({true, false, false, false, false, false, false, false, false, false}));
  EXPECT_EQ(d.cartas_Desbloqueado, std::vector<bool>(300, false));
  EXPECT_TRUE(ES_Anuncios_Personalizados{}.activado);
}

TEST_F(SaveFiles, FirstStartCreatesBothFilesWithFreshRecords) {
  ES_Datos_Controlador datos;
  ES_Anuncios_Controlador anuncios;
  datos.Inicializar();
  anuncios.Inicializar();
  EXPECT_EQ(Saved("datos.dat"), Fixture("datos_fresh.dat"));
  EXPECT_EQ(Saved("anuncios_personalizados.dat"), Fixture("anuncios_true.dat"));
  EXPECT_TRUE(anuncios.anunciosPersonalizados.activado);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SaveFiles, RoundTripKeepsEveryMemberAndArrayLength) {
  ES_Datos d = FromExpected<ES_Datos>("datos_pattern.expected.txt");
  d.cartas_Desbloqueado[299] = true;
  d.skinsDron_Seleccionado = -5;
  ASSERT_TRUE(ST_Datos::Guardar("datos", d));
  std::optional<ES_Datos> back = ST_Datos::Cargar<ES_Datos>("datos");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
  EXPECT_EQ(back->skinsGorro_Desbloqueado.size(), 10u);
  EXPECT_EQ(back->cartas_Desbloqueado.size(), 300u);
  EXPECT_TRUE(back->cartas_Desbloqueado[299]);
  // A stream whose members come in another order reads to the same record.
  save_test::WriteBytes(File("otro.dat"), Fixture("datos_reordered.dat"));
  EXPECT_EQ(ST_Datos::Cargar<ES_Datos>("otro"), FromExpected<ES_Datos>("datos_pattern.expected.txt"));
}

TEST_F(SaveFiles, MissingFileLogsTheDescribedLineAndGivesNoRecord) {
  EXPECT_FALSE(ST_Datos::Cargar<ES_Datos>("nada"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "¡El archivo nada.dat no existe!");
  EXPECT_FALSE(Has("nada.dat.damaged"));
}

TEST_F(SaveFiles, ExistsAlwaysCompletesTheNameWithDat) {
  EXPECT_FALSE(ST_Datos::Existe("datos", ""));
  save_test::WriteBytes(File("datos.dat"), "x");
  EXPECT_TRUE(ST_Datos::Existe("datos", ""));
  EXPECT_TRUE(ST_Datos::Existe("datos", ".txt"));
  EXPECT_FALSE(ST_Datos::Existe("datos.dat", ""));
  EXPECT_EQ(ST_Datos::Ruta(), dir_.string());
}

// A file that exists but cannot be read is moved aside untouched, the error line names it and
// says why, the controller goes on with its fresh record and its next save writes a good file.
TEST_F(SaveFiles, UnreadableFilesAreSetAsideAndTheFreshRecordIsUsed) {
  std::string fresh = Fixture("datos_fresh.dat");
  // ES_Datos without its first member, and with skinsPorObjeto of the wrong kind.
  auto withMember = [](bool drop) {
    engine::NrbfDocument doc;
    int32_t lib = doc.NewLibrary(ST_Datos::libreria());
    engine::NrbfObject& r = doc.NewClass("ES_Datos", lib);
    ES_Datos d;
    for (const auto& campo : ES_Datos::Campos()) campo.Escribir(doc, r, d);
    if (drop)
      r.Members().erase(r.Members().begin());
    else
      r.Members()[0] = {"skinsPorObjeto", engine::NrbfTypeInfo::Primitive(engine::NrbfPrimitiveType::Boolean),
                        engine::NrbfValue::Boolean(true)};
    Archivo::Envolver(doc, lib, r.Id());
    std::string bytes, error;
    EXPECT_TRUE(engine::NrbfWriter::Write(doc, bytes, error)) << error;
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"cut short", fresh.substr(0, fresh.size() / 2), "cut short"},
      {"empty", "", "cut short"},
      {"not a stream", "hola, esto no es una partida", "not an MS-NRBF stream"},
      {"record of another class", Fixture("anuncios_false.dat"), "ES_Anuncios_Personalizados where a ES_Datos"},
      {"member missing", withMember(true), "member skinsPorObjeto is missing"},
      {"member of another kind", withMember(false), "should hold a 32-bit integer, not Boolean true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors_.clear();
    std::filesystem::remove(File("datos.dat.damaged"));
    save_test::WriteBytes(File("datos.dat"), c.bytes);

    ES_Datos_Controlador controlador;
    controlador.Inicializar();
    EXPECT_EQ(controlador.datos, ES_Datos{});
    EXPECT_FALSE(Has("datos.dat"));
    EXPECT_EQ(Saved("datos.dat.damaged"), c.bytes);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(File("datos.dat").string()), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.reason), std::string::npos) << errors_[0];

    controlador.Registrar_Logro_Desbloqueado(3);
    std::optional<ES_Datos> saved = ST_Datos::Cargar<ES_Datos>("datos");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->cartas_Desbloqueado[3]);
  }

  // The consent controller does the same with its own file.
  errors_.clear();
  save_test::WriteBytes(File("anuncios_personalizados.dat"), Fixture("datos_pattern.dat"));
  ES_Anuncios_Controlador anuncios;
  anuncios.anunciosPersonalizados.activado = true;
  anuncios.Inicializar();
  EXPECT_TRUE(anuncios.anunciosPersonalizados.activado);
  EXPECT_TRUE(Has("anuncios_personalizados.dat.damaged"));
  EXPECT_EQ(errors_.size(), 1u);
}

// Every damaged file is kept, in the order it went bad, up to the bound; past it the oldest
// goes, and the error line names the copy made and the one dropped.
TEST_F(SaveFiles, EveryDamagedCopyIsKeptUpToTheBound) {
  auto copia = [](int i) { return i == 0 ? std::string("datos.dat.damaged") : "datos.dat.damaged." + std::to_string(i); };
  const int bound = ST_Datos::copiasDañadas;
  for (int n = 0; n < bound + 2; ++n) {
    SCOPED_TRACE("damaged file " + std::to_string(n));
    errors_.clear();
    save_test::WriteBytes(File("datos.dat"), "partida rota " + std::to_string(n));
    EXPECT_FALSE(ST_Datos::Cargar<ES_Datos>("datos"));
    const int first = std::max(0, n + 1 - bound);  // the oldest still kept
    for (int i = 0; i < bound; ++i) {
      const int held = first + i;
      if (held <= n)
        EXPECT_EQ(Saved(copia(i)), "partida rota " + std::to_string(held)) << copia(i);
      else
        EXPECT_FALSE(Has(copia(i))) << copia(i);
    }
    EXPECT_FALSE(Has(copia(bound)));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("moved aside to " + File(copia(std::min(n, bound - 1))).string()), std::string::npos)
        << errors_[0];
    EXPECT_EQ(errors_[0].find("dropped") != std::string::npos, n >= bound) << errors_[0];
  }
}

// The library name is a setting of the store, and a file keeps the name it was read with when
// it is saved again, so a file another build wrote stays readable by that build.
TEST_F(SaveFiles, TheLibraryNameIsASettingAndALoadedFileKeepsItsOwn) {
  auto libraryOf = [this](const std::string& name) {
    std::string error, library;
    EXPECT_TRUE(ST_Datos::Deserializar<ES_Datos>(Saved(name), error, &library)) << error;
    return library;
  };
  const std::string otra = "Vigilia.Otra, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
  save_test::WriteBytes(File("datos.dat"), ST_Datos::Serializar(ES_Datos{}, otra));
  {
    ES_Datos_Controlador controlador;
    controlador.Inicializar();
    controlador.Registrar_Logro_Desbloqueado(2);
  }
  EXPECT_EQ(libraryOf("datos.dat"), otra);

  const std::string propia = "Vigilia, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
  ST_Datos::AsignarLibreria(propia);
  std::filesystem::remove(File("datos.dat"));
  {
    ES_Datos_Controlador controlador;
    controlador.Inicializar();  // no file: the fresh record is written
  }
  EXPECT_EQ(libraryOf("datos.dat"), propia);
  ST_Datos::AsignarLibreria("");
  EXPECT_EQ(ST_Datos::libreria(), ST_Datos::libreriaPorDefecto);
  EXPECT_TRUE(errors_.empty());
}

// The write goes to a temporary file renamed over the old one: when it cannot be made the last
// good file stays whole, and the failure is logged.
TEST_F(SaveFiles, AFailedWriteLeavesTheLastGoodFile) {
  ES_Datos_Controlador controlador;
  controlador.Inicializar();
  std::string good = Saved("datos.dat");
  std::filesystem::create_directory(File("datos.dat.tmp"));  // the temporary file cannot be created
  controlador.Registrar_Todas_Las_Skins();
  EXPECT_EQ(Saved("datos.dat"), good);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("could not be written"), std::string::npos) << errors_[0];
}

TEST_F(SaveFiles, ConsentIsSavedAndReadBack) {
  {
    ES_Anuncios_Controlador anuncios;
    anuncios.Inicializar();
    anuncios.Establecer_GDPR(false);
    EXPECT_EQ(Saved("anuncios_personalizados.dat"), Fixture("anuncios_false.dat"));
  }
  ES_Anuncios_Controlador reiniciado;
  reiniciado.Inicializar();
  EXPECT_FALSE(reiniciado.anunciosPersonalizados.activado);
  EXPECT_TRUE(errors_.empty());
}
