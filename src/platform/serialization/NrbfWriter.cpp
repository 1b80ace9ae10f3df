/*
 * Turns a document's object graph into one MS-NRBF byte stream, starting at the root and reaching
 * other objects through references. Asking for an object's stream id also queues it, so Run drains
 * a queue instead of recursing, and objects that refer to each other are still written once.
 * Output is appended strictly in order, which is why library records go out before the record that
 * names them. Problems found in the document are thrown as Failure, which Write turns into an
 * error message.
 */
#include "platform/serialization/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <map>
#include <utility>

namespace engine {
namespace {

struct Failure {
  std::string message;
};

// Good for one Run, which moves the buffer out. The document must stay alive and unchanged
// meanwhile, as the queue points into it.
class Emitter {
 public:
  explicit Emitter(const NrbfDocument& doc) : doc_(doc) {}

  std::string Run() {
    const NrbfObject* root = doc_.Root();
    if (!root) Fail("the root id " + std::to_string(doc_.RootId()) + " names no object");
    // StreamId queues no strings, so a string root would get an id in the header but no record.
    if (root->IsString()) Fail("the root is a string");
    Record(NrbfRecordType::SerializedStreamHeader);
    // The header needs the root's id before the root is written. It is the first id handed out, so
    // it is 1, and the call also queues the root.
    int32_t rootId = StreamId(*root);
    Int32(rootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
    while (!queue_.empty()) {
      const NrbfObject* next = queue_.front();
      queue_.pop_front();
      Object(*next);
    }
    Record(NrbfRecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  [[noreturn]] static void Fail(std::string message) { throw Failure{std::move(message)}; }

  void Record(NrbfRecordType type) { out_.push_back(static_cast<char>(type)); }
  void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
  template <class T>
  void LittleEndian(T value, size_t size) {
    // Shifting instead of copying memory makes the result independent of the host's byte order:
    // 300 in 4 bytes goes out as 2C 01 00 00.
    uint64_t raw = static_cast<uint64_t>(value);
    for (size_t i = 0; i < size; ++i) out_.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));
  }
  void Int32(int32_t v) { LittleEndian(static_cast<uint32_t>(v), 4); }
  // The length prefix counts bytes, in 7-bit groups, lowest first, with the high bit set while
  // more follow: 300 gives AC 02. The do loop makes an empty string still write its single 0 byte.
  void String(const std::string& s) {
    uint64_t n = s.size();
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      Byte(b);
    } while (n);
    out_ += s;
  }

  void Primitive(NrbfPrimitiveType type, const NrbfValue& v, const std::string& where) {
    // The tag must match exactly, with no conversion: an Int32 value in an Int64 slot fails, and
    // so does a null.
    if (!v.Is(type)) Fail(where + ": " + v.Describe() + " where a " + std::string(NrbfPrimitiveTypeName(type)) + " belongs");
    using P = NrbfPrimitiveType;
    switch (type) {
      case P::Boolean: Byte(v.AsBoolean() ? 1 : 0); return;
      // AsUnsigned also serves the signed types, since the low two's complement bytes are what the
      // stream holds: -2 as Int16 becomes FE FF.
      case P::Byte:
      case P::SByte: LittleEndian(v.AsUnsigned(), 1); return;
      case P::Int16:
      case P::UInt16: LittleEndian(v.AsUnsigned(), 2); return;
      case P::Int32:
      case P::UInt32: LittleEndian(v.AsUnsigned(), 4); return;
      case P::Int64:
      case P::UInt64:
      case P::TimeSpan:
      case P::DateTime: LittleEndian(v.AsUnsigned(), 8); return;
      case P::Single: {
        float f = static_cast<float>(v.AsReal());
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        LittleEndian(bits, 4);
        return;
      }
      case P::Double: {
        double d = v.AsReal();
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        LittleEndian(bits, 8);
        return;
      }
      // No length is written, as UTF-8 itself tells where the character ends; Decimal text does
      // get a length prefix.
      case P::Char: out_ += v.AsText(); return;
      case P::Decimal: String(v.AsText()); return;
      case P::Null:
      case P::String: break;
    }
    Fail(where + ": primitive type " + std::string(NrbfPrimitiveTypeName(type)) + " cannot hold a value");
  }

  // Ids come from one counter shared by objects and libraries, as the formatter's do.
  int32_t StreamId(const NrbfObject& object) {
    // The id is assigned when an object is first mentioned, before its record exists, which is
    // what makes forward references and cycles work. Strings stay out of the queue because Value
    // writes them inline.
    auto [it, isNew] = objectIds_.try_emplace(object.Id(), 0);
    if (isNew) {
      it->second = nextId_++;
      if (!object.IsString()) queue_.push_back(&object);
    }
    return it->second;
  }

  // May append a BinaryLibrary record on first use, so call it only between records; inside a
  // half-written one those bytes would break the layout.
  int32_t Library(int32_t docId) {
    auto it = libraryIds_.find(docId);
    if (it != libraryIds_.end()) return it->second;
    const std::string* name = doc_.FindLibrary(docId);
    if (!name) Fail("library id " + std::to_string(docId) + " is not in the document");
    int32_t id = nextId_++;
    libraryIds_.emplace(docId, id);
    Record(NrbfRecordType::BinaryLibrary);
    Int32(id);
    String(*name);
    return id;
  }

  // For Class, the library must already have gone through Library, because at() only looks the id
  // up.
  void AdditionalInfo(const NrbfTypeInfo& t) {
    switch (t.binaryType) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(t.primitiveType)); break;
      case NrbfBinaryType::SystemClass: String(t.className); break;
      case NrbfBinaryType::Class:
        String(t.className);
        Int32(libraryIds_.at(t.libraryId));
        break;
      default: break;
    }
  }

  // Order counts, because values are written by position and carry no member names.
  static bool SameLayout(const NrbfObject& a, const NrbfObject& b) {
    if (a.Members().size() != b.Members().size()) return false;
    for (size_t i = 0; i < a.Members().size(); ++i)
      if (a.Members()[i].name != b.Members()[i].name || a.Members()[i].type != b.Members()[i].type) return false;
    return true;
  }

  void Object(const NrbfObject& object) {
    if (object.IsArray()) return Array(object);
    int32_t id = objectIds_.at(object.Id());
    if (!object.IsSystemClass()) Library(object.LibraryId());
    for (const NrbfObject::Member& m : object.Members())
      if (m.type.binaryType == NrbfBinaryType::Class) Library(m.type.libraryId);

    auto key = std::make_pair(object.LibraryId(), object.ClassName());
    auto known = classes_.find(key);
    // ClassWithId borrows the names and types of an earlier object through its stream id, so a
    // second instance needs only two ids before its values. A differing layout under the same key
    // is written in full and replaces the entry.
    if (known != classes_.end() && SameLayout(*known->second.first, object)) {
      Record(NrbfRecordType::ClassWithId);
      Int32(id);
      Int32(known->second.second);
    } else {
      classes_.insert_or_assign(key, std::make_pair(&object, id));
      Record(object.IsSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                    : NrbfRecordType::ClassWithMembersAndTypes);
      Int32(id);
      String(object.ClassName());
      Int32(static_cast<int32_t>(object.Members().size()));
      // The format groups metadata by kind, hence separate passes: all names, then all type bytes,
      // then the extra type data.
      for (const NrbfObject::Member& m : object.Members()) String(m.name);
      for (const NrbfObject::Member& m : object.Members()) Byte(static_cast<uint8_t>(m.type.binaryType));
      for (const NrbfObject::Member& m : object.Members()) AdditionalInfo(m.type);
      if (!object.IsSystemClass()) Int32(libraryIds_.at(object.LibraryId()));
    }
    for (const NrbfObject::Member& m : object.Members())
      Value(m.type, m.value, "member '" + m.name + "' of " + object.Describe());
  }

  // One member or element value that is not a raw primitive.
  void Value(const NrbfTypeInfo& type, const NrbfValue& v, const std::string& where) {
    // The slot's declared type already gives the primitive's type, so only the raw value is
    // written; in other slots a primitive carries its own tag.
    if (type.binaryType == NrbfBinaryType::Primitive) return Primitive(type.primitiveType, v, where);
    switch (v.GetKind()) {
      case NrbfValue::Kind::Null: Record(NrbfRecordType::ObjectNull); return;
      case NrbfValue::Kind::Primitive:
        Record(NrbfRecordType::MemberPrimitiveTyped);
        Byte(static_cast<uint8_t>(v.PrimitiveType()));
        Primitive(v.PrimitiveType(), v, where);
        return;
      case NrbfValue::Kind::Reference: break;
    }
    const NrbfObject* target = doc_.Resolve(v);
    if (!target) Fail(where + ": reference to object " + std::to_string(v.ReferenceId()) + ", which is not in the document");
    if (target->IsString() && !objectIds_.count(target->Id())) {
      // Strings are written where first met; later uses refer back to them.
      Record(NrbfRecordType::BinaryObjectString);
      Int32(StreamId(*target));
      String(target->Text());
      return;
    }
    Record(NrbfRecordType::MemberReference);
    Int32(StreamId(*target));
  }

  // Expects a run of at least one. A run of 255 still fits the one-byte count, while 256 takes the
  // four-byte count.
  void Nulls(size_t run) {
    if (run == 1) {
      Record(NrbfRecordType::ObjectNull);
    } else if (run < 256) {
      Record(NrbfRecordType::ObjectNullMultiple256);
      Byte(static_cast<uint8_t>(run));
    } else {
      Record(NrbfRecordType::ObjectNullMultiple);
      Int32(static_cast<int32_t>(run));
    }
  }

  void Array(const NrbfObject& array) {
    int32_t id = objectIds_.at(array.Id());
    const NrbfTypeInfo& element = array.ElementType();
    std::string where = array.Describe();
    // The lengths multiply to the needed element count: 2 by 3 needs 6, and a zero or negative
    // length makes it 0. An array without lengths is rejected, so reading the first length below
    // is valid.
    size_t expected = array.Lengths().empty() ? 0 : 1;
    for (int32_t n : array.Lengths()) expected *= n > 0 ? static_cast<size_t>(n) : 0;
    if (array.Lengths().empty() || array.Elements().size() != expected)
      Fail(where + ": " + std::to_string(array.Elements().size()) + " elements do not fill its lengths");
    bool zeroBased = true;
    for (int32_t b : array.LowerBounds()) zeroBased = zeroBased && b == 0;
    // The compact ArraySingle records have no place for rank, bounds or a class name, so only a
    // zero-based, one-dimensional array of type Single may use them.
    bool single = array.Lengths().size() == 1 && zeroBased && array.ArrayType() == NrbfArrayType::Single;
    int32_t length = array.Lengths()[0];

    if (single && element.binaryType == NrbfBinaryType::Primitive) {
      Record(NrbfRecordType::ArraySinglePrimitive);
      Int32(id);
      Int32(length);
      Byte(static_cast<uint8_t>(element.primitiveType));
    } else if (single && element.binaryType == NrbfBinaryType::String) {
      Record(NrbfRecordType::ArraySingleString);
      Int32(id);
      Int32(length);
    } else if (single && element.binaryType == NrbfBinaryType::Object) {
      Record(NrbfRecordType::ArraySingleObject);
      Int32(id);
      Int32(length);
    } else {
      if (element.binaryType == NrbfBinaryType::Class) Library(element.libraryId);
      Record(NrbfRecordType::BinaryArray);
      Int32(id);
      NrbfArrayType type = array.ArrayType();
      if (!zeroBased && type == NrbfArrayType::Single) type = NrbfArrayType::SingleOffset;
      if (!zeroBased && type == NrbfArrayType::Rectangular) type = NrbfArrayType::RectangularOffset;
      if (array.Lengths().size() > 1 && type == NrbfArrayType::Single) type = NrbfArrayType::Rectangular;
      Byte(static_cast<uint8_t>(type));
      Int32(static_cast<int32_t>(array.Lengths().size()));
      for (int32_t n : array.Lengths()) Int32(n);
      // Only the offset types carry lower bounds; a dimension without a stored bound gets 0.
      if (type == NrbfArrayType::SingleOffset || type == NrbfArrayType::JaggedOffset ||
          type == NrbfArrayType::RectangularOffset)
        for (size_t i = 0; i < array.Lengths().size(); ++i)
          Int32(i < array.LowerBounds().size() ? array.LowerBounds()[i] : 0);
      Byte(static_cast<uint8_t>(element.binaryType));
      AdditionalInfo(element);
    }

    const std::vector<NrbfValue>& elements = array.Elements();
    if (element.binaryType == NrbfBinaryType::Primitive) {
      // Raw values follow back to back with no null form, so a null element fails in Primitive.
      for (size_t i = 0; i < elements.size(); ++i)
        Primitive(element.primitiveType, elements[i], where + " element " + std::to_string(i));
      return;
    }
    for (size_t i = 0; i < elements.size();) {
      if (elements[i].IsNull()) {
        // Consumes the whole run and leaves i on the next non-null element: three nulls then a
        // reference give one ObjectNullMultiple256 of 3, then the reference.
        size_t run = 0;
        while (i < elements.size() && elements[i].IsNull()) ++run, ++i;
        Nulls(run);
        continue;
      }
      Value(element, elements[i], where + " element " + std::to_string(i));
      ++i;
    }
  }

  const NrbfDocument& doc_;
  std::string out_;
  int32_t nextId_ = 1;
  std::map<int32_t, int32_t> objectIds_;   // document id -> stream id
  std::map<int32_t, int32_t> libraryIds_;  // document library id -> stream id
  std::deque<const NrbfObject*> queue_;
  // The first object written with each class layout, and its stream id.
  std::map<std::pair<int32_t, std::string>, std::pair<const NrbfObject*, int32_t>> classes_;
};

}  // namespace

// A Failure empties out, so the caller gets a full stream or a message, not partial bytes.
bool NrbfWriter::Write(const NrbfDocument& document, std::string& out, std::string& error) {
  try {
    out = Emitter(document).Run();
    error.clear();
    return true;
  } catch (const Failure& f) {
    out.clear();
    error = f.message;
    return false;
  }
}

}  // namespace engine
