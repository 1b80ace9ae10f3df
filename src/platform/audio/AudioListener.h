// The ears of the scene: the one enabled listener decides where positional sounds are heard from.
#pragma once

#include "platform/core/Component.h"

namespace engine {

/// The most recently enabled listener that is still enabled is the active one; with none,
/// nothing is heard. The overall volume and pause apply to every sound.
class AudioListener : public Component {
  VG_COMPONENT(AudioListener, Component)
 public:
  static void Reflect(TypeBuilder<AudioListener>& t);

  static float volume();
  static void SetVolume(float v);
  static bool pause();
  static void SetPause(bool paused);

  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
