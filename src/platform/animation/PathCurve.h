// An authored path: a line through points or a chain of cubic Bezier curves, in the space of its
// object, sampled by distance along it (flight paths of the bat, moving props).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// What a distance past either end of a path means.
enum class EndOfPath { Loop = 0, Reverse = 1, Stop = 2 };

class PathCurve : public Component {
  VG_COMPONENT(PathCurve, Component)
 public:
  static void Reflect(TypeBuilder<PathCurve>& t);

  /// Points of a line, or for curves: anchor, control, control, anchor, control, control,
  /// anchor... (a closed curve adds two controls that lead back to the first anchor).
  std::vector<Vec3> points;
  bool bezier = false;
  bool closed = false;
  /// Points are relative to this object (moving the object moves the path) unless false.
  bool localSpace = true;
  /// An asset assets/animations/paths/NAME.json ({"points", "bezier", "closed"}) that
  /// replaces the fields above when the component wakes.
  std::string asset;

  void SetPoints(std::vector<Vec3> pts, bool isBezier, bool isClosed);

  float length() const;
  Vec3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  /// The unit direction of travel: along the path, or back along it on the return leg of Reverse.
  Vec3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  /// Faces the direction of travel with the object's up as up.
  Quat GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  /// `t` 0..1 is the fraction of the length.
  Vec3 GetPointAtTime(float t, EndOfPath end = EndOfPath::Loop) const;
  /// The distance along the path of the point nearest to `world`.
  float GetClosestDistanceAlongPath(const Vec3& world) const;

  void Awake() override;

 private:
  struct Sample {
    float distance;  // along the path, local units
    float along;     // 1 going forward, -1 on the return leg
  };
  void Rebuild() const;
  Sample Resolve(float distance, EndOfPath end) const;
  Vec3 LocalPoint(float d) const;
  Vec3 LocalDirection(float d) const;

  mutable std::vector<Vec3> built_;  // the authored data the cache was built from
  mutable bool builtBezier_ = false, builtClosed_ = false, builtOnce_ = false;
  mutable std::vector<Vec3> polyline_;
  mutable std::vector<float> cumulative_;
  mutable std::vector<Vec3> tangents_;  // curves only: the exact direction at each sample
};

}  // namespace engine

VG_ENUM(engine::EndOfPath, {{0, "Loop"}, {1, "Reverse"}, {2, "Stop"}});
