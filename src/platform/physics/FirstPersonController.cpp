/*
 * Moves a capsule-shaped player by sweeping it through the physics world instead of pushing it
 * with forces. Update turns input into a horizontal step, adds gravity to a kept fall speed and
 * hands both to Travel, which returns the new feet position; the camera's height and bob follow
 * from the result. Travel works on feet positions, the object's origin plus the rotated `center`,
 * and its callers convert back before writing the transform. grounded_ and verticalSpeed_ carry
 * over between calls and decide how the next one steps, snaps and falls. Crouching is kept as a
 * wish and a state, so a stand refused for lack of room is tried again later.
 */
#include "platform/physics/FirstPersonController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

using bt::ToBt;

VG_REGISTER_COMPONENT(FirstPersonController);

void FirstPersonController::Reflect(TypeBuilder<FirstPersonController>& t) {
  t.Field("radius", &FirstPersonController::radius)
      .Field("height", &FirstPersonController::height)
      .Field("crouchHeight", &FirstPersonController::crouchHeight)
      .Field("stepHeight", &FirstPersonController::stepHeight)
      .Field("slopeLimit", &FirstPersonController::slopeLimit)
      .Field("skinWidth", &FirstPersonController::skinWidth)
      .Field("walkSpeed", &FirstPersonController::walkSpeed)
      .Field("crouchSpeed", &FirstPersonController::crouchSpeed)
      .Field("gravity", &FirstPersonController::gravity)
      .Field("horizontalInputScale", &FirstPersonController::horizontalInputScale)
      .Field("forwardInputScale", &FirstPersonController::forwardInputScale)
      .Field("keyboardInput", &FirstPersonController::keyboardInput)
      .Field("cameraObject", &FirstPersonController::cameraObject)
      .Field("cameraHeightSpeed", &FirstPersonController::cameraHeightSpeed)
      .Field("headBobFrequency", &FirstPersonController::headBobFrequency)
      .Field("headBobHeight", &FirstPersonController::headBobHeight)
      .Field("headBobSwayAngle", &FirstPersonController::headBobSwayAngle)
      .Operation("CanStand", &FirstPersonController::CanStand)
      .Operation("CancelCrouch", &FirstPersonController::CancelCrouch)
      .Operation("SetCrouching", &FirstPersonController::SetCrouching)
      .Operation("ResetStick", &FirstPersonController::ResetStick)
      .Operation("Crouching", &FirstPersonController::crouching)
      .Operation("IsGrounded", &FirstPersonController::isGrounded)
      .Operation("StartWalkSpeed", &FirstPersonController::startWalkSpeed)
      .Operation("StartCrouchSpeed", &FirstPersonController::startCrouchSpeed);
}

/// Capsules for the controller's own sweeps and overlap tests, rebuilt when the sizes change.
struct FirstPersonController::Sweeper {
  struct Capsule {
    std::unique_ptr<btCapsuleShape> shape;
    float r = -1, h = -1;
    // The reference is good until the next call with other sizes, which destroys the old shape.
    const btCapsuleShape& Get(float radius, float height) {
      if (radius != r || height != h || !shape) {
        r = radius;
        h = height;
        // Bullet wants the length between the cap centres, not the full height: radius 0.3 and
        // height 1.8 give 1.2. A height under two radii gives 0, a sphere.
        shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
      }
      return *shape;
    }
  };
  Capsule current, probeShape;
  btCollisionObject probe;
  btSphereShape dot{0.01f};
};

namespace {
btTransform At(const Vec3& p) { return btTransform(btQuaternion::getIdentity(), ToBt(p)); }
}  // namespace

FirstPersonController::FirstPersonController() : sweeper_(std::make_unique<Sweeper>()) {}
// Defined here because the unique_ptr can only destroy Sweeper where its type is complete.
FirstPersonController::~FirstPersonController() = default;

// The scale argument is ignored, so the sizes are in world units whatever the object's scale.
ShapeBuild FirstPersonController::BuildShape(const Vec3&, bool) const {
  ShapeBuild b;
  float r = std::max(0.01f, radius);
  b.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, currentHeight() - 2 * r));
  return b;
}

void FirstPersonController::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  CapsuleCollider::AppendCapsule(ShapeOffset(), radius, currentHeight(), 1, vertices, indices);
}

// Taking currentHeight() makes a crouch or a stand change the key, as it changes the shape.
Collider::ShapeKey FirstPersonController::Key() const {
  return {center->x, center->y, center->z, radius, currentHeight(), 0, 0, 0};
}

// The capsule is centred on its own origin, so it is raised by half its height: 0.9 for 1.8. A
// crouch therefore shortens it from the top and the feet stay put.
Vec3 FirstPersonController::ShapeOffset() const { return center.get() + Vec3(0, currentHeight() * 0.5f, 0); }

void FirstPersonController::Start() {
  // The negated comparisons also catch NaN. Radius is mended first, then height, so that the
  // clamp's lower bound never exceeds its upper one: radius 0.3, crouchHeight 0.5 and height 1.8
  // end with crouchHeight 0.6.
  if (!(crouchHeight >= 2 * radius) || crouchHeight > height || !(radius > 0)) {
    Log::Error("FirstPersonController on '" + gameObject()->Path() + "': fields 'radius' " + std::to_string(radius) +
               ", 'crouchHeight' " + std::to_string(crouchHeight) + " and 'height' " + std::to_string(height) +
               " do not fit (0 < 2 x radius <= crouchHeight <= height); using the nearest values that do");
    radius = radius > 0 ? radius : 0.3f;
    height = std::max(height, 2 * radius);
    crouchHeight = std::clamp(crouchHeight, 2 * radius, height);
  }
  startWalkSpeed_ = walkSpeed;
  startCrouchSpeed_ = crouchSpeed;
  startBob_[0] = headBobFrequency;
  startBob_[1] = headBobHeight;
  startBob_[2] = headBobSwayAngle;
  started_ = true;
  // With neither a camera object nor a child this stays at -1, which UpdateCamera and CancelCrouch
  // take to mean there is no camera to move.
  if (GameObject* cam = cameraObject.Get()) standEyeHeight_ = cam->transform().localPosition().y;
  else if (transform().childCount() > 0) standEyeHeight_ = transform().GetChild(0)->localPosition().y;
}

void FirstPersonController::OnEnable() {
  Collider::OnEnable();
  verticalSpeed_ = 0;
  movedVersion_ = 0;
}

void FirstPersonController::SetCrouching(bool crouch) {
  // The wish is stored even when standing is refused; Update reads it and stands the player up
  // once CanStand allows it.
  wantCrouch_ = crouch;
  if (crouch) crouching_ = true;
  else if (crouching_ && CanStand()) crouching_ = false;
}

// Sweeps the crouched capsule upwards by the height it would gain; the space it passes through is
// what the standing capsule would fill. With heights 1.8 and 1.0 and a skin of 0.02, the centre
// starts 0.5 above the feet and rises 0.82. Without a world or an object there is nothing to hit,
// so the answer is yes.
bool FirstPersonController::CanStand() const {
  if (!crouching_) return true;
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world || !gameObject()) return true;
  float r = std::max(0.01f, radius);
  float rise = height - crouchHeight;
  if (rise <= 0) return true;
  Vec3 feet = transform().position() + transform().rotation() * center.get();
  Vec3 from = feet + Vec3(0, crouchHeight * 0.5f, 0);
  const btCapsuleShape& shape = sweeper_->probeShape.Get(r, crouchHeight);
  auto hit = world->SweepCharacter(shape, At(from), At(from + Vec3(0, rise + skinWidth, 0)), bulletObject(),
                                   gameObject()->layer());
  return !hit.hit;
}

// Skips the room test, and sets the camera to standing height in one go instead of at
// cameraHeightSpeed.
void FirstPersonController::CancelCrouch() {
  wantCrouch_ = false;
  crouching_ = false;
  if (standEyeHeight_ >= 0) {
    GameObject* cam = cameraObject.Get();
    Transform* ct = cam ? &cam->transform() : (transform().childCount() > 0 ? transform().GetChild(0) : nullptr);
    if (ct) {
      Vec3 p = ct->localPosition();
      p.y = standEyeHeight_;
      ct->SetLocalPosition(p);
    }
  }
}

void FirstPersonController::ResetStick() {
  FirstPersonInput& in = Input::firstPerson();
  in.move = {0, 0};
  in.resetStick = true;
}

Vec2 FirstPersonController::ReadInput() {
  FirstPersonInput& in = Input::firstPerson();
  Vec2 move = in.move;
  bool toggle = in.crouchToggle;
  // Cleared once read, so one press toggles once.
  in.crouchToggle = false;
  if (keyboardInput) {
    if (Input::GetKey("w") || Input::GetKey("up")) move.y += 1;
    if (Input::GetKey("s") || Input::GetKey("down")) move.y -= 1;
    if (Input::GetKey("d") || Input::GetKey("right")) move.x += 1;
    if (Input::GetKey("a") || Input::GetKey("left")) move.x -= 1;
    if (Input::GetKeyDown("c")) toggle = true;
  }
  // Flips the wish, not the state: a second press while waiting under a low ceiling calls off the
  // stand.
  if (toggle) SetCrouching(!wantCrouch_);
  float len = glm::length(move);
  // Shortens only what is longer than 1, so a half-pushed stick keeps its half speed while W and D
  // together give (0.71, 0.71). The scales come afterwards, so blocking one axis does not speed up
  // the other.
  if (len > 1) move /= len;
  move.x *= horizontalInputScale;
  move.y *= forwardInputScale;
  return move;
}

void FirstPersonController::Move(const Vec3& displacement) {
  Vec3 horizontal(displacement.x, 0, displacement.z);
  Vec3 start = transform().position() + transform().rotation() * center.get();
  float dt = Time::deltaTime() > 0 ? Time::deltaTime() : 1.0f;
  Vec3 end = Travel(start, horizontal, displacement.y, dt);
  transform().SetPosition(end - transform().rotation() * center.get());
  // Recorded so that Update does not take this move for a placement from outside and drop the fall
  // speed.
  movedVersion_ = transform().version();
  movedPosition_ = transform().position();
}

Vec3 FirstPersonController::Travel(const Vec3& startFeet, const Vec3& horizontal, float vertical, float) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return startFeet + horizontal + Vec3(0, vertical, 0);
  const float r = std::max(0.01f, radius);
  const float h = std::max(currentHeight(), 2 * r);
  const float skin = std::max(0.001f, skinWidth);
  // A surface is walkable when its normal's y is at least this: 45 degrees gives 0.707, and a flat
  // floor has 1. The limit of 89 keeps the value above zero, so a vertical wall never counts as
  // ground.
  const float cosSlope = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f)));
  const int layer = gameObject()->layer();
  const btCollisionObject* self = bulletObject();
  const btCapsuleShape& capsule = sweeper_->current.Get(r, h);
  const Vec3 up(0, 1, 0);
  auto centre = [&](const Vec3& feet) { return feet + Vec3(0, h * 0.5f, 0); };
  auto sweep = [&](const Vec3& fromFeet, const Vec3& toFeet) {
    return world->SweepCharacter(capsule, At(centre(fromFeet)), At(centre(toFeet)), self, layer);
  };

  // Out of anything that closed in on us (a door, a crouch ending under a slope).
  Vec3 feet = startFeet;
  // The probe holds a plain pointer to the cached capsule, which a change of size replaces, so it
  // has to be set again on every call.
  sweeper_->probe.setCollisionShape(const_cast<btCapsuleShape*>(&capsule));
  // Each push goes 5% further than needed so the next round finds the capsule clear. After four
  // rounds the position is used as it is, which bounds the work when the player is squeezed from
  // two sides.
  for (int i = 0; i < 4; ++i) {
    sweeper_->probe.setWorldTransform(At(centre(feet)));
    Vec3 push = world->CharacterPenetration(sweeper_->probe, self, layer);
    if (glm::length(push) < 1e-4f) break;
    feet += push * 1.05f;
  }

  // Goes as far as the sweep allows, then turns what is left of the motion along the surface, up
  // to four times. Moving 1 m straight at a wall hit at fraction 0.5 with a skin of 0.02 covers
  // 0.48; the other 0.52 points into the wall and is removed.
  auto slide = [&](Vec3 from, Vec3 motion) {
    for (int i = 0; i < 4; ++i) {
      float len = glm::length(motion);
      if (len < 1e-6f) break;
      auto hit = sweep(from, from + motion);
      if (!hit.hit) {
        from += motion;
        break;
      }
      // The hit fraction is a share of the motion, so the skin is divided by the length to match.
      // The clamp stops a capsule already inside the skin from being moved backwards.
      float f = std::clamp(hit.fraction - skin / len, 0.0f, 1.0f);
      from += motion * f;
      Vec3 n = hit.normal;
      if (n.y < cosSlope) {
        // A wall or a slope too steep to walk: slide along it without climbing.
        n.y = 0;
        float nl = glm::length(n);
        // A normal with no sideways part, as from a flat ceiling, gives no direction to slide in,
        // so the motion ends here.
        if (nl < 1e-4f) break;
        n /= nl;
      }
      Vec3 rest = motion * (1 - f);
      motion = rest - n * glm::dot(rest, n);
    }
    return from;
  };

  // Whether the surface under a landing point may be stood on; a capsule resting on a stair's
  // edge sees a slanted normal, so look at the face just beyond the edge.
  auto standable = [&](const PhysicsWorld::SweepResult& hit, const Vec3& feetAt) {
    if (hit.normal.y >= cosSlope) return true;
    if (hit.normal.y <= 0) return false;
    // Points from the capsule's axis to the contact, which on a stair is towards the tread. The
    // small sphere is dropped 2 cm beyond the edge, from 5 cm above it to 10 cm below.
    Vec3 away = hit.point - feetAt;
    away.y = 0;
    float al = glm::length(away);
    Vec3 probeAt = hit.point + (al > 1e-5f ? away / al * 0.02f : Vec3(0));
    auto face = world->SweepCharacter(sweeper_->dot, At(probeAt + up * 0.05f), At(probeAt - up * 0.1f), self, layer);
    return face.hit && face.normal.y >= cosSlope;
  };

  struct Landing {
    bool hit = false;
    bool walkable = false;
    Vec3 feet;
    Vec3 normal{0, 1, 0};
    float contactY = 0;  // height of what the capsule came down on
  };
  // Lowers the capsule by up to `down` and stops a skin's width above what it meets. With no hit,
  // feet is the full drop.
  auto land = [&](const Vec3& from, float down) {
    Landing l;
    l.feet = from - up * down;
    if (down <= 0) return l;
    auto hit = sweep(from, from - up * down);
    if (!hit.hit) return l;
    l.hit = true;
    l.contactY = hit.point.y;
    l.normal = hit.normal;
    l.feet = from - up * std::max(0.0f, down * hit.fraction - skin);
    l.walkable = standable(hit, l.feet);
    return l;
  };

  bool moving = glm::length(horizontal) > 1e-6f;
  float fall = std::max(0.0f, -vertical);
  // On the ground, the search for floor reaches one step further down, so walking down stairs or a
  // slope keeps contact. In the air only the fall counts.
  float snap = grounded_ ? stepHeight : 0.0f;
  float lift = 0;
  // A step is climbed by raising the capsule first, moving it, then lowering it again. Under a low
  // ceiling it is raised only as far as there is room.
  if (grounded_ && moving && stepHeight > 0) {
    auto hit = sweep(feet, feet + up * stepHeight);
    lift = hit.hit ? std::max(0.0f, stepHeight * hit.fraction - skin) : stepHeight;
  }
  Vec3 moved = slide(feet + up * lift, horizontal);
  if (lift > 0) {
    // The lifted capsule may meet what the standing one passes under (a lintel, a low slab):
    // then the plain move at floor height gets further and is the one taken.
    auto progress = [&](const Vec3& p) { return glm::dot(Vec3(p.x - feet.x, 0, p.z - feet.z), horizontal); };
    // The progress an unhindered move would score, since progress is the dot product with the
    // wanted motion itself; less than 99.9% of it counts as blocked.
    const float wanted = glm::dot(horizontal, horizontal);
    if (progress(moved) < wanted * 0.999f) {
      Vec3 plain = slide(feet, horizontal);
      if (progress(plain) > progress(moved) + 1e-6f) {
        moved = plain;
        lift = 0;
      }
    }
  }
  // Takes back the lift, then looks for floor within the snap and the fall. With a step of 0.35
  // and a fall of 0.004, a lifted capsule searches 0.704 downwards.
  Landing l = land(moved, lift + snap + fall);
  const bool tooHigh = l.hit && l.contactY > feet.y + stepHeight + 0.01f;
  if (lift > 0 && l.hit && (!l.walkable || tooHigh) && l.feet.y > feet.y + 1e-3f) {
    // The step-up carried us onto something too steep, or onto the edge of a ledge taller than
    // a step: walk at the old height instead.
    moved = slide(feet, horizontal);
    l = land(moved, snap + fall);
  }
  if (vertical > 0) {
    // Rising (pushed up): a plain slide upwards.
    moved = slide(l.hit ? l.feet : moved, up * vertical);
    // Cleared so that the next call neither lifts the capsule nor snaps it back to the floor it is
    // leaving.
    grounded_ = false;
    return moved;
  }
  if (l.hit && !l.walkable && !grounded_) {
    // Ground steeper than the slope limit holds nothing up: the fall goes on along it, the part
    // of it that runs into the surface taken away, until the capsule reaches ground it can stand
    // on. The fall speed is kept, so the slide speeds up under gravity.
    const Vec3 down = -up * std::max(fall, 1e-4f);
    // On a 60 degree slope with normal (0.866, 0.5, 0), a fall of 1 becomes (0.433, -0.75, 0),
    // which runs along the surface.
    const Vec3 along = down - l.normal * glm::dot(down, l.normal);
    grounded_ = false;
    return slide(l.feet, along);
  }
  if (l.hit) {
    // A grounded player who lands on something too steep stops here with grounded_ false; the
    // slide above takes over on the next call.
    grounded_ = l.walkable;
    verticalSpeed_ = 0;
    return l.feet;
  }
  grounded_ = false;
  // No floor within reach: the snap distance is left out, so stepping off a ledge begins an
  // ordinary fall instead of a drop by a whole step.
  return moved - up * (lift + fall);
}

void FirstPersonController::UpdateCamera(float dt) {
  if (standEyeHeight_ < 0) return;
  GameObject* cam = cameraObject.Get();
  Transform* ct = cam ? &cam->transform() : (transform().childCount() > 0 ? transform().GetChild(0) : nullptr);
  if (!ct) return;
  // The eye goes down by as much as the capsule shrinks: 1.6 becomes 0.8 with heights 1.8 and 1.0.
  float target = crouching_ ? standEyeHeight_ - (height - crouchHeight) : standEyeHeight_;
  // The bob: the stride advances with the walking pace; standing still it settles back to rest.
  const float pace = std::clamp(glm::length(Vec2(velocity_.x, velocity_.z)) / std::max(startWalkSpeed(), 1e-3f), 0.0f, 1.0f);
  const bool bobbing = headBobHeight != 0 || headBobSwayAngle != 0;
  float offset = 0, roll = 0;
  if (bobbing && pace > 0.05f && grounded_) {
    // Wrapping at a full turn keeps the phase small without a jump, as both sines below repeat
    // there. The doubled phase gives two rises per stride, the single one a sway to each side.
    bobPhase_ = std::fmod(bobPhase_ + glm::two_pi<float>() * std::max(0.0f, headBobFrequency) * pace * dt, glm::two_pi<float>());
    offset = headBobHeight * pace * std::sin(2 * bobPhase_);
    roll = headBobSwayAngle * pace * std::sin(bobPhase_);
  } else if (bobOffset_ != 0 || bobRoll_ != 0) {
    // At a dt of 0.02 this removes 16% of the remaining bob each frame; the limit of 1 stops a
    // long frame from overshooting. Tiny remainders become 0 so that the settling ends.
    const float settle = std::clamp(8.0f * dt, 0.0f, 1.0f);
    offset = std::abs(bobOffset_) < 1e-4f ? 0 : bobOffset_ * (1 - settle);
    roll = std::abs(bobRoll_) < 1e-3f ? 0 : bobRoll_ * (1 - settle);
    if (offset == 0 && roll == 0) bobPhase_ = 0;
  }
  Vec3 p = ct->localPosition();
  // Last frame's bob is taken out first, so the height moves towards its target without the bob
  // building up in it.
  const float base = p.y - bobOffset_;
  if (base == target && offset == bobOffset_ && roll == bobRoll_) return;
  p.y = math::MoveTowards(base, target, std::max(0.0f, cameraHeightSpeed) * dt) + offset;
  ct->SetLocalPosition(p);
  if (roll != bobRoll_) {
    Vec3 e = ct->localEulerAngles();
    // Adds only the change in roll, which leaves a tilt given to the camera by other code in
    // place.
    e.z += roll - bobRoll_;
    ct->SetLocalEulerAngles(e);
  }
  bobOffset_ = offset;
  bobRoll_ = roll;
}

void FirstPersonController::Update() {
  float dt = Time::deltaTime();
  if (dt <= 0 || !gameObject()) return;
  if (!started_) Start();
  Transform& t = transform();
  // Placed from outside: start afresh. A turn (the look turning the body) places nothing.
  if (t.version() != movedVersion_ && t.position() != movedPosition_) verticalSpeed_ = 0;
  Vec2 input = ReadInput();
  // Tried every frame while a stand is owed, and before the speed is chosen, so the first standing
  // frame already walks at full speed.
  if (!wantCrouch_ && crouching_ && CanStand()) crouching_ = false;
  float speed = crouching_ ? crouchSpeed : walkSpeed;
  Vec3 forward = t.forward();
  forward.y = 0;
  float fl = glm::length(forward);
  // Looking straight up or down leaves no horizontal direction, so world z stands in and the
  // division by zero is avoided.
  forward = fl > 1e-5f ? forward / fl : Vec3(0, 0, 1);
  Vec3 right(forward.z, 0, -forward.x);
  Vec3 horizontal = (right * input.x + forward * input.y) * speed * dt;
  // Gravity acts on the ground too; the small fall it gives is ended by the landing in Travel,
  // which sets the speed back to 0. The fall speed is capped at 50 m/s.
  verticalSpeed_ = std::max(verticalSpeed_ - gravity * dt, -50.0f);
  Vec3 start = t.position() + t.rotation() * center.get();
  Vec3 end = Travel(start, horizontal, verticalSpeed_ * dt, dt);
  // Measured from the distance really covered, so walking against a wall gives almost no pace and
  // no bob. UpdateCamera reads it and must run after this.
  velocity_ = (end - start) / dt;
  t.SetPosition(end - t.rotation() * center.get());
  movedVersion_ = t.version();
  movedPosition_ = t.position();
  UpdateCamera(dt);
}

}  // namespace engine
