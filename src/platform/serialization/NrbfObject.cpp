/*
 * Builds the three kinds of graph object through factory functions that fill just the fields their
 * kind uses and leave the others at their defaults. Members stay in the order they were added, and
 * lookups scan them by exact name. The text helpers derive names for messages and class binding
 * from that data.
 */
#include "platform/serialization/NrbfObject.h"

namespace engine {

NrbfObject NrbfObject::MakeClass(int32_t id, std::string className, int32_t libraryId) {
  NrbfObject o;
  o.kind_ = Kind::Class;
  o.id_ = id;
  o.className_ = std::move(className);
  o.libraryId_ = libraryId;
  return o;
}

NrbfObject NrbfObject::MakeArray(int32_t id, NrbfTypeInfo elementType, std::vector<int32_t> lengths,
                                 NrbfArrayType arrayType) {
  NrbfObject o;
  o.kind_ = Kind::Array;
  o.id_ = id;
  o.arrayType_ = arrayType;
  o.elementType_ = std::move(elementType);
  // The product of all lengths: {2, 3} makes 6 elements, while no dimensions, or a zero or
  // negative length, makes none.
  size_t count = lengths.empty() ? 0 : 1;
  for (int32_t n : lengths) count *= n > 0 ? static_cast<size_t>(n) : 0;
  o.lengths_ = std::move(lengths);
  o.elements_.resize(count);
  return o;
}

NrbfObject NrbfObject::MakeString(int32_t id, std::string text) {
  NrbfObject o;
  o.kind_ = Kind::String;
  o.id_ = id;
  o.text_ = std::move(text);
  return o;
}

std::string NrbfObject::Describe() const {
  switch (kind_) {
    case Kind::Class: return "class " + className_;
    case Kind::String: return "string";
    case Kind::Array: break;
  }
  std::string text = "array of ";
  if (elementType_.binaryType == NrbfBinaryType::Primitive) text += NrbfPrimitiveTypeName(elementType_.primitiveType);
  else if (elementType_.binaryType == NrbfBinaryType::String) text += "String";
  else if (!elementType_.className.empty()) text += elementType_.className;
  else text += "Object";
  // Two dimensions of 2 and 3 print as [2,3].
  text += '[';
  for (size_t i = 0; i < lengths_.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(lengths_[i]);
  }
  text += ']';
  return text;
}

std::string_view NrbfObject::ShortClassName() const {
  std::string_view name = className_;
  // Generic arguments may hold dots of their own: only the part before them names the class.
  size_t end = name.find('[');
  // For A.B[[C.D]] the search covers A.B, finds the dot at 1 and returns B[[C.D]]. The view points
  // into className_, so it must not outlive the object.
  size_t dot = name.substr(0, end).rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

void NrbfObject::AddMember(std::string name, NrbfTypeInfo type, NrbfValue value) {
  members_.push_back(Member{std::move(name), std::move(type), std::move(value)});
}

const NrbfObject::Member* NrbfObject::FindMember(std::string_view name) const {
  // The first match wins when names repeat. AddMember may move the vector's storage, so do not
  // keep the pointer across it.
  for (const Member& m : members_)
    if (m.name == name) return &m;
  return nullptr;
}

NrbfObject::Member* NrbfObject::FindMember(std::string_view name) {
  for (Member& m : members_)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace engine
