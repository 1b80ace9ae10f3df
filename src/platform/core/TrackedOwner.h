// What a Tracked field tells when it is written.
#pragma once

namespace engine {

/// A component whose engine service mirrors some of its fields implements this to hear of a
/// write at once, instead of the service comparing the fields of every component at every step.
class TrackedOwner {
 public:
  /// One of its tracked fields was written (possibly with the value it had).
  virtual void OnTrackedWrite() = 0;

 protected:
  ~TrackedOwner() = default;
};

}  // namespace engine
