// One object of an MS-NRBF object graph: a class instance with named, typed members, an array,
// or a string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfTypes.h"
#include "platform/serialization/NrbfValue.h"

namespace engine {

class NrbfObject {
 public:
  enum class Kind : uint8_t { Class, Array, String };

  struct Member {
    std::string name;
    NrbfTypeInfo type;
    NrbfValue value;
  };

  /// A class instance. `libraryId` 0 marks a system class (no library record).
  static NrbfObject MakeClass(int32_t id, std::string className, int32_t libraryId);
  /// An array of `lengths` (one entry per dimension) whose elements are all null for now.
  static NrbfObject MakeArray(int32_t id, NrbfTypeInfo elementType, std::vector<int32_t> lengths,
                              NrbfArrayType arrayType = NrbfArrayType::Single);
  static NrbfObject MakeString(int32_t id, std::string text);

  Kind GetKind() const { return kind_; }
  bool IsClass() const { return kind_ == Kind::Class; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsString() const { return kind_ == Kind::String; }
  int32_t Id() const { return id_; }
  /// "class ES_Datos", "array of Boolean[10]", "string"... for messages.
  std::string Describe() const;

  // ---- class instances
  /// The full class name as written (it may carry a namespace).
  const std::string& ClassName() const { return className_; }
  /// The class name without namespace, which is what classes are bound by.
  std::string_view ShortClassName() const;
  int32_t LibraryId() const { return libraryId_; }
  bool IsSystemClass() const { return libraryId_ == 0; }
  const std::vector<Member>& Members() const { return members_; }
  std::vector<Member>& Members() { return members_; }
  void AddMember(std::string name, NrbfTypeInfo type, NrbfValue value);
  const Member* FindMember(std::string_view name) const;
  Member* FindMember(std::string_view name);

  // ---- arrays
  NrbfArrayType ArrayType() const { return arrayType_; }
  const NrbfTypeInfo& ElementType() const { return elementType_; }
  const std::vector<int32_t>& Lengths() const { return lengths_; }
  /// Lower bounds per dimension; empty means all zero.
  const std::vector<int32_t>& LowerBounds() const { return lowerBounds_; }
  void SetLowerBounds(std::vector<int32_t> bounds) { lowerBounds_ = std::move(bounds); }
  /// Elements in row-major order.
  const std::vector<NrbfValue>& Elements() const { return elements_; }
  std::vector<NrbfValue>& Elements() { return elements_; }

  // ---- strings
  const std::string& Text() const { return text_; }

 private:
  Kind kind_ = Kind::Class;
  int32_t id_ = 0;
  std::string className_;
  int32_t libraryId_ = 0;
  std::vector<Member> members_;
  NrbfArrayType arrayType_ = NrbfArrayType::Single;
  NrbfTypeInfo elementType_;
  std::vector<int32_t> lengths_;
  std::vector<int32_t> lowerBounds_;
  std::vector<NrbfValue> elements_;
  std::string text_;
};

}  // namespace engine
