// Components used by the core tests: they record every call-back they receive.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/OperationCall.h"

namespace test {

/// Every recorder appends "name:Event" to this list.
std::vector<std::string>& Calls();

// Each call-back only appends to the shared list, so the order of entries across several recorders
// is the order in which the engine called them. The label is read at the moment of the call, so a
// change of label affects later entries only.
class Recorder : public engine::Component {
  VG_COMPONENT(Recorder, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Recorder>& t);
  std::string label = "r";
  // Counts updates for this one object, whatever happens to the shared list.
  int updates = 0;
  void Awake() override { Calls().push_back(label + ":Awake"); }
  void OnEnable() override { Calls().push_back(label + ":OnEnable"); }
  void Start() override { Calls().push_back(label + ":Start"); }
  void FixedUpdate() override { Calls().push_back(label + ":FixedUpdate"); }
  void Update() override {
    ++updates;
    Calls().push_back(label + ":Update");
  }
  void LateUpdate() override { Calls().push_back(label + ":LateUpdate"); }
  void OnDisable() override { Calls().push_back(label + ":OnDisable"); }
  void OnDestroy() override { Calls().push_back(label + ":OnDestroy"); }
  void Ping() { Calls().push_back(label + ":Ping"); }
};

// The numbers must agree with the VG_ENUM table below, which pairs each value with its name.
enum class Mood { Calm = 0, Alert = 1, Chasing = 2 };

// A record rather than a component: it lives by value inside a component, alone or in a list, as
// Everything shows.
struct Waypoint {
  VG_RECORD(Waypoint)
  static void Reflect(engine::TypeBuilder<Waypoint>& t);
  engine::Vec3 point{0, 0, 0};
  float wait = 0;
  engine::Ref<engine::GameObject> marker;
};

/// A component with one field of every kind.
class Everything : public engine::Component {
  VG_COMPONENT(Everything, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Everything>& t);
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  engine::Vec3 offset{0, 0, 0};
  // The w part comes first, so this is no rotation.
  engine::Quat turn{1, 0, 0, 0};
  engine::Color tint;
  Mood mood = Mood::Calm;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Recorder> recorder;
  std::vector<int> numbers;
  std::vector<engine::Ref<engine::GameObject>> targets;
  // std::vector<bool> packs its elements as bits and gives no bool& to them, so it needs its own
  // case beside the other lists.
  std::vector<bool> flags;
  Waypoint waypoint;
  std::vector<Waypoint> route;
  std::vector<engine::OperationCall> calls;
};

VG_ENUM(Mood, {{0, "Calm"}, {1, "Alert"}, {2, "Chasing"}});

}  // namespace test
