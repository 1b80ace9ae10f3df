// A keyframe clip: tracks that move the local position, rotation and scale of an object and its
// named children, or any registered component field ("Camera.fieldOfView"), plus timed events.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace engine {

/// Up to four numbers: a float, a vector, Euler degrees or a colour.
using AnimValue = std::array<float, 4>;

class AnimationClip {
 public:
  enum class Property { Position, Rotation, Scale, Active, Field };
  enum class Interpolation { Linear, Step, Smooth };

  struct Track {
    std::string path;      ///< child path from the animated object, "" for the object itself
    Property property = Property::Position;
    std::string component; ///< for fields: the registered class name
    std::string field;     ///< for fields: the field, then members of records ("material.color")
    Interpolation interpolation = Interpolation::Linear;
    int dimensions = 3;
    std::vector<float> times;
    std::vector<AnimValue> values;
    /// The key a track is blended and remembered by: path and property.
    std::string Key() const;
    AnimValue Sample(float time) const;
  };

  struct Event {
    float time = 0;
    std::string function;  ///< an operation of a component on the animated object
    std::vector<Json> arguments;
  };

  /// {"length", "loop", "tracks": [{"path", "property", "interpolation", "keys": [[t, v]...]}],
  /// "events": [{"time", "function", "arguments"}]}. Faults are logged with `source` and the
  /// clip keeps what could be read.
  static std::shared_ptr<AnimationClip> FromJson(const std::string& name, const Json& j, const std::string& source);
  /// A clip file assets/animations/clips/NAME.json; null (logged) when missing or unreadable.
  static std::shared_ptr<AnimationClip> Load(const std::string& name);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  const std::vector<Track>& tracks() const { return tracks_; }
  const std::vector<Event>& events() const { return events_; }

  // Built in code (tests, tools).
  void SetLength(float seconds) { length_ = seconds; }
  void AddTrack(Track track);
  void AddEvent(Event event);

 private:
  std::string name_;
  float length_ = 0;
  bool lengthGiven_ = false;
  bool loop_ = true;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
