// Writing MS-NRBF streams: the formatter's own files are the reference, byte for byte.
#include <gtest/gtest.h>

#include "NrbfFixtures.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

using namespace engine;

namespace {

std::string Hex(const std::string& bytes, size_t from, size_t count) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = from; i < bytes.size() && i < from + count; ++i) {
    s += digits[static_cast<uint8_t>(bytes[i]) >> 4];
    s += digits[static_cast<uint8_t>(bytes[i]) & 15];
    s += ' ';
  }
  return s;
}

// Fails with the first differing byte and its surroundings.
void ExpectSameBytes(const std::string& actual, const std::string& expected) {
  size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  if (i == actual.size() && i == expected.size()) return;
  size_t from = i > 8 ? i - 8 : 0;
  ADD_FAILURE() << "streams differ at byte " << i << " (sizes " << actual.size() << " and " << expected.size()
                << ")\n  written:  " << Hex(actual, from, 24) << "\n  expected: " << Hex(expected, from, 24);
}

std::string WriteOrFail(const NrbfDocument& doc) {
  std::string out, error;
  EXPECT_TRUE(NrbfWriter::Write(doc, out, error)) << error;
  return out;
}

const char* const kLibrary = "Juego, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace

// Reading a file and writing the document again gives the file back: the writer emits the same
// records, ids and member order the formatter did, including the reversed order.
TEST(NrbfWriter, RewritingEveryFixtureGivesItsBytesBack) {
  for (const char* name : {"datos_fresh.dat", "datos_pattern.dat", "datos_reordered.dat", "anuncios_true.dat",
                           "anuncios_false.dat"}) {
    SCOPED_TRACE(name);
    std::string bytes = nrbf_test::ReadFixture(name);
    NrbfReadResult r = NrbfReader::Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    ExpectSameBytes(WriteOrFail(r.document), bytes);
  }
}

// A graph built from nothing, with ids the builder chose freely, is renumbered the formatter's
// way: the consent record is the smallest complete example.
TEST(NrbfWriter, BuiltGraphMatchesTheFormatterByteForByte) {
  for (bool activado : {true, false}) {
    NrbfDocument doc;
    NrbfObject& record = doc.NewClass("ES_Anuncios_Personalizados", 0);  // library set below
    int32_t recordId = record.Id();
    int32_t library = doc.NewLibrary(kLibrary);
    NrbfObject rebound = NrbfObject::MakeClass(recordId, record.ClassName(), library);
    rebound.AddMember("activado", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean), NrbfValue::Boolean(activado));
    *doc.Find(recordId) = rebound;
    NrbfObject& archivo = doc.NewClass("Archivo", library);
    archivo.AddMember("dato", NrbfTypeInfo::Object(), NrbfValue::Reference(recordId));
    doc.SetRootId(archivo.Id());
    ExpectSameBytes(WriteOrFail(doc), nrbf_test::ReadFixture(activado ? "anuncios_true.dat" : "anuncios_false.dat"));
  }
}

// What the save files do not use still survives a trip through the writer and the reader:
// a class met twice (ClassWithId), shared strings, runs of nulls, typed primitives in object
// slots, a two-dimensional array and a cycle.
TEST(NrbfWriter, OtherGraphsRoundTrip) {
  NrbfDocument doc;
  int32_t lib = doc.NewLibrary("Otra");
  int32_t shared = doc.NewString("compartido");
  NrbfObject& matrix = doc.NewArray(NrbfTypeInfo::Primitive(NrbfPrimitiveType::Double), {2, 3});
  for (size_t i = 0; i < 6; ++i) matrix.Elements()[i] = NrbfValue::Real(NrbfPrimitiveType::Double, 0.5 * i);
  NrbfObject& objects = doc.NewArray(NrbfTypeInfo::Object(), {600});
  objects.Elements()[1] = NrbfValue::Reference(shared);
  objects.Elements()[2] = NrbfValue::Int32(9);
  objects.Elements()[599] = NrbfValue::Reference(matrix.Id());
  NrbfObject& first = doc.NewClass("Nodo", lib);
  NrbfObject& second = doc.NewClass("Nodo", lib);
  for (NrbfObject* n : {&first, &second}) {
    n->AddMember("nombre", NrbfTypeInfo::String(), NrbfValue::Reference(shared));
    n->AddMember("otro", NrbfTypeInfo::Class("Nodo", lib), NrbfValue::Reference(n == &first ? second.Id() : first.Id()));
    n->AddMember("cosas", NrbfTypeInfo::Object(), NrbfValue::Reference(objects.Id()));
    n->AddMember("letra", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Char), NrbfValue::Text(NrbfPrimitiveType::Char, "ñ"));
  }
  doc.SetRootId(first.Id());

  std::string bytes = WriteOrFail(doc);
  NrbfReadResult r = NrbfReader::Read(bytes);
  ASSERT_TRUE(r.Ok()) << r.error;
  // Root 1, library 2, the shared text 3 (written where first met, once), the second Nodo 4 as
  // ClassWithId of the first, and the null runs as the formatter writes them.
  EXPECT_NE(bytes.find(std::string("\x06\x03\x00\x00\x00\x0a" "compartido", 16)), std::string::npos);
  EXPECT_EQ(bytes.find("compartido"), bytes.rfind("compartido"));
  EXPECT_NE(bytes.find(std::string("\x01\x04\x00\x00\x00\x01\x00\x00\x00", 9)), std::string::npos);
  EXPECT_NE(bytes.find(std::string("\x10\x05\x00\x00\x00\x58\x02\x00\x00\x0a\x09\x03\x00\x00\x00", 15)),
            std::string::npos);                                                        // 600 slots, 1 null
  EXPECT_NE(bytes.find(std::string("\x0e\x54\x02\x00\x00", 5)), std::string::npos);  // 596 nulls

  const NrbfDocument& back = r.document;
  const NrbfObject* root = back.Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Id(), 1);
  const NrbfObject* other = back.Resolve(root->FindMember("otro")->value);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(back.Resolve(other->FindMember("otro")->value), root);
  EXPECT_EQ(back.Resolve(other->FindMember("nombre")->value)->Text(), "compartido");
  EXPECT_EQ(other->FindMember("letra")->value.AsText(), "ñ");
  const NrbfObject* things = back.Resolve(root->FindMember("cosas")->value);
  ASSERT_NE(things, nullptr);
  ASSERT_EQ(things->Elements().size(), 600u);
  EXPECT_TRUE(things->Elements()[0].IsNull());
  EXPECT_EQ(things->Elements()[2], NrbfValue::Int32(9));
  const NrbfObject* m = back.Resolve(things->Elements()[599]);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Lengths(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(m->Elements()[5].AsReal(), 2.5);

  // And the reread graph writes to the very same bytes.
  EXPECT_EQ(WriteOrFail(back), bytes);
}

TEST(NrbfWriter, GraphsThatCannotBeWrittenSayWhy) {
  NrbfDocument noRoot;
  NrbfDocument dangling;
  NrbfObject& a = dangling.NewClass("A", 0);
  a.AddMember("b", NrbfTypeInfo::Object(), NrbfValue::Reference(77));
  dangling.SetRootId(a.Id());
  NrbfDocument misfit;
  NrbfObject& c = misfit.NewClass("C", 0);
  c.AddMember("n", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Boolean(true));
  misfit.SetRootId(c.Id());
  NrbfDocument noLibrary;
  NrbfObject& d = noLibrary.NewClass("D", 5);
  noLibrary.SetRootId(d.Id());

  struct Case {
    const NrbfDocument* doc;
    const char* mentions;
  };
  for (const Case& k : {Case{&noRoot, "names no object"}, Case{&dangling, "object 77"},
                        Case{&misfit, "member 'n'"}, Case{&noLibrary, "library id 5"}}) {
    std::string out, error;
    EXPECT_FALSE(NrbfWriter::Write(*k.doc, out, error));
    EXPECT_NE(error.find(k.mentions), std::string::npos) << error;
  }
}
