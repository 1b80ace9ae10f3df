/*
 * Carries its object along a PathCurve: each Update adds speed times the frame time to
 * distanceTravelled, and Place turns that distance into a position and, if asked, a rotation.
 */
#include "platform/animation/PathFollower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(PathFollower);

void PathFollower::Reflect(TypeBuilder<PathFollower>& t) {
  t.Field("path", &PathFollower::path)
      .Field("speed", &PathFollower::speed)
      .Field("endOfPath", &PathFollower::endOfPath)
      .Field("distanceTravelled", &PathFollower::distanceTravelled)
      .Field("alignRotation", &PathFollower::alignRotation);
}

// Does nothing without a path. It moves no distance itself, so it can also apply a
// distanceTravelled set directly.
void PathFollower::Place() {
  PathCurve* p = path.Get();
  if (!p) return;
  if (alignRotation)
    transform().SetPositionAndRotation(p->GetPointAtDistance(distanceTravelled, endOfPath),
                                       p->GetRotationAtDistance(distanceTravelled, endOfPath));
  else
    transform().SetPosition(p->GetPointAtDistance(distanceTravelled, endOfPath));
}

void PathFollower::Update() {
  PathCurve* p = path.Get();
  if (!p) return;
  // Under Loop and Reverse this keeps growing and the path folds it; a negative speed runs
  // backwards.
  distanceTravelled += speed * Time::deltaTime();
  // Stopped at the end, the distance stays at the end, so turning round takes no extra time.
  if (endOfPath == EndOfPath::Stop) distanceTravelled = std::clamp(distanceTravelled, 0.0f, p->length());
  Place();
}

}  // namespace engine
