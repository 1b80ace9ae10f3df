/*
 * Runs a call that a scene stores as names: the target handle gives the object, a class name picks
 * its component, and the operation comes from that component's type. Validate and Invoke share
 * this lookup; the first returns a message for a wrong argument count, the second makes the call
 * or logs why it could not.
 */
#include "platform/core/OperationCall.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

void OperationCall::Reflect(TypeBuilder<OperationCall>& t) {
  t.Field("target", &OperationCall::target)
      .Field("component", &OperationCall::component)
      .Field("operation", &OperationCall::operation)
      .Field("args", &OperationCall::args);
}
VG_REGISTER_RECORD(OperationCall)

namespace {
const OperationInfo* FindOperation(GameObject* o, const std::string& component, const std::string& operation,
                                   Component** owner) {
  // The first component whose class or base class has the name wins; later matches are not tried,
  // even when this one lacks the operation.
  for (Component* c : o->Components())
    for (const TypeInfo* t = &c->Type(); t; t = t->Base())
      if (t->Name() == component) {
        *owner = c;
        // Searches from the component's own type, not the matched base, so naming a base class
        // still starts at the derived class's table. The owner is set even when this returns null,
        // which lets Invoke tell a missing operation from a missing component.
        return c->Type().FindOperation(operation);
      }
  *owner = nullptr;
  return nullptr;
}
}  // namespace

std::string OperationCall::Validate() const {
  GameObject* o = target.Get();
  if (!o) return "";
  Component* c = nullptr;
  const OperationInfo* op = FindOperation(o, component, operation, &c);
  if (op && op->arity != args.size())
    return component + "." + operation + " takes " + std::to_string(op->arity) + " argument(s), given " +
           std::to_string(args.size());
  return "";
}

void OperationCall::Invoke() const {
  GameObject* o = target.Get();
  if (!o) {
    Log::Error("Call of " + component + "." + operation + ": its target object is gone");
    return;
  }
  Component* c = nullptr;
  const OperationInfo* op = FindOperation(o, component, operation, &c);
  if (c) {
    if (!op) {
      Log::Error("Call on '" + o->Path() + "': " + component + " has no operation '" + operation + "'");
      return;
    }
    try {
      op->call(c, args);
    } catch (const std::exception& e) {
      Log::Error("Call " + component + "." + operation + " on '" + o->Path() + "' failed: " + e.what());
    }
    return;
  }
  Log::Error("Call of " + operation + ": '" + o->Path() + "' has no " + component);
}

}  // namespace engine
