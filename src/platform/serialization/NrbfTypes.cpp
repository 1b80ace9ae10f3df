#include "platform/serialization/NrbfTypes.h"

namespace engine {

std::string_view NrbfRecordTypeName(uint8_t recordType) {
  switch (recordType) {
    case 0: return "SerializedStreamHeader";
    case 1: return "ClassWithId";
    case 2: return "SystemClassWithMembers";
    case 3: return "ClassWithMembers";
    case 4: return "SystemClassWithMembersAndTypes";
    case 5: return "ClassWithMembersAndTypes";
    case 6: return "BinaryObjectString";
    case 7: return "BinaryArray";
    case 8: return "MemberPrimitiveTyped";
    case 9: return "MemberReference";
    case 10: return "ObjectNull";
    case 11: return "MessageEnd";
    case 12: return "BinaryLibrary";
    case 13: return "ObjectNullMultiple256";
    case 14: return "ObjectNullMultiple";
    case 15: return "ArraySinglePrimitive";
    case 16: return "ArraySingleObject";
    case 17: return "ArraySingleString";
    case 21: return "MethodCall";
    case 22: return "MethodReturn";
    default: return "unknown";
  }
}

std::string_view NrbfPrimitiveTypeName(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean: return "Boolean";
    case NrbfPrimitiveType::Byte: return "Byte";
    case NrbfPrimitiveType::Char: return "Char";
    case NrbfPrimitiveType::Decimal: return "Decimal";
    case NrbfPrimitiveType::Double: return "Double";
    case NrbfPrimitiveType::Int16: return "Int16";
    case NrbfPrimitiveType::Int32: return "Int32";
    case NrbfPrimitiveType::Int64: return "Int64";
    case NrbfPrimitiveType::SByte: return "SByte";
    case NrbfPrimitiveType::Single: return "Single";
    case NrbfPrimitiveType::TimeSpan: return "TimeSpan";
    case NrbfPrimitiveType::DateTime: return "DateTime";
    case NrbfPrimitiveType::UInt16: return "UInt16";
    case NrbfPrimitiveType::UInt32: return "UInt32";
    case NrbfPrimitiveType::UInt64: return "UInt64";
    case NrbfPrimitiveType::Null: return "Null";
    case NrbfPrimitiveType::String: return "String";
  }
  return "unknown";
}

bool NrbfIsValuePrimitive(uint8_t type) { return type >= 1 && type <= 16 && type != 4; }

}  // namespace engine
