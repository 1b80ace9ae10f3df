// One value held by a member or array slot of an MS-NRBF object graph: null, a primitive, or a
// reference to an object (class instance, array or string) of the document by its id.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/serialization/NrbfTypes.h"

namespace engine {

class NrbfValue {
 public:
  enum class Kind : uint8_t { Null, Primitive, Reference };

  /// A null value.
  NrbfValue() = default;

  static NrbfValue Boolean(bool value);
  static NrbfValue Int32(int32_t value);
  /// SByte, Int16, Int32, Int64, TimeSpan, DateTime.
  static NrbfValue Signed(NrbfPrimitiveType type, int64_t value);
  /// Byte, UInt16, UInt32, UInt64.
  static NrbfValue Unsigned(NrbfPrimitiveType type, uint64_t value);
  /// Single, Double.
  static NrbfValue Real(NrbfPrimitiveType type, double value);
  /// Char (one UTF-8 encoded character) and Decimal (its text form).
  static NrbfValue Text(NrbfPrimitiveType type, std::string value);
  /// A reference to the object with this id in the document.
  static NrbfValue Reference(int32_t objectId);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsPrimitive() const { return kind_ == Kind::Primitive; }
  bool IsReference() const { return kind_ == Kind::Reference; }
  /// The primitive's type; Null for nulls and references.
  NrbfPrimitiveType PrimitiveType() const { return type_; }
  bool Is(NrbfPrimitiveType type) const { return kind_ == Kind::Primitive && type_ == type; }

  // Accessors answer a neutral value when the kind does not match.
  bool AsBoolean() const;
  int64_t AsSigned() const;
  uint64_t AsUnsigned() const;
  double AsReal() const;
  const std::string& AsText() const;
  int32_t ReferenceId() const { return kind_ == Kind::Reference ? id_ : 0; }

  /// "null", "Int32 5", "reference to 3"... for messages.
  std::string Describe() const;

  bool operator==(const NrbfValue&) const = default;

 private:
  using Data = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string>;
  /// A primitive of `type` holding `data`: what every primitive factory above makes.
  static NrbfValue Primitive(NrbfPrimitiveType type, Data data);

  Kind kind_ = Kind::Null;
  NrbfPrimitiveType type_ = NrbfPrimitiveType::Null;
  int32_t id_ = 0;
  Data data_;
};

}  // namespace engine
