/*
 * Supplies the shared call list and tells the engine's type system about the test types. Each
 * Reflect function ties a field or operation name to a member, and the macros at the end register
 * the two components and the record. A member left out of its Reflect function is not described to
 * the engine by it.
 */
#include "TestComponents.h"
#include "platform/core/TypeRegistration.h"

namespace test {

// Built on first use and kept for the whole run, so entries from one test stay until something
// clears them.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void Recorder::Reflect(engine::TypeBuilder<Recorder>& t) {
  t.Field("label", &Recorder::label);
  t.Operation("Ping", &Recorder::Ping);
}

void Waypoint::Reflect(engine::TypeBuilder<Waypoint>& t) {
  t.Field("point", &Waypoint::point).Field("wait", &Waypoint::wait).Field("marker", &Waypoint::marker);
}

void Everything::Reflect(engine::TypeBuilder<Everything>& t) {
  t.Field("flag", &Everything::flag)
      .Field("count", &Everything::count)
      .Field("speed", &Everything::speed)
      .Field("label", &Everything::label)
      .Field("offset", &Everything::offset)
      .Field("turn", &Everything::turn)
      .Field("tint", &Everything::tint)
      .Field("mood", &Everything::mood)
      .Field("target", &Everything::target)
      .Field("recorder", &Everything::recorder)
      .Field("numbers", &Everything::numbers)
      .Field("targets", &Everything::targets)
      .Field("flags", &Everything::flags)
      .Field("waypoint", &Everything::waypoint)
      .Field("route", &Everything::route)
      .Field("calls", &Everything::calls);
}

VG_REGISTER_COMPONENT(Recorder);
VG_REGISTER_COMPONENT(Everything);
VG_REGISTER_RECORD(Waypoint)

}  // namespace test
