/*
 * Builds values through small factories and reads them back without throwing on a type mismatch.
 * The factories either go through Primitive or set a reference id, and the variant alternative
 * follows from the factory's parameter type, not from the type tag. Each accessor therefore asks
 * the variant what it holds and falls back to false, zero or empty text.
 */
#include "platform/serialization/NrbfValue.h"

namespace engine {

NrbfValue NrbfValue::Primitive(NrbfPrimitiveType type, Data data) {
  NrbfValue v;
  v.kind_ = Kind::Primitive;
  v.type_ = type;
  v.data_ = std::move(data);
  return v;
}

NrbfValue NrbfValue::Boolean(bool value) { return Primitive(NrbfPrimitiveType::Boolean, value); }

NrbfValue NrbfValue::Int32(int32_t value) { return Signed(NrbfPrimitiveType::Int32, value); }

// Signed widths share int64_t storage, so an Int16 and an Int64 differ only in their tag; the
// writer cuts the value to its width.
NrbfValue NrbfValue::Signed(NrbfPrimitiveType type, int64_t value) { return Primitive(type, value); }

NrbfValue NrbfValue::Unsigned(NrbfPrimitiveType type, uint64_t value) { return Primitive(type, value); }

NrbfValue NrbfValue::Real(NrbfPrimitiveType type, double value) { return Primitive(type, value); }

NrbfValue NrbfValue::Text(NrbfPrimitiveType type, std::string value) { return Primitive(type, std::move(value)); }

NrbfValue NrbfValue::Reference(int32_t objectId) {
  NrbfValue v;
  v.kind_ = Kind::Reference;
  v.id_ = objectId;
  return v;
}

bool NrbfValue::AsBoolean() const {
  const bool* b = std::get_if<bool>(&data_);
  return b ? *b : false;
}

// Either integer alternative answers, with the bits reinterpreted: a UInt64 of 2^64 - 1 comes back
// as -1. A double or bool gives 0, not a conversion.
int64_t NrbfValue::AsSigned() const {
  if (const int64_t* i = std::get_if<int64_t>(&data_)) return *i;
  if (const uint64_t* u = std::get_if<uint64_t>(&data_)) return static_cast<int64_t>(*u);
  return 0;
}

uint64_t NrbfValue::AsUnsigned() const {
  if (const uint64_t* u = std::get_if<uint64_t>(&data_)) return *u;
  if (const int64_t* i = std::get_if<int64_t>(&data_)) return static_cast<uint64_t>(*i);
  return 0;
}

double NrbfValue::AsReal() const {
  const double* d = std::get_if<double>(&data_);
  return d ? *d : 0.0;
}

// The static empty string outlives the call, so the returned reference stays valid when no text is
// held.
const std::string& NrbfValue::AsText() const {
  static const std::string empty;
  const std::string* s = std::get_if<std::string>(&data_);
  return s ? *s : empty;
}

std::string NrbfValue::Describe() const {
  switch (kind_) {
    case Kind::Null: return "null";
    case Kind::Reference: return "reference to object " + std::to_string(id_);
    case Kind::Primitive: break;
  }
  std::string text(NrbfPrimitiveTypeName(type_));
  text += ' ';
  if (const bool* b = std::get_if<bool>(&data_)) text += *b ? "true" : "false";
  else if (const int64_t* i = std::get_if<int64_t>(&data_)) text += std::to_string(*i);
  else if (const uint64_t* u = std::get_if<uint64_t>(&data_)) text += std::to_string(*u);
  else if (const double* d = std::get_if<double>(&data_)) text += std::to_string(*d);
  else if (const std::string* s = std::get_if<std::string>(&data_)) text += *s;
  return text;
}

}  // namespace engine
