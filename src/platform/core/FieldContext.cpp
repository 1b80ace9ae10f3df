/*
 * Defines NameOf where Json is complete, and builds the shared context on first use.
 */
#include "platform/core/FieldContext.h"

#include "platform/core/Json.h"

namespace engine {

Json NullContext::NameOf(GameObject*) { return nullptr; }

NullContext& NullContext::Instance() {
  static NullContext context;
  return context;
}

}  // namespace engine
