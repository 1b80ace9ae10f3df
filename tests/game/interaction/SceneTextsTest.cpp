// The game scene's texts in both languages: every object the texts table names gets its name and
// remarks, every interactive object of the house has a name, and the death scene its caption.
#include <gtest/gtest.h>

#include "ItemsHouse.h"
#include "game/core/CargarIdioma.h"
#include "game/core/IdiomaEscenaJuego.h"
#include "game/core/IdiomaEscenaMorir.h"
#include "game/core/TablaDeTextos.h"
#include "platform/core/TypeInfo.h"

namespace {

// Whether a shown text is really a text: not empty and not the missing-text marker.
::testing::AssertionResult EsTexto(const std::string& t) {
  if (t.empty()) return ::testing::AssertionFailure() << "empty";
  if (t.find("MISSING TEXT") != std::string::npos) return ::testing::AssertionFailure() << t;
  return ::testing::AssertionSuccess();
}

// Reads a string field through the type's reflected field table, so the test can reach a component
// without knowing its class. A field the type lacks, or one that is not a string, comes back as
// "", which EsTexto then reports as empty.
std::string Campo(engine::Component& c, const char* campo) {
  const engine::FieldInfo* f = c.Type().FindField(campo);
  if (!f) return "";
  struct Nombres : engine::WriteContext {
    // References to objects are written as null, since only string fields matter here.
    engine::Json NameOf(engine::GameObject*) override { return nullptr; }
  } ctx;
  engine::Json v = f->write(&c, ctx);
  return v.is_string() ? v.get<std::string>() : "";
}

}  // namespace

TEST_F(ItemsHouse, EveryNamedObjectShowsItsNameAndRemarksInSpanishAndEnglish) {
  TablaDeTextos es, en;
  es.loadLanguage("es");
  en.loadLanguage("en");
  for (const IdiomaEscenaJuego::Texto& fila : IdiomaEscenaJuego::Tabla()) {
    for (const char* clave : {fila.nombre, fila.observaciones[0], fila.observaciones[1], fila.observaciones[2]}) {
      // An empty key marks a slot the row leaves without text, so it is skipped. Keys are read as
      // C strings and must not be null.
      if (!*clave) continue;
      EXPECT_TRUE(es.Contains(clave)) << fila.campo << ": '" << clave << "' is not in script.es";
      EXPECT_TRUE(en.Contains(clave)) << fila.campo << ": '" << clave << "' is not in script.en";
    }
  }
  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    // Each language gets a fresh engine, with the setting stored before the scene loads.
    Load(5, D::Normal, idioma);
    auto* textos = engine().scenes().FindObjectOfType<IdiomaEscenaJuego>(true);
    ASSERT_NE(textos, nullptr);
    // The std::string makes this compare characters; two const char pointers would compare
    // addresses.
    TablaDeTextos& tabla = idioma == std::string("es") ? es : en;
    for (const IdiomaEscenaJuego::Texto& fila : IdiomaEscenaJuego::Tabla()) {
      engine::GameObject* o = textos->Objeto(fila);
      ASSERT_NE(o, nullptr) << "IdiomaEscenaJuego." << fila.campo << " names no object";
      // When the row's class is not registered, the component is looked up by the base class
      // instead. Only a row with neither is passed over; a registered class missing from its
      // object fails the test.
      const bool registrada = engine::TypeRegistry::Find(fila.clase) != nullptr;
      engine::Component* c =
          IdiomaEscenaJuego::Componente(*o, registrada ? fila.clase : IdiomaEscenaJuego::claseBase);
      // An object of a part still to come carries no component for its texts yet.
      if (!registrada && !c) continue;
      ASSERT_NE(c, nullptr) << o->Path() << " has no " << fila.clase;
      if (*fila.nombre) {
        EXPECT_TRUE(EsTexto(Campo(*c, "Nombre"))) << o->Path() << " (" << fila.campo << ")";
        EXPECT_EQ(Campo(*c, "Nombre"), tabla.GetLine(fila.nombre)) << o->Path();
      }
      for (int i = 0; i < 3; ++i)
        if (*fila.observaciones[i]) {
          EXPECT_TRUE(EsTexto(Campo(*c, IdiomaEscenaJuego::camposObservacion[i]))) << o->Path();
          EXPECT_EQ(Campo(*c, IdiomaEscenaJuego::camposObservacion[i]), tabla.GetLine(fila.observaciones[i]))
              << o->Path();
        }
    }
    // Every interactive object of the house has a name under the gaze, whoever set it.
    for (IT_Interactivo* i : engine().scenes().FindObjectsOfType<IT_Interactivo>(true)) {
      // The search also returns inactive objects, and those are left out of the check.
      if (!i->gameObject()->activeInHierarchy()) continue;
      EXPECT_TRUE(EsTexto(i->Nombre)) << i->gameObject()->Path() << " (" << i->Type().Name() << ")";
    }
  }
}

TEST_F(ItemsHouse, TheDeathSceneCaptionFollowsTheStoredLanguage) {
  struct Caso {
    const char* idioma;
    const char* texto;
  };
  for (const Caso& c : {Caso{"es", "FIN DEL JUEGO"}, Caso{"en", "GAME OVER"}}) {
    SCOPED_TRACE(c.idioma);
    engine::Settings::SetString("prefsLanguage", c.idioma);
    // The test builds its own engine rather than calling Load, because it needs EscenaMorir and
    // not the house. The language is stored first, and one step runs before the caption is read.
    engine::Engine e;
    std::string error;
    ASSERT_TRUE(e.scenes().LoadScene("EscenaMorir", &error)) << error;
    e.Step(1.0f / 60);
    auto* textos = e.scenes().FindObjectOfType<IdiomaEscenaMorir>();
    ASSERT_NE(textos, nullptr);
    ASSERT_NE(textos->finDelJuego.Get(), nullptr);
    EXPECT_EQ(textos->finDelJuego->text, c.texto);
  }
}

TEST_F(ItemsHouse, TheDefaultLanguageIsStoredTheFirstTimeAndAnythingElseIsLeftAlone) {
  struct Caso {
    const char* guardado;  // null: nothing stored
    const char* queda;
  };
  // With nothing stored, "es" is written. "fr" stays "fr" although the texts are tested only in
  // "es" and "en", so the component fills a gap and does not correct a value.
  for (const Caso& c : {Caso{nullptr, "es"}, Caso{"en", "en"}, Caso{"fr", "fr"}}) {
    SCOPED_TRACE(c.guardado ? c.guardado : "(none)");
    // Clears what an earlier case or test stored, so the null case really starts without the key.
    engine::Settings::DeleteKey("prefsLanguage");
    if (c.guardado) engine::Settings::SetString("prefsLanguage", c.guardado);
    engine::Engine e;
    engine::GameObject* o = engine::GameObject::Create("Idioma");
    o->AddComponent<CargarIdioma>();
    e.Step(1.0f / 60);
    EXPECT_TRUE(engine::Settings::HasKey("prefsLanguage"));
    // The "?" fallback differs from each expected value, so a missing key cannot pass as a stored
    // one.
    EXPECT_EQ(engine::Settings::GetString("prefsLanguage", "?"), c.queda);
  }
}
