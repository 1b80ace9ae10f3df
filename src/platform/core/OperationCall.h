// A call of a named operation on a component, authored in a scene: what a button's tap or an
// animation event does.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class GameObject;

struct OperationCall {
  VG_RECORD(OperationCall)
  static void Reflect(TypeBuilder<OperationCall>& t);

  Ref<GameObject> target;      ///< the object whose component is called
  std::string component;       ///< class name (a base class name matches too)
  std::string operation;       ///< operation in that class's table
  std::vector<Json> args;      ///< arguments as JSON values

  /// Empty, or what makes the call impossible as written: its operation takes another number
  /// of arguments. Checked when a scene is read; a target or component that is missing then
  /// is reported when the call runs.
  std::string Validate() const;

  /// Runs the call; a missing target, component or operation is logged, never thrown.
  void Invoke() const;
};

}  // namespace engine
