// What the shotgun needs of the doll's knock-down: to knock it down. The doll's ragdoll
// implements it, so the shotgun never depends on the ragdoll's class.
#pragma once

class IN_IRagdoll {
 public:
  virtual ~IN_IRagdoll() = default;
  /// The body goes limp under physics; a second call while it is down does nothing.
  virtual void Activar_Ragdoll() = 0;
};
