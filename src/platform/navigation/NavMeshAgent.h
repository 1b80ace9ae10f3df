// An object that walks the navigation mesh to a destination: path, steering, arrival.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshPath.h"

class dtPathCorridor;

namespace engine {

class NavigationWorld;

/// Walks its object over the navigation mesh. Setting a destination asks for a path, planned
/// at the navigation step of the frame (until then `pathPending()` is true); the agent then
/// follows the path's corners at `speed`, speeding up and braking at `acceleration`, turning
/// at `angularSpeed`, and halts once the remaining distance is within `stoppingDistance`.
/// A destination that cannot be reached gives a partial path and the agent stops at its end.
/// Moving the object by hand (with `updatePosition` on) puts the agent where it was moved.
class NavMeshAgent : public Component {
  VG_COMPONENT(NavMeshAgent, Component)

 public:
  static void Reflect(TypeBuilder<NavMeshAgent>& t);
  NavMeshAgent();
  ~NavMeshAgent() override;

  // ------------------------------------------------------------ scene values
  float speed = 3.5f;            ///< metres per second at full pace
  float acceleration = 8.0f;     ///< metres per second squared, for speeding up and braking
  float angularSpeed = 120.0f;   ///< degrees per second of turning towards the way it walks
  float stoppingDistance = 0.0f; ///< halts when this close along the path
  bool autoBraking = true;       ///< slows down to stop at the destination rather than overshoot
  float baseOffset = 0.0f;       ///< height of the object's origin above the surface
  /// Size of the walker. The mesh is baked for the scene's one agent size (its "navigation"
  /// settings); an agent wider than that is reported once, since it would graze walls.
  float radius = 0.3f;
  float height = 1.6f;
  int areaMask = NavMesh::AllAreas;
  bool updatePosition = true;    ///< the agent moves its object
  bool updateRotation = true;    ///< the agent turns its object

  // ------------------------------------------------------------ destination and path
  /// Asks for a path to `target`. False when there is no navigation mesh or the agent is not
  /// on it. Setting the same point again (as a chaser does every frame) costs nothing.
  bool SetDestination(const Vec3& target);
  /// The requested point put onto the mesh once the path is planned (the request until then).
  Vec3 destination() const { return destination_; }
  /// Forgets the destination and the path.
  void ResetPath();
  /// A path from the agent to `target` into `path`, without following it. True unless invalid.
  bool CalculatePath(const Vec3& target, NavMeshPath& path);
  /// Takes `path`'s corners' end as the destination. False for an invalid path.
  bool SetPath(const NavMeshPath& path);

  bool isStopped() const { return stopped_; }
  /// A stopped agent keeps its path and destination but does not move; false resumes.
  void SetStopped(bool stopped);

  /// Distance along the path still to walk: 0 without a destination, infinite while the path
  /// of a new destination is pending or when the destination is off the mesh.
  float remainingDistance() const { return remaining_; }
  bool pathPending() const { return pending_; }
  bool hasPath() const { return hasPath_; }
  NavMeshPathStatus pathStatus() const { return status_; }
  /// Corners of the path being followed, from the agent's position.
  NavMeshPath path() const;

  Vec3 velocity() const { return velocity_; }
  /// Where the agent stands on the surface (the object follows it when updatePosition is on).
  Vec3 nextPosition() const { return position_; }
  /// The next corner it heads for.
  Vec3 steeringTarget() const { return steeringTarget_; }
  bool isOnNavMesh() const { return placed_; }

  /// Puts the agent at the surface point nearest `position` without walking there; the path
  /// to the destination is planned again. False when no surface is near.
  bool Warp(const Vec3& position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorld;
  /// One navigation step (from the world's update).
  void Step(float dt, NavMesh& mesh, uint64_t meshGeneration);
  /// The world's mesh was replaced: the old polygons are gone.
  void MeshReplaced(NavMesh& mesh, uint64_t meshGeneration);
  bool Place(NavMesh& mesh, const Vec3& point, bool logFailure);
  void Plan(NavMesh& mesh);
  void Advance(float dt, NavMesh& mesh);
  void MeasureRemaining(NavMesh& mesh);
  void WriteTransform(float dt);
  NavMesh* CurrentMesh() const;

  std::unique_ptr<dtPathCorridor> corridor_;
  Vec3 requested_{0, 0, 0};
  Vec3 destination_{0, 0, 0};
  Vec3 position_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
  Vec3 steeringTarget_{0, 0, 0};
  Vec3 written_{0, 0, 0};
  float remaining_ = 0.0f;
  NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
  bool hasDestination_ = false;
  bool hasPath_ = false;
  bool pending_ = false;
  bool stopped_ = false;
  bool placed_ = false;
  bool warnedOffMesh_ = false;
  bool warnedSize_ = false;
  bool cornersFresh_ = false;
  bool nudged_ = false;     // the pending destination is close to the previous one
  int quickPlans_ = 0;      // end slides since the last full search
  bool drovePosition_ = true;  // updatePosition at the previous step
  uint64_t meshGeneration_ = 0;
  uint64_t meshRevision_ = 0;
  // Corners of the current corridor, refreshed every step.
  int cornerCount_ = 0;
  float corners_[3 * 32] = {};
};

}  // namespace engine
