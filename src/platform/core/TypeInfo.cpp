/*
 * Searches class tables from the class itself up through its bases, so a field or operation
 * declared again in a derived class is found before the base's.
 */
#include "platform/core/TypeInfo.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  // The cache holds pointers into fields_, so a field added after the first call would be missed
  // and could leave them dangling.
  if (allFieldsCache_.empty()) {
    if (base_) allFieldsCache_ = base_->AllFields();
    for (const FieldInfo& f : fields_) allFieldsCache_.push_back(&f);
  }
  return allFieldsCache_;
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const FieldInfo& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const OperationInfo& op : t->operations_)
      if (op.name == name) return &op;
  return nullptr;
}

}  // namespace engine
