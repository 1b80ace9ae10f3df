/*
 * Turns authored points into a polyline with a running length at each vertex, then answers
 * questions about position, direction and nearest distance from it. Queries go through Rebuild,
 * which refreshes the cache when the points or flags have changed; Resolve then folds the distance
 * onto the path, and LocalPoint or LocalDirection interpolates there. The cache is in the units of
 * the points, while callers give and get distances scaled by the object's x scale when localSpace
 * is set. Const queries may therefore write to the cache.
 */
#include "platform/animation/PathCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(PathCurve);

void PathCurve::Reflect(TypeBuilder<PathCurve>& t) {
  t.Field("points", &PathCurve::points)
      .Field("bezier", &PathCurve::bezier)
      .Field("closed", &PathCurve::closed)
      .Field("localSpace", &PathCurve::localSpace)
      .Field("asset", &PathCurve::asset);
}

namespace {

// Each curve becomes this many straight pieces, so two curves give 97 vertices. More steps follow
// the curve closer but make rebuilding and the nearest-point search slower.
constexpr int kStepsPerCurve = 48;

// Passes through a at t = 0 and d at t = 1, while b and c only pull on it. At t = 0.5 the weights
// are 1/8, 3/8, 3/8 and 1/8.
Vec3 Cubic(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// The derivative of Cubic, not of unit length. It is zero at an end whose control lies on its
// anchor.
Vec3 CubicTangent(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  const float u = 1 - t;
  return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

// The fallback is returned as it is, so it must already be a unit vector.
Vec3 SafeNormalise(const Vec3& v, const Vec3& fallback) {
  const float l = glm::length(v);
  return l > 1e-9f ? v / l : fallback;
}

}  // namespace

// Every failure returns before SetPoints, so the fields set on the component stay as they were.
void PathCurve::Awake() {
  if (asset.empty()) return;
  const std::string file = "animations/paths/" + asset + ".json";
  auto text = Resources::ReadText(file);
  const std::string where = "PathCurve on '" + gameObject()->Path() + "': " + file;
  std::string error;
  std::optional<Json> parsed = text ? JsonReader::Parse(*text, where, &error) : std::nullopt;
  if (text && !parsed) {
    Log::Error(error);
    return;
  }
  const Json j = parsed ? std::move(*parsed) : Json();
  if (!text || !j.is_object() || !j.contains("points") || !j["points"].is_array()) {
    Log::Error(where + (text ? ": expected {\"points\": [[x, y, z], ...]}" : ": not found"));
    return;
  }
  std::vector<Vec3> pts;
  for (const Json& p : j["points"]) {
    // One bad point rejects the whole file: skipping it would shift those after it and turn
    // controls of a Bezier chain into anchors.
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
      Log::Error(where + ": every point is [x, y, z]");
      return;
    }
    pts.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  }
  // json's value() would throw for a flag of another kind.
  auto flag = [&](const char* key) {
    if (!j.contains(key)) return false;
    if (j[key].is_boolean()) return j[key].get<bool>();
    Log::Error(where + ": '" + key + "' must be true or false, not " + j[key].type_name() + "; taken as false");
    return false;
  };
  const bool isBezier = flag("bezier");
  const bool isClosed = flag("closed");
  SetPoints(std::move(pts), isBezier, isClosed);
}

// The cache needs no reset here, as the next query compares these fields with what it was built
// from.
void PathCurve::SetPoints(std::vector<Vec3> pts, bool isBezier, bool isClosed) {
  points = std::move(pts);
  bezier = isBezier;
  closed = isClosed;
}

void PathCurve::Rebuild() const {
  // Comparing the full list on every query lets code write to the public fields directly, at a
  // cost that grows with the number of points.
  if (builtOnce_ && built_ == points && builtBezier_ == bezier && builtClosed_ == closed) return;
  built_ = points;
  builtBezier_ = bezier;
  builtClosed_ = closed;
  builtOnce_ = true;
  polyline_.clear();
  cumulative_.clear();
  tangents_.clear();
  if (points.empty()) return;
  if (!bezier) {
    polyline_ = points;
    // Repeating the first point makes the closing side an ordinary piece: a unit square has 5
    // vertices and length 4.
    if (closed && points.size() > 1) polyline_.push_back(points.front());
  } else {
    // Anchors every third point; a closed chain needs its two closing controls too.
    const size_t n = points.size();
    // Open, 7 points make (7 - 1) / 3 = 2 curves; closed, 6 points do, the last ending on the
    // first anchor. The empty list has already returned, so n - 1 cannot wrap.
    const size_t curves = closed ? n / 3 : (n - 1) / 3;
    // A wrong count is logged but the whole curves are still built. The cache keeps this from
    // being logged again until the data changes.
    if ((closed && n % 3 != 0) || (!closed && (n - 1) % 3 != 0) || curves == 0)
      Log::Error("PathCurve on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "': " +
                 std::to_string(n) + " points do not make whole curves (anchor, control, control, anchor...)");
    polyline_.push_back(points[0]);
    for (size_t c = 0; c < curves; ++c) {
      const Vec3& a = points[3 * c];
      const Vec3& b = points[3 * c + 1];
      const Vec3& d2 = points[3 * c + 2];
      // The remainder brings a closed chain home: with 6 points the second curve ends at index 6 %
      // 6 = 0.
      const Vec3& d = points[(3 * c + 3) % n];
      // A control on its anchor leaves no tangent there: look a little further along.
      if (c == 0) tangents_.push_back(SafeNormalise(CubicTangent(a, b, d2, d, 0), SafeNormalise(d - a, math::Forward)));
      for (int s = 1; s <= kStepsPerCurve; ++s) {
        const float t = static_cast<float>(s) / kStepsPerCurve;
        polyline_.push_back(Cubic(a, b, d2, d, t));
        tangents_.push_back(SafeNormalise(CubicTangent(a, b, d2, d, t), SafeNormalise(d - a, math::Forward)));
      }
    }
  }
  // Entry i is the distance from the start to vertex i, so points at 0, 3 and 7 on a line give 0,
  // 3, 7. The values never fall, as the binary searches require.
  cumulative_.push_back(0);
  for (size_t i = 1; i < polyline_.size(); ++i)
    cumulative_.push_back(cumulative_.back() + glm::length(polyline_[i] - polyline_[i - 1]));
}

float PathCurve::length() const {
  Rebuild();
  if (cumulative_.empty()) return 0;
  // Lengths are reported in world units when the object is scaled.
  const float s = localSpace && gameObject() ? transform().lossyScale().x : 1.0f;
  return cumulative_.back() * std::fabs(s);
}

PathCurve::Sample PathCurve::Resolve(float distance, EndOfPath end) const {
  Rebuild();
  const float total = cumulative_.empty() ? 0 : cumulative_.back();
  const float s = localSpace && gameObject() ? std::fabs(transform().lossyScale().x) : 1.0f;
  // Brings the caller's distance into the cache's units. At scale 0 it is left alone to avoid
  // dividing by zero.
  float d = s > 0 ? distance / s : distance;
  if (total <= 0) return {0, 1};
  switch (end) {
    case EndOfPath::Loop:
      // The remainder keeps the sign of d, hence the correction: on a length of 10, -1 becomes 9.
      // Exactly 10 becomes 0, the start.
      d = std::fmod(d, total);
      if (d < 0) d += total;
      return {d, 1};
    case EndOfPath::Reverse: {
      // A round trip is twice the length. On a length of 10, 13 gives distance 7 heading back, and
      // -3 becomes 17, which gives 3 heading back.
      float t = std::fmod(d, 2 * total);
      if (t < 0) t += 2 * total;
      return t <= total ? Sample{t, 1} : Sample{2 * total - t, -1};
    }
    case EndOfPath::Stop:
      return {std::clamp(d, 0.0f, total), 1};
  }
  return {d, 1};
}

// Reads the cache without refreshing it, so Resolve must run first; the same holds for
// LocalDirection.
Vec3 PathCurve::LocalPoint(float d) const {
  if (polyline_.empty()) return Vec3(0);
  if (polyline_.size() == 1) return polyline_[0];
  // Finds the first vertex beyond d. With lengths 0, 3, 7 and d = 5, hi is 2 and u is (5 - 3) / 4
  // = 0.5. The clamp keeps hi - 1 valid and lets the very end use the last piece.
  const size_t hi = std::clamp<size_t>(static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), d) - cumulative_.begin()), 1, polyline_.size() - 1);
  const float span = cumulative_[hi] - cumulative_[hi - 1];
  const float u = span > 0 ? std::clamp((d - cumulative_[hi - 1]) / span, 0.0f, 1.0f) : 0.0f;
  return polyline_[hi - 1] + (polyline_[hi] - polyline_[hi - 1]) * u;
}

Vec3 PathCurve::LocalDirection(float d) const {
  if (polyline_.size() < 2) return math::Forward;
  size_t hi = std::clamp<size_t>(static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), d) - cumulative_.begin()), 1, polyline_.size() - 1);
  // Skip zero-length pieces (repeated points).
  while (hi + 1 < polyline_.size() && cumulative_[hi] - cumulative_[hi - 1] <= 0) ++hi;
  // Curves blend the stored tangents so that direction turns smoothly; lines store none and keep
  // one direction per piece.
  if (tangents_.size() == polyline_.size()) {
    const float span = cumulative_[hi] - cumulative_[hi - 1];
    const float u = span > 0 ? std::clamp((d - cumulative_[hi - 1]) / span, 0.0f, 1.0f) : 0.0f;
    return SafeNormalise(tangents_[hi - 1] + (tangents_[hi] - tangents_[hi - 1]) * u, tangents_[hi]);
  }
  const Vec3 v = polyline_[hi] - polyline_[hi - 1];
  const float l = glm::length(v);
  return l > 0 ? v / l : math::Forward;
}

Vec3 PathCurve::GetPointAtDistance(float distance, EndOfPath end) const {
  const Sample s = Resolve(distance, end);
  const Vec3 p = LocalPoint(s.distance);
  return localSpace && gameObject() ? transform().TransformPoint(p) : p;
}

Vec3 PathCurve::GetDirectionAtDistance(float distance, EndOfPath end) const {
  const Sample s = Resolve(distance, end);
  Vec3 dir = LocalDirection(s.distance) * s.along;
  // Normalised again so that the result is a unit vector after the transform.
  if (localSpace && gameObject()) dir = glm::normalize(transform().TransformDirection(dir));
  return dir;
}

Quat PathCurve::GetRotationAtDistance(float distance, EndOfPath end) const {
  const Vec3 up = localSpace && gameObject() ? transform().up() : math::Up;
  return math::LookRotation(GetDirectionAtDistance(distance, end), up);
}

// Both factors match GetPointAtDistance's units. At scale 1, t = 1 gives the start under Loop and
// the end under Stop.
Vec3 PathCurve::GetPointAtTime(float t, EndOfPath end) const { return GetPointAtDistance(t * length(), end); }

float PathCurve::GetClosestDistanceAlongPath(const Vec3& world) const {
  Rebuild();
  if (polyline_.size() < 2) return 0;
  const Vec3 p = localSpace && gameObject() ? transform().InverseTransformPoint(world) : world;
  float best = 0, bestDist = 1e30f;
  // Tries every piece, and the strict comparison keeps the earliest of equally near points.
  for (size_t i = 1; i < polyline_.size(); ++i) {
    const Vec3 a = polyline_[i - 1], ab = polyline_[i] - a;
    const float l2 = glm::dot(ab, ab);
    // Projects p onto the piece: 1 along a piece of length 4 gives 4 / 16 = 0.25. The clamp holds
    // the result between its ends.
    const float u = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    const float dd = glm::length(p - (a + ab * u));
    if (dd < bestDist) {
      bestDist = dd;
      best = cumulative_[i - 1] + u * (cumulative_[i] - cumulative_[i - 1]);
    }
  }
  const float s = localSpace && gameObject() ? std::fabs(transform().lossyScale().x) : 1.0f;
  return best * s;
}

}  // namespace engine
