// Reading MS-NRBF streams: the formatter's own save files, hand-assembled streams with the
// records the save files do not use, and damaged streams.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "NrbfFixtures.h"
#include "platform/serialization/NrbfReader.h"

using namespace engine;

namespace {

// The names matter: the first test expects an ES_Datos record with 14 members when a name begins
// with "datos", and an ES_Anuncios_Personalizados record with one member otherwise.
const char* const kFixtures[] = {"datos_fresh.dat", "datos_pattern.dat", "datos_reordered.dat", "anuncios_true.dat",
                                 "anuncios_false.dat"};

// The record held in the root Archivo's dato.
const NrbfObject* Dato(const NrbfDocument& doc) {
  const NrbfObject* root = doc.Root();
  if (!root || root->ShortClassName() != "Archivo") return nullptr;
  const NrbfObject::Member* dato = root->FindMember("dato");
  return dato ? doc.Resolve(dato->value) : nullptr;
}

// Turns a Boolean array member into text, so {true, false, false} gives "100" and a mismatch shows
// its position in the failure message. A missing member or a value that is no array gives a
// bracketed text that cannot equal a string of bits.
std::string Flags(const NrbfDocument& doc, const NrbfObject& record, const char* member) {
  const NrbfObject::Member* m = record.FindMember(member);
  if (!m) return "<missing>";
  const NrbfObject* array = doc.Resolve(m->value);
  if (!array || !array->IsArray()) return "<not an array>";
  std::string bits;
  for (const NrbfValue& v : array->Elements()) bits += v.AsBoolean() ? '1' : '0';
  return bits;
}

// Gives -999 both for a missing member and for one of another primitive type, so an expected
// number also proves that the member was stored as Int32.
int64_t Int(const NrbfObject& record, const char* member) {
  const NrbfObject::Member* m = record.FindMember(member);
  return m && m->value.Is(NrbfPrimitiveType::Int32) ? m->value.AsSigned() : -999;
}

// Builds streams byte by byte, for records no fixture holds.
class Bytes {
 public:
  Bytes& U8(uint8_t b) {
    s_.push_back(static_cast<char>(b));
    return *this;
  }
  // Writes the low byte first, so -7 becomes F9 FF FF FF. The cast to unsigned keeps the shift
  // from dragging in sign bits.
  Bytes& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length counts UTF-8 bytes, not letters: "ñandú" is written with length 7. One length byte
  // is enough only up to 127 bytes, because the format uses the top bit to say that another length
  // byte follows.
  Bytes& Str(const std::string& text) {
    U8(static_cast<uint8_t>(text.size()));
    s_ += text;
    return *this;
  }
  // Writes 17 bytes: the record type, then root id, header id, major version 1 and minor version
  // 0. The first record added after it therefore starts at byte 17, which the offsets in the fault
  // table count on.
  Bytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Bytes& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

}  // namespace

TEST(NrbfReader, EveryFixtureReadsToAnArchivoHoldingItsRecord) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    std::string bytes = nrbf_test::ReadFixture(name);
    ASSERT_FALSE(bytes.empty());
    NrbfReadResult r = NrbfReader::Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    const NrbfObject* dato = Dato(r.document);
    ASSERT_NE(dato, nullptr);
    // Only the prefix is compared, so the datos fixtures share one set of expectations whatever
    // follows in their names.
    bool datos = std::strncmp(name, "datos", 5) == 0;
    EXPECT_EQ(dato->ShortClassName(), datos ? "ES_Datos" : "ES_Anuncios_Personalizados");
    EXPECT_EQ(dato->Members().size(), datos ? 14u : 1u);
  }
}

TEST(NrbfReader, ReadsValuesIncludingTheMembersNamedWithEnye) {
  NrbfReadResult r = NrbfReader::Read(nrbf_test::ReadFixture("datos_pattern.dat"));
  ASSERT_TRUE(r.Ok()) << r.error;
  const NrbfObject& d = *Dato(r.document);
  EXPECT_EQ(Int(d, "skinsPorObjeto"), 10);
  EXPECT_EQ(Flags(r.document, d, "skinsMuñeco_Desbloqueado"), "1001000010");
  EXPECT_EQ(Int(d, "skinsMuñeco_Seleccionado"), 0);
  EXPECT_EQ(Int(d, "skinsPuerta_Seleccionado"), 7);
  std::string cartas = Flags(r.document, d, "cartas_Desbloqueado");
  ASSERT_EQ(cartas.size(), 300u);
  EXPECT_EQ(cartas.substr(0, 16), "0100100100100100");
  // The ones sit at 1, 4, 7, 10 and 13; searching from 16 shows that the other 284 flags are all
  // clear.
  EXPECT_EQ(cartas.find('1', 16), std::string::npos);

  NrbfReadResult no = NrbfReader::Read(nrbf_test::ReadFixture("anuncios_false.dat"));
  ASSERT_TRUE(no.Ok()) << no.error;
  const NrbfObject::Member* activado = Dato(no.document)->FindMember("activado");
  ASSERT_NE(activado, nullptr);
  // The type is checked before the value, so that the false below is known to be a stored Boolean.
  EXPECT_TRUE(activado->value.Is(NrbfPrimitiveType::Boolean));
  EXPECT_FALSE(activado->value.AsBoolean());
}

TEST(NrbfReader, MembersInReverseOrderBindByName) {
  NrbfReadResult pattern = NrbfReader::Read(nrbf_test::ReadFixture("datos_pattern.dat"));
  NrbfReadResult reordered = NrbfReader::Read(nrbf_test::ReadFixture("datos_reordered.dat"));
  ASSERT_TRUE(pattern.Ok() && reordered.Ok()) << pattern.error << reordered.error;
  const NrbfObject& a = *Dato(pattern.document);
  const NrbfObject& b = *Dato(reordered.document);
  ASSERT_EQ(a.Members().size(), b.Members().size());
  // Proves that the two files really differ in member order; without that, the lookups by name
  // below would show nothing.
  EXPECT_NE(a.Members().front().name, b.Members().front().name);
  for (const NrbfObject::Member& m : a.Members()) {
    SCOPED_TRACE(m.name);
    const NrbfObject::Member* other = b.FindMember(m.name);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(m.type, other->type);
    // A reference holds an object id, which has meaning only within its own document, so the
    // arrays are compared by their contents and not by their ids.
    if (m.value.IsReference())
      EXPECT_EQ(Flags(pattern.document, a, m.name.c_str()), Flags(reordered.document, b, m.name.c_str()));
    else
      EXPECT_EQ(m.value, other->value);
  }
}

// Records the formatter writes for other graphs: untyped class records, ClassWithId, a forward
// reference, strings shared by reference, runs of nulls and a BinaryArray.
TEST(NrbfReader, ReadsTheOtherRecordKinds) {
  Bytes b;
  b.Header().Library(2, "Lib");
  // Root: ClassWithMembers (no member types) with a forward reference, a typed primitive, a
  // string and a null.
  b.U8(3).I32(1).Str("Ns.Caja").I32(4).Str("siguiente").Str("numero").Str("texto").Str("nada").I32(2);
  b.U8(9).I32(5);                      // forward MemberReference to object 5
  // The first 8 is the record type and the second is the primitive type Int32. The value has to
  // name its type because this class record declares none for its members.
  b.U8(8).U8(8).I32(-7);               // MemberPrimitiveTyped Int32
  b.U8(6).I32(3).Str("ñandú");         // BinaryObjectString
  b.U8(10);                            // ObjectNull
  // Object 5: same class again through ClassWithId, pointing back at the string.
  b.U8(1).I32(5).I32(1);
  // The values follow the member order of object 1, whose names this object borrows: siguiente
  // refers to 6, numero is 42, texto refers to string 3 and nada is null.
  b.U8(9).I32(6).U8(8).U8(8).I32(42).U8(9).I32(3).U8(10);
  // Object 6: an object array with runs of nulls.
  b.U8(16).I32(6).I32(300).U8(13).U8(2).U8(9).I32(7).U8(14).I32(297);
  // Object 7: a SystemClassWithMembersAndTypes holding a single-dimension BinaryArray of Int16.
  b.U8(4).I32(7).Str("System.Par").I32(1).Str("valores").U8(7).U8(7).U8(9).I32(8);
  // Rank 1, length 3, no lower bounds, element type Primitive and then Int16. The elements follow
  // as bare two-byte values without record bytes: 1, 2 and -1.
  b.U8(7).I32(8).U8(0).I32(1).I32(3).U8(0).U8(7);
  b.U8(1).U8(0).U8(2).U8(0).U8(0xFF).U8(0xFF);
  // Object 9 at the top level: a string array with a shared string and a null.
  b.U8(17).I32(9).I32(3).U8(9).I32(3).U8(6).I32(10).Str("x").U8(10);
  b.U8(11);

  NrbfReadResult r = NrbfReader::Read(b.str());
  ASSERT_TRUE(r.Ok()) << r.error;
  const NrbfDocument& doc = r.document;
  const NrbfObject* root = doc.Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->ClassName(), "Ns.Caja");
  EXPECT_EQ(root->ShortClassName(), "Caja");
  EXPECT_EQ(*doc.FindLibrary(root->LibraryId()), "Lib");
  EXPECT_EQ(root->FindMember("numero")->value, NrbfValue::Int32(-7));
  EXPECT_EQ(doc.Resolve(root->FindMember("texto")->value)->Text(), "ñandú");
  EXPECT_TRUE(root->FindMember("nada")->value.IsNull());

  const NrbfObject* next = doc.Resolve(root->FindMember("siguiente")->value);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->ClassName(), "Ns.Caja");
  EXPECT_EQ(next->FindMember("numero")->value.AsSigned(), 42);
  // The string stays one object with id 3, which both Caja objects and the array with id 9 refer
  // to.
  EXPECT_EQ(next->FindMember("texto")->value.ReferenceId(), 3);

  const NrbfObject* array = doc.Resolve(next->FindMember("siguiente")->value);
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->Elements().size(), 300u);
  EXPECT_TRUE(array->Elements()[0].IsNull());
  EXPECT_TRUE(array->Elements()[1].IsNull());
  // The run of two nulls fills slots 0 and 1, the reference takes slot 2 and the run of 297 fills
  // slots 3 to 299, which makes exactly 300.
  EXPECT_EQ(array->Elements()[2].ReferenceId(), 7);
  EXPECT_TRUE(array->Elements()[299].IsNull());

  const NrbfObject* par = doc.Find(7);
  ASSERT_NE(par, nullptr);
  EXPECT_TRUE(par->IsSystemClass());
  const NrbfObject* shorts = doc.Resolve(par->FindMember("valores")->value);
  ASSERT_NE(shorts, nullptr);
  ASSERT_EQ(shorts->Elements().size(), 3u);
  EXPECT_EQ(shorts->Elements()[0], NrbfValue::Signed(NrbfPrimitiveType::Int16, 1));
  // The bytes FF FF must be sign-extended from 16 bits; read as unsigned they would give 65535.
  EXPECT_EQ(shorts->Elements()[2].AsSigned(), -1);

  // Nothing in the graph refers to object 9, so it is looked up by id instead of being reached
  // from the root.
  const NrbfObject* strings = doc.Find(9);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Elements()[0].ReferenceId(), 3);
  EXPECT_EQ(doc.Resolve(strings->Elements()[1])->Text(), "x");
  EXPECT_TRUE(strings->Elements()[2].IsNull());
}

TEST(NrbfReader, FaultsComeBackWithTheirByteOffset) {
  struct Case {
    const char* what;
    // A std::string keeps its length, which these streams need: they contain zero bytes, and the
    // first byte of the header is already one.
    std::string bytes;
    size_t offset;
    const char* mentions;
  };
  Bytes dangling, badRecord, unknownMeta, twice, badVersion, nullRun, noRoot;
  // The library record fills bytes 17 to 23 and the class record starts at 24, so the reference to
  // object 9 begins at 42. The fault is reported there although it can only be known once the
  // whole stream has been read.
  dangling.Header().Library(2, "L").U8(5).I32(1).Str("A").I32(1).Str("m").U8(2).I32(2).U8(9).I32(9).U8(11);
  badRecord.Header().U8(99);
  // The record type is at 17 and the object id at 18 to 21, so the unknown metadata id starts at
  // 22.
  unknownMeta.Header().U8(1).I32(1).I32(4);
  // The first string takes bytes 17 to 23; the fault points to the start of the second record, at
  // 24, not to its repeated id.
  twice.Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").U8(11);
  badVersion.U8(0).I32(1).I32(-1).I32(2).I32(0);
  // The run claims 3 nulls in an array of 2. Its count is byte 27, and the reported offset, 28, is
  // the position just after it.
  nullRun.Header().U8(16).I32(1).I32(2).U8(13).U8(3).U8(11);
  noRoot.Header(4).U8(6).I32(1).Str("a").U8(11);
  const Case cases[] = {
      {"dangling reference", dangling.str(), 42, "never defines"},
      {"bad record type", badRecord.str(), 17, "bad record type 99"},
      {"unknown metadata", unknownMeta.str(), 22, "metadata id 4"},
      {"id defined twice", twice.str(), 24, "defined twice"},
      {"wrong version", badVersion.str(), 9, "version 2.0"},
      {"null run overruns", nullRun.str(), 28, "run of nulls"},
      {"root never defined", noRoot.str(), 1, "root object id 4"},
      {"not a stream", std::string("{\"json\":1}"), 0, "not an MS-NRBF stream"},
      {"empty", std::string(), 0, "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NrbfReadResult r = NrbfReader::Read(c.bytes);
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.errorOffset, c.offset) << r.error;
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with, for example, "byte 17: ".
    EXPECT_EQ(r.error.rfind("byte " + std::to_string(c.offset) + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

// Every cut of every fixture, and every byte of the smaller ones overwritten, must come back as
// an error (or, for a harmless change, a document) and never crash or hang.
TEST(NrbfReader, TruncatedAndCorruptedFixturesGiveErrorsNotCrashes) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    std::string bytes = nrbf_test::ReadFixture(name);
    // Starts with the empty stream and stops one byte short of the whole file, so even a stream
    // that lacks only its last byte must be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
      NrbfReadResult r = NrbfReader::Read(std::string_view(bytes).substr(0, n));
      ASSERT_FALSE(r.Ok()) << "cut at " << n;
      // The offset may equal n, the position just past the last byte, where the reader runs out of
      // input.
      EXPECT_LE(r.errorOffset, n);
      EXPECT_NE(r.error.find("byte "), std::string::npos);
    }
    for (size_t i = 0; i < bytes.size(); ++i)
      for (uint8_t v : {uint8_t{0x00}, uint8_t{0x09}, uint8_t{0x7F}, uint8_t{0xFF}}) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(v);
        NrbfReadResult r = NrbfReader::Read(damaged);
        // Success is accepted here, since a new byte may equal the old one or merely change a
        // stored value.
        if (!r.Ok()) {
          EXPECT_LE(r.errorOffset, damaged.size());
        }
      }
  }
}

// Random damage of a few bytes at a time, with a fixed seed so a failure can be repeated.
TEST(NrbfReader, RandomlyDamagedStreamsNeverCrash) {
  // The engine's sequence is fixed by the C++ standard and is reduced with plain remainders, so
  // the seed gives the same draws with every library. Adding or moving a draw changes all the
  // damage after it.
  std::mt19937 random(20261223);
  size_t refused = 0;
  for (const char* name : kFixtures) {
    std::string bytes = nrbf_test::ReadFixture(name);
    for (int round = 0; round < 2000; ++round) {
      std::string damaged = bytes;
      int changes = 1 + static_cast<int>(random() % 4);
      for (int c = 0; c < changes; ++c) damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
      // About a third of the streams are also cut, to a length from 0 to one less than the full
      // size. The remainders here and above need a fixture that is not empty.
      if (random() % 3 == 0) damaged.resize(random() % damaged.size());
      NrbfReadResult r = NrbfReader::Read(damaged);
      if (!r.Ok()) {
        ++refused;
        EXPECT_LE(r.errorOffset, damaged.size()) << r.error;
      }
    }
  }
  // Guards against a loop that tests nothing: at least one of the 10,000 streams must have been
  // refused.
  EXPECT_GT(refused, 0u);
}

TEST(NrbfReader, HugeDeclaredSizesAreRefusedBeforeAllocating) {
  Bytes array, members, nested;
  // Declares 2,147,483,647 Int32 elements, about 8 GiB, and then ends without supplying one.
  array.Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8);
  members.Header().Library(2, "L").U8(5).I32(1).Str("A").I32(0x7FFFFFF0);
  nested.Header();
  // Each array has a single slot, and the next array record stands where its element should be,
  // 200 deep. The ids differ, so a repeated id cannot be the reason for the refusal.
  for (int i = 0; i < 200; ++i) nested.U8(16).I32(i + 1).I32(1);
  for (const Bytes* b : {&array, &members, &nested}) {
    NrbfReadResult r = NrbfReader::Read(b->str());
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("byte "), std::string::npos) << r.error;
  }
}
