// Template for a port: every function a new platform's backends provide, with what each must
// do. Copy the parts you need into src/platform/<seam>/, rename the classes and fill them in.
// This file is not built.

#include "platform/audio/AudioDevice.h"

namespace engine {

// ---------------------------------------------------------------- audio
class MyPlatformAudioDevice : public AudioDevice {
 public:
  // Kind::Output for a real device; pass its mixing rate and a name for the log.
  MyPlatformAudioDevice() : AudioDevice(Kind::Output, 48000, "my platform") {}

  // A buffer holding clip.data() (interleaved 16-bit, clip.channels(), clip.frequency());
  // 0 and one logged line when refused.
  unsigned CreateBuffer(const AudioClip& clip) override;
  // Frees it, or keeps it until the device closes while a voice still holds it.
  void DeleteBuffer(unsigned buffer) override;

  // A new voice, 0 when none is left. Every call below does nothing on 0 or on a voice it
  // did not make.
  unsigned CreateVoice() override;
  void DestroyVoice(unsigned voice) override;
  void SetVoiceBuffer(unsigned voice, unsigned buffer) override;
  // Linear gain 0..1 (volume, mute and mixer groups already applied).
  void SetVoiceGain(unsigned voice, float gain) override;
  // Pitch 0.01..8, looping; positional voices are placed in the world, the others play as
  // they are; with fallOff the gain falls linearly from minDistance to 0 at maxDistance.
  void SetVoiceShape(unsigned voice, const VoiceShape& shape) override;
  // Engine axes: +X right, +Y up, +Z forward.
  void SetVoicePosition(unsigned voice, const Vec3& position) override;
  void PlayVoice(unsigned voice) override;    // from the start
  void PauseVoice(unsigned voice) override;   // holds where it is
  void ResumeVoice(unsigned voice) override;  // goes on after a pause only
  void StopVoice(unsigned voice) override;
  bool IsVoicePlaying(unsigned voice) const override;
  float VoiceOffset(unsigned voice) const override;  // seconds into its buffer
  void SetVoiceOffset(unsigned voice, float seconds) override;

  void SetListenerGain(float gain) override;
  void PlaceListener(const Vec3& position, const Vec3& forward, const Vec3& up) override;

  // Only a device that mixes into memory: fill `frames` stereo float frames.
  void Render(float* out, int frames) override;
};

// ---------------------------------------------------------------- window and input
// The Window module (src/platform/render/Window.h) is the one to port: Open(options) makes the
// surface and an OpenGL ES 3.0 context, MakeCurrent(), SwapBuffers(), width()/height(),
// SetSize(), SetFullscreen(), PaceFrame(); OnFrameBegin() pumps the platform's events:
//   - keys to Input::SetKey(lower-case name, down);
//   - fingers and mouse to the interface as decoded pointer events (id, pixels, y down);
//   - focus lost, background, foreground to paused(); a close request to closeRequested().
// When the context is lost, call Gpu::ReleaseAll().

}  // namespace engine
