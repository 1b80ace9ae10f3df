// The player's body: a capsule that walks on floors, up stairs and slopes, is stopped by walls
// and solid colliders and passes through triggers, driven by the first-person input (touch
// stick, or the keyboard on a desktop), with crouching and a room-to-stand query.
#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

class btCapsuleShape;
class btCollisionObject;

namespace engine {

/// The object's origin (plus `center`) is the bottom of the capsule: the player's feet. The
/// object turns about the vertical only; FirstPersonLook tilts the camera.
class FirstPersonController : public Collider {
  VG_COMPONENT(FirstPersonController, Collider)
 public:
  static void Reflect(TypeBuilder<FirstPersonController>& t);
  FirstPersonController();
  ~FirstPersonController() override;

  float radius = 0.3f;
  /// Standing and crouching heights of the capsule, feet to top.
  float height = 1.8f;
  float crouchHeight = 1.0f;
  /// Tallest ledge climbed without stopping (stairs).
  float stepHeight = 0.35f;
  /// Steepest slope walked up, in degrees.
  float slopeLimit = 45.0f;
  /// Gap kept between the capsule and what it touches.
  float skinWidth = 0.02f;
  /// Metres per second.
  float walkSpeed = 2.5f;
  float crouchSpeed = 1.2f;
  float gravity = 9.81f;
  /// Multiply the stick's sideways and forward axes; 0 blocks that direction.
  float horizontalInputScale = 1.0f;
  float forwardInputScale = 1.0f;
  /// Read W/A/S/D, the arrow keys and C (crouch) too.
  bool keyboardInput = true;
  /// The camera object raised and lowered with crouching (empty: the first child).
  Ref<GameObject> cameraObject;
  /// Metres per second at which the camera follows a crouch or a stand.
  float cameraHeightSpeed = 4.0f;
  /// The camera's bob while walking: `headBobHeight` metres up and down twice a stride,
  /// `headBobSwayAngle` degrees of roll once a stride, `headBobFrequency` strides a second at full
  /// walking speed. Zero height and sway (the default) leave the camera still.
  float headBobFrequency = 0.0f;
  float headBobHeight = 0.0f;
  float headBobSwayAngle = 0.0f;
  float startHeadBobFrequency() const { return started_ ? startBob_[0] : headBobFrequency; }
  float startHeadBobHeight() const { return started_ ? startBob_[1] : headBobHeight; }
  float startHeadBobSwayAngle() const { return started_ ? startBob_[2] : headBobSwayAngle; }

  /// Walking and crouching speeds as they were when the controller started (until then, the
  /// speeds as they are, so a component starting first reads the scene's values).
  float startWalkSpeed() const { return started_ ? startWalkSpeed_ : walkSpeed; }
  float startCrouchSpeed() const { return started_ ? startCrouchSpeed_ : crouchSpeed; }

  bool crouching() const { return crouching_; }
  /// Crouches at once; standing waits until there is room.
  void SetCrouching(bool crouch);
  /// Whether the standing capsule fits where the controller is now.
  bool CanStand() const;
  /// Stands up at once, room or not (after being moved somewhere open).
  void CancelCrouch();
  /// Sends the movement stick back to rest and drops its current value.
  void ResetStick();

  bool isGrounded() const { return grounded_; }
  /// Displacement of the last move divided by its time.
  Vec3 velocity() const { return velocity_; }
  float currentHeight() const { return crouching_ ? crouchHeight : height; }

  /// Moves by a world displacement with collide-and-slide and stair stepping (no gravity).
  void Move(const Vec3& displacement);

  ShapeBuild BuildShape(const Vec3& scale, bool dynamicBody) const override;
  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  ShapeKey Key() const override;
  bool IsCharacter() const override { return true; }
  Vec3 ShapeOffset() const override;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Sweeper;
  Vec2 ReadInput();
  /// One frame's move: horizontal walk plus vertical fall, returns the new feet position.
  Vec3 Travel(const Vec3& feet, const Vec3& horizontal, float vertical, float dt);
  void UpdateCamera(float dt);

  std::unique_ptr<Sweeper> sweeper_;
  float startWalkSpeed_ = 0, startCrouchSpeed_ = 0;
  bool started_ = false;
  bool crouching_ = false;
  bool wantCrouch_ = false;
  bool grounded_ = false;
  float verticalSpeed_ = 0;
  Vec3 velocity_{0, 0, 0};
  uint64_t movedVersion_ = 0;
  Vec3 movedPosition_{0, 0, 0};  // where the last move left the object
  float standEyeHeight_ = -1;
  float startBob_[3] = {0, 0, 0};
  float bobPhase_ = 0;       // radians along the stride
  float bobOffset_ = 0;      // metres the camera is raised by the bob now
  float bobRoll_ = 0;        // degrees the camera is rolled by the bob now
};

}  // namespace engine
