#include "platform/core/OperationCall.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void OperationCall::Reflect(TypeBuilder<OperationCall>& t) {
  t.Field("target", &OperationCall::target)
      .Field("component", &OperationCall::component)
      .Field("operation", &OperationCall::operation)
      .Field("args", &OperationCall::args);
}
VG_REGISTER_RECORD(OperationCall)

void OperationCall::Invoke() const {
  GameObject* o = target.Get();
  if (!o) {
    Log::Error("Call of " + component + "." + operation + ": its target object is gone");
    return;
  }
  for (Component* c : o->Components()) {
    for (const TypeInfo* t = &c->Type(); t; t = t->Base()) {
      if (t->Name() != component) continue;
      const OperationInfo* op = c->Type().FindOperation(operation);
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
  }
  Log::Error("Call of " + operation + ": '" + o->Path() + "' has no " + component);
}

}  // namespace engine
