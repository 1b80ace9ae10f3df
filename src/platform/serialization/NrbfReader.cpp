/*
 * Parses an MS-NRBF byte stream into a document in one forward pass. The parser checks the header,
 * then takes records one by one until the end record; class and array records call back into the
 * record reader for their contents, so nested objects are parsed by recursion. Each object read is
 * stored in the document and stands in its parent as a reference to its id. Ids may be used before
 * they are defined, so uses are noted with their offsets and checked after the last record. A
 * fault at any depth becomes an error text with its byte offset.
 */
#include "platform/serialization/NrbfReader.h"

#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Thrown inside the parser only and caught in NrbfReader::Read: a recursive descent reads far
// more plainly when a fault can leave from any depth at once.
struct Failure {
  size_t offset;
  std::string message;
};

// What one class record spelled out, kept so that later ClassWithId records can reuse it. When
// memberTypes is filled it runs parallel to memberNames.
struct ClassMetadata {
  std::string name;
  int32_t libraryId = 0;  // 0: system class
  std::vector<std::string> memberNames;
  std::vector<NrbfTypeInfo> memberTypes;  // empty for the untyped class records
};

// What a record found where a value belongs turned out to be.
struct Slot {
  // Value uses the value field and Nulls the nulls field, which is then at least 1; End comes from
  // MessageEnd and is returned at the top level only.
  enum class Kind { Value, Nulls, End };
  Kind kind = Kind::Value;
  NrbfValue value;
  int64_t nulls = 0;
};

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

class Parser {
 public:
  Parser(std::string_view bytes, const NrbfReadLimits& limits, NrbfDocument& doc)
      : bytes_(bytes), limits_(limits), doc_(doc) {}

  // Order matters here: the header first, then records up to MessageEnd, and the id checks last,
  // because a reference may precede the object it names.
  void Run() {
    uint8_t first = U8("the stream header");
    if (first != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
      Fail(0, "not an MS-NRBF stream: the first record is " + RecordName(first) + ", not SerializedStreamHeader");
    size_t rootAt = pos_;
    int32_t rootId = I32("the root id");
    // Read just to step over its four bytes; the value is not kept.
    I32("the header id");
    size_t versionAt = pos_;
    int32_t major = I32("the major version");
    int32_t minor = I32("the minor version");
    if (major != 1 || minor != 0)
      Fail(versionAt, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    doc_.SetRootId(rootId);

    for (;;) {
      // A top-level value is dropped here, since ReadSlot has already stored its object in the
      // document. Bytes after MessageEnd are not looked at.
      Slot slot = ReadSlot(true, "the top level");
      if (slot.kind == Slot::Kind::End) break;
    }

    for (auto& [id, at] : references_)
      if (!doc_.Find(id))
        Fail(at, "MemberReference to object id " + std::to_string(id) + ", which the stream never defines");
    for (auto& [id, at] : libraryUses_)
      if (!doc_.FindLibrary(id)) Fail(at, "library id " + std::to_string(id) + " is never defined");
    if (!doc_.Root()) Fail(rootAt, "the root object id " + std::to_string(rootId) + " is never defined");
  }

  size_t Position() const { return pos_; }

 private:
  [[noreturn]] void Fail(size_t at, std::string message) { throw Failure{at, std::move(message)}; }

  static std::string RecordName(uint8_t type) {
    return std::string(NrbfRecordTypeName(type)) + " (" + std::to_string(type) + ")";
  }

  void Need(size_t n, std::string_view what) {
    // pos_ never passes the end, so this cannot wrap; comparing against what is left avoids adding
    // a huge n to pos_.
    size_t left = bytes_.size() - pos_;
    if (left < n)
      Fail(pos_, "stream cut short: " + std::string(what) + " needs " + std::to_string(n) + " byte(s), " +
                     std::to_string(left) + " left");
  }

  template <class T>
  T Fixed(std::string_view what) {
    Need(sizeof(T), what);
    using U = std::make_unsigned_t<std::conditional_t<std::is_integral_v<T>, T, int64_t>>;
    // Assembles little-endian bytes whatever the host's order: 2C 01 gives 0x2C + (0x01 << 8) =
    // 300. Floating-point types take the same path and have their bits copied over below.
    uint64_t raw = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
      raw |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    if constexpr (std::is_integral_v<T>) {
      // Going through the unsigned type of the same width keeps the bit pattern, so the byte FF
      // read as int8_t becomes -1.
      return static_cast<T>(static_cast<U>(raw));
    } else if constexpr (sizeof(T) == 4) {
      uint32_t bits = static_cast<uint32_t>(raw);
      float f;
      std::memcpy(&f, &bits, 4);
      return f;
    } else {
      double d;
      std::memcpy(&d, &raw, 8);
      return d;
    }
  }

  uint8_t U8(std::string_view what) { return Fixed<uint8_t>(what); }
  int32_t I32(std::string_view what) { return Fixed<int32_t>(what); }

  int32_t Count(std::string_view what) {
    size_t at = pos_;
    int32_t n = I32(what);
    if (n < 0) Fail(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
    return n;
  }

  // LengthPrefixedString: a 7-bit encoded length of at most five bytes, then UTF-8.
  std::string String(std::string_view what) {
    size_t at = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b = U8(what);
      // The fifth byte supplies bits 28 to 30, so just its low three bits may be set; this caps
      // the length at 2^31 - 1.
      if (i == 4 && (b & 0xF8)) Fail(at, "bad length of " + std::string(what));
      // Low groups come first: AC 02 gives 0x2C | (0x02 << 7) = 300.
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) Fail(at, "bad length of " + std::string(what));
    }
    // Must come before substr, which would quietly return a shorter string at the end of the data.
    Need(length, what);
    std::string s(bytes_.substr(pos_, length));
    pos_ += length;
    return s;
  }

  NrbfPrimitiveType PrimitiveTypeByte(std::string_view what) {
    size_t at = pos_;
    uint8_t t = U8(what);
    if (!NrbfIsValuePrimitive(t)) Fail(at, "bad primitive type " + std::to_string(t) + " for " + std::string(what));
    return static_cast<NrbfPrimitiveType>(t);
  }

  NrbfValue Primitive(NrbfPrimitiveType type, std::string_view what) {
    using P = NrbfPrimitiveType;
    switch (type) {
      case P::Boolean: return NrbfValue::Boolean(U8(what) != 0);
      case P::Byte: return NrbfValue::Unsigned(type, Fixed<uint8_t>(what));
      case P::SByte: return NrbfValue::Signed(type, Fixed<int8_t>(what));
      case P::Int16: return NrbfValue::Signed(type, Fixed<int16_t>(what));
      case P::UInt16: return NrbfValue::Unsigned(type, Fixed<uint16_t>(what));
      case P::Int32: return NrbfValue::Signed(type, Fixed<int32_t>(what));
      case P::UInt32: return NrbfValue::Unsigned(type, Fixed<uint32_t>(what));
      case P::Int64:
      case P::TimeSpan:
      case P::DateTime: return NrbfValue::Signed(type, Fixed<int64_t>(what));
      case P::UInt64: return NrbfValue::Unsigned(type, Fixed<uint64_t>(what));
      case P::Single: return NrbfValue::Real(type, Fixed<float>(what));
      case P::Double: return NrbfValue::Real(type, Fixed<double>(what));
      case P::Decimal: return NrbfValue::Text(type, String(what));
      case P::Char: {
        size_t at = pos_;
        uint8_t lead = U8(what);
        // The lead byte gives the length: C3 matches the second test and means 2 bytes, while a
        // continuation byte such as 80 matches none and is refused.
        size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0) Fail(at, "bad UTF-8 character in " + std::string(what));
        Need(n - 1, what);
        pos_ = at + n;
        return NrbfValue::Text(type, std::string(bytes_.substr(at, n)));
      }
      case P::Null:
      case P::String: break;
    }
    Fail(pos_, "primitive type " + std::string(NrbfPrimitiveTypeName(type)) + " cannot hold a value");
  }

  // The fewest bytes one element of a primitive array can take.
  static size_t MinimumSize(NrbfPrimitiveType type) {
    using P = NrbfPrimitiveType;
    switch (type) {
      case P::Int16:
      case P::UInt16: return 2;
      case P::Int32:
      case P::UInt32:
      case P::Single: return 4;
      case P::Int64:
      case P::UInt64:
      case P::Double:
      case P::TimeSpan:
      case P::DateTime: return 8;
      // Covers the one-byte types and those of varying size: a Char can be one byte, and an empty
      // Decimal text is just its length byte.
      default: return 1;
    }
  }

  void CountElements(size_t at, uint64_t n) {
    // The limit covers all arrays of the stream together: with a limit of 100 and 60 counted, 40
    // more pass and 50 fail. Testing n alone first keeps a huge n out of the sum.
    if (n > limits_.maxElements || elementCount_ + n > limits_.maxElements)
      Fail(at, "array too large (" + std::to_string(n) + " elements)");
    elementCount_ += n;
  }

  NrbfTypeInfo AdditionalInfo(NrbfBinaryType binaryType, const std::string& owner) {
    NrbfTypeInfo info;
    info.binaryType = binaryType;
    switch (binaryType) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray: info.primitiveType = PrimitiveTypeByte("the primitive type of " + owner); break;
      case NrbfBinaryType::SystemClass: info.className = String("the class name of " + owner); break;
      case NrbfBinaryType::Class: {
        info.className = String("the class name of " + owner);
        size_t at = pos_;
        info.libraryId = I32("the library id of " + owner);
        // Noted rather than checked, because the library record may still come.
        libraryUses_.emplace_back(info.libraryId, at);
        break;
      }
      default: break;
    }
    return info;
  }

  NrbfBinaryType BinaryTypeByte(std::string_view what) {
    size_t at = pos_;
    uint8_t t = U8(what);
    if (t > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
      Fail(at, "bad binary type " + std::to_string(t) + " for " + std::string(what));
    return static_cast<NrbfBinaryType>(t);
  }

  void AddObject(size_t at, NrbfObject object) {
    // The id is copied out first because the object is moved away. An id already used by a library
    // is refused as well.
    int32_t id = object.Id();
    if (!doc_.AddObject(std::move(object))) Fail(at, "object id " + std::to_string(id) + " is defined twice");
  }

  // Reads the values of `count` members or elements. Primitive-typed slots are raw bytes; the
  // others are records, where one null record may stand for a run of nulls.
  template <class TypeOf>
  void Values(std::vector<NrbfValue>& out, size_t count, TypeOf typeOf, const std::string& owner) {
    int64_t pendingNulls = 0;
    for (size_t i = 0; i < count; ++i) {
      // The run covers this slot without reading any bytes. With five slots and a run of 3
      // starting at the second, slots two to four become null and the fifth reads the next record.
      if (pendingNulls > 0) {
        out[i] = NrbfValue();
        --pendingNulls;
        continue;
      }
      const NrbfTypeInfo& type = typeOf(i);
      if (type.binaryType == NrbfBinaryType::Primitive) {
        out[i] = Primitive(type.primitiveType, owner);
        continue;
      }
      Slot slot = ReadSlot(false, owner);
      if (slot.kind == Slot::Kind::Nulls) {
        out[i] = NrbfValue();
        pendingNulls = slot.nulls - 1;
      } else {
        out[i] = std::move(slot.value);
      }
    }
    if (pendingNulls > 0) Fail(pos_, "a run of nulls goes past the end of " + owner);
  }

  // Reads records until one can fill a slot. Objects defined in place go into the document and
  // come back as references, so callers treat them like a MemberReference. At the top level,
  // nulls, references and typed primitives are refused, as they need an owner to belong to.
  Slot ReadSlot(bool topLevel, const std::string& owner) {
    for (;;) {
      size_t at = pos_;
      uint8_t type = U8("a record type");
      auto notHere = [&]() { Fail(at, RecordName(type) + " cannot stand at the top level"); };
      switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::BinaryLibrary: {
          int32_t id = I32("the library id");
          std::string name = String("the library name");
          if (!doc_.AddLibrary(id, std::move(name))) Fail(at, "library id " + std::to_string(id) + " is defined twice");
          // A library record fills no slot, so the loop goes on to the record after it.
          continue;
        }
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes: return ValueSlot(NrbfValue::Reference(ClassRecord(at, type)));
        case NrbfRecordType::BinaryObjectString: {
          int32_t id = I32("the string's object id");
          AddObject(at, NrbfObject::MakeString(id, String("a string")));
          return ValueSlot(NrbfValue::Reference(id));
        }
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString: return ValueSlot(NrbfValue::Reference(ArrayRecord(at, type)));
        case NrbfRecordType::MemberPrimitiveTyped: {
          if (topLevel) notHere();
          NrbfPrimitiveType t = PrimitiveTypeByte("a typed primitive");
          return ValueSlot(Primitive(t, owner));
        }
        case NrbfRecordType::MemberReference: {
          if (topLevel) notHere();
          int32_t id = I32("the referenced id");
          references_.emplace_back(id, at);
          return ValueSlot(NrbfValue::Reference(id));
        }
        case NrbfRecordType::ObjectNull:
          if (topLevel) notHere();
          return NullSlot(1);
        case NrbfRecordType::ObjectNullMultiple256: {
          if (topLevel) notHere();
          uint8_t n = U8("the null count");
          // Values counts a run as filling at least the current slot, so a run of zero has no
          // meaning there.
          if (n == 0) Fail(at, "a run of zero nulls");
          return NullSlot(n);
        }
        case NrbfRecordType::ObjectNullMultiple: {
          if (topLevel) notHere();
          int32_t n = I32("the null count");
          if (n <= 0) Fail(at, "a run of " + std::to_string(n) + " nulls");
          return NullSlot(n);
        }
        case NrbfRecordType::MessageEnd:
          if (!topLevel) Fail(at, "MessageEnd inside " + owner);
          return Slot{Slot::Kind::End, {}, 0};
        case NrbfRecordType::SerializedStreamHeader: Fail(at, "a second stream header");
        case NrbfRecordType::MethodCall:
        case NrbfRecordType::MethodReturn: Fail(at, "unsupported record type " + RecordName(type));
      }
      Fail(at, "bad record type " + std::to_string(type) + " in " + owner);
    }
  }

  static Slot ValueSlot(NrbfValue v) { return Slot{Slot::Kind::Value, std::move(v), 0}; }
  static Slot NullSlot(int64_t n) { return Slot{Slot::Kind::Nulls, {}, n}; }

  struct DepthGuard {
    Parser& p;
    DepthGuard(Parser& parser, size_t at) : p(parser) {
      // With maxDepth 2 a third nested record fails, which bounds the recursion and so the stack.
      // If this throws, the destructor does not run and depth_ stays raised, which does not matter
      // as the parse ends.
      if (++p.depth_ > p.limits_.maxDepth) p.Fail(at, "objects nested too deeply");
    }
    ~DepthGuard() { --p.depth_; }
  };

  // Gets the class layout, from this record or from an earlier one by metadata id, then reads the
  // member values by that layout. The object is added after its members, so objects nested in it
  // are stored first.
  int32_t ClassRecord(size_t at, uint8_t type) {
    DepthGuard guard(*this, at);
    auto record = static_cast<NrbfRecordType>(type);
    int32_t objectId = I32("the object id");
    const ClassMetadata* meta = nullptr;
    if (record == NrbfRecordType::ClassWithId) {
      size_t metaAt = pos_;
      int32_t metadataId = I32("the metadata id");
      auto it = metadata_.find(metadataId);
      if (it == metadata_.end())
        Fail(metaAt, "ClassWithId refers to metadata id " + std::to_string(metadataId) +
                         ", which no earlier class record defines");
      meta = &it->second;
    } else {
      ClassMetadata m;
      m.name = String("the class name");
      std::string owner = "class " + Quote(m.name);
      size_t countAt = pos_;
      int32_t count = Count("the member count of " + owner);
      // Each name takes at least its length byte, so a count above the bytes left cannot be met;
      // refusing it here keeps reserve from asking for that much memory.
      if (static_cast<size_t>(count) > bytes_.size() - pos_)
        Fail(countAt, owner + " claims " + std::to_string(count) + " members, more than the stream holds");
      m.memberNames.reserve(count);
      for (int32_t i = 0; i < count; ++i) m.memberNames.push_back(String("a member name of " + owner));
      bool typed = record == NrbfRecordType::ClassWithMembersAndTypes ||
                   record == NrbfRecordType::SystemClassWithMembersAndTypes;
      if (typed) {
        std::vector<NrbfBinaryType> binaryTypes;
        binaryTypes.reserve(count);
        // The stream holds the type bytes of all members first and their additional info after
        // them, so the two loops cannot be merged.
        for (int32_t i = 0; i < count; ++i)
          binaryTypes.push_back(BinaryTypeByte("member " + Quote(m.memberNames[i]) + " of " + owner));
        for (int32_t i = 0; i < count; ++i)
          m.memberTypes.push_back(AdditionalInfo(binaryTypes[i], "member " + Quote(m.memberNames[i]) + " of " + owner));
      }
      if (record == NrbfRecordType::ClassWithMembersAndTypes || record == NrbfRecordType::ClassWithMembers) {
        size_t libAt = pos_;
        m.libraryId = I32("the library id of " + owner);
        // 0 stands for a system class in the metadata and in NrbfObject, so a class with a library
        // may not use it.
        if (m.libraryId == 0) Fail(libAt, "library id 0 of " + owner);
        libraryUses_.emplace_back(m.libraryId, libAt);
      }
      // Stored before the members are read, so that a nested object can already use it: a list
      // node with object id 5 may hold a next node written as ClassWithId with metadata id 5.
      auto [it, isNew] = metadata_.insert_or_assign(objectId, std::move(m));
      (void)isNew;
      meta = &it->second;
    }

    // Copied: a nested record may add metadata while the members are read.
    ClassMetadata m = *meta;
    std::string owner = "class " + Quote(m.name) + " (object " + std::to_string(objectId) + ")";
    std::vector<NrbfValue> values(m.memberNames.size());
    // Without member types, each member is read as a full record.
    static const NrbfTypeInfo untyped = NrbfTypeInfo::Object();
    Values(values, values.size(),
           [&](size_t i) -> const NrbfTypeInfo& { return m.memberTypes.empty() ? untyped : m.memberTypes[i]; }, owner);

    NrbfObject object = NrbfObject::MakeClass(objectId, m.name, m.libraryId);
    for (size_t i = 0; i < values.size(); ++i)
      object.AddMember(m.memberNames[i], m.memberTypes.empty() ? untyped : m.memberTypes[i], std::move(values[i]));
    AddObject(at, std::move(object));
    return objectId;
  }

  int32_t ArrayRecord(size_t at, uint8_t type) {
    DepthGuard guard(*this, at);
    auto record = static_cast<NrbfRecordType>(type);
    int32_t id = I32("the array's object id");
    std::string owner = "array (object " + std::to_string(id) + ")";
    NrbfArrayType arrayType = NrbfArrayType::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    NrbfTypeInfo elementType;

    if (record == NrbfRecordType::BinaryArray) {
      size_t typeAt = pos_;
      uint8_t t = U8("the array type");
      if (t > static_cast<uint8_t>(NrbfArrayType::RectangularOffset)) Fail(typeAt, "bad array type " + std::to_string(t));
      arrayType = static_cast<NrbfArrayType>(t);
      size_t rankAt = pos_;
      int32_t rank = I32("the array rank");
      if (rank < 1 || rank > 32) Fail(rankAt, "bad array rank " + std::to_string(rank));
      for (int32_t i = 0; i < rank; ++i) lengths.push_back(Count("an array length"));
      // All lengths come before all lower bounds, and bounds are present for the offset kinds
      // only.
      if (arrayType == NrbfArrayType::SingleOffset || arrayType == NrbfArrayType::JaggedOffset ||
          arrayType == NrbfArrayType::RectangularOffset)
        for (int32_t i = 0; i < rank; ++i) lowerBounds.push_back(I32("an array lower bound"));
      elementType = AdditionalInfo(BinaryTypeByte("the array's elements"), "the elements of " + owner);
    } else {
      lengths.push_back(Count("the array length"));
      if (record == NrbfRecordType::ArraySinglePrimitive)
        elementType = NrbfTypeInfo::Primitive(PrimitiveTypeByte("the array's elements"));
      else if (record == NrbfRecordType::ArraySingleString)
        elementType = NrbfTypeInfo::String();
      else
        elementType = NrbfTypeInfo::Object();
    }

    uint64_t total = 1;
    for (int32_t n : lengths) {
      // Lengths 3 and 4 give 12, and a zero length gives 0. Stopping once the limit is passed
      // leaves a total that CountElements refuses.
      total *= static_cast<uint64_t>(n);
      if (total > limits_.maxElements) break;
    }
    // Has to precede MakeArray, which allocates the elements.
    CountElements(at, total);
    // Primitives need a known minimum of bytes, so a shortage shows before allocation: with 10
    // bytes left, three Int32 values exceed 10 / 4 = 2 and Need reports the 12 bytes. Other
    // elements are not tested, as one short null record can fill many of them.
    if (elementType.binaryType == NrbfBinaryType::Primitive &&
        total > (bytes_.size() - pos_) / MinimumSize(elementType.primitiveType))
      Need(total * MinimumSize(elementType.primitiveType), "the elements of " + owner);

    // elementType is copied, not moved, because the callback below still reads it.
    NrbfObject array = NrbfObject::MakeArray(id, elementType, std::move(lengths), arrayType);
    array.SetLowerBounds(std::move(lowerBounds));
    Values(array.Elements(), array.Elements().size(), [&](size_t) -> const NrbfTypeInfo& { return elementType; }, owner);
    AddObject(at, std::move(array));
    return id;
  }

  std::string_view bytes_;
  const NrbfReadLimits& limits_;
  NrbfDocument& doc_;
  size_t pos_ = 0;
  int depth_ = 0;
  size_t elementCount_ = 0;
  // Keyed by the object id of the record that spelled the class out; ClassWithId records add no
  // entry.
  std::map<int32_t, ClassMetadata> metadata_;
  std::vector<std::pair<int32_t, size_t>> references_;
  std::vector<std::pair<int32_t, size_t>> libraryUses_;
};

}  // namespace

NrbfReadResult NrbfReader::Read(std::string_view bytes) { return Read(bytes, NrbfReadLimits{}); }

NrbfReadResult NrbfReader::Read(std::string_view bytes, const NrbfReadLimits& limits) {
  NrbfReadResult result;
  // The parser fills result.document directly, so a failure can leave it half built until the
  // reset at the end.
  Parser parser(bytes, limits, result.document);
  try {
    parser.Run();
  } catch (const Failure& f) {
    result.errorOffset = f.offset;
    result.error = "byte " + std::to_string(f.offset) + ": " + f.message;
  } catch (const std::bad_alloc&) {
    result.errorOffset = parser.Position();
    result.error = "byte " + std::to_string(parser.Position()) + ": out of memory";
  } catch (const std::length_error&) {
    result.errorOffset = parser.Position();
    result.error = "byte " + std::to_string(parser.Position()) + ": out of memory";
  }
  if (!result.Ok()) result.document = NrbfDocument();
  return result;
}

}  // namespace engine
