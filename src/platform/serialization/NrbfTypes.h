// The enumerations of the MS-NRBF binary format and the type description of a member or array
// element, shared by the model, the reader and the writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// RecordTypeEnumeration: the first byte of every record.
enum class NrbfRecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

/// BinaryTypeEnumeration: how a member or array element is typed.
enum class NrbfBinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

/// PrimitiveTypeEnumeration (4 is unused by the format).
enum class NrbfPrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

/// BinaryArrayTypeEnumeration.
enum class NrbfArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

/// Readable names for messages.
std::string_view NrbfRecordTypeName(uint8_t recordType);
std::string_view NrbfPrimitiveTypeName(NrbfPrimitiveType type);
/// True for the primitive types a member, array element or typed value may carry (not Null,
/// not String, not the unused 4).
bool NrbfIsValuePrimitive(uint8_t type);

/// The type of a member or of an array's elements: the BinaryTypeEnumeration plus its
/// additional information (primitive type, or class name and library).
struct NrbfTypeInfo {
  NrbfBinaryType binaryType = NrbfBinaryType::Object;
  /// For Primitive and PrimitiveArray.
  NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;
  /// For SystemClass and Class.
  std::string className;
  /// For Class: the library's id in the document.
  int32_t libraryId = 0;

  static NrbfTypeInfo Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, 0}; }
  static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType type) { return {NrbfBinaryType::PrimitiveArray, type, {}, 0}; }
  static NrbfTypeInfo Object() { return {NrbfBinaryType::Object, NrbfPrimitiveType::Null, {}, 0}; }
  static NrbfTypeInfo String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Null, {}, 0}; }
  static NrbfTypeInfo Class(std::string name, int32_t library) {
    return {NrbfBinaryType::Class, NrbfPrimitiveType::Null, std::move(name), library};
  }

  bool operator==(const NrbfTypeInfo&) const = default;
};

}  // namespace engine
