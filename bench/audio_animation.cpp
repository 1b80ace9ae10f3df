// One frame of sound and of animation: 32 positional sound players moving around the listener
// mixed through the audio module, against raw OpenAL doing the same on the same loopback device;
// and 100 animation controllers stepping a blended clip with an event.
#include <benchmark/benchmark.h>

#include <AL/al.h>

#include <cmath>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

constexpr int kSources = 32;
constexpr int kFrames = 735;  // one 60 Hz frame at 44100 Hz

// One second of a 330 Hz sine peaking at 0.3. It holds exactly 330 whole cycles, so the end meets
// the start without a jump when the clip loops. It is mono because OpenAL positions only
// single-channel buffers.
AudioClipPtr Tone() {
  std::vector<float> s(44100);
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(6.2831853f * 330.0f * i / 44100.0f);
  return AudioClip::FromSamples("tono", s, 1, 44100);
}

// A circle of radius 3 around the y axis at 0.05 radians a frame, one turn in about 126 frames.
// Sources sit one radian apart and 0.2 higher each; the last, i = 31, is at height 6.2 and so
// about 6.89 from the origin, just inside the maximum distance of 7 that both sound benchmarks
// set.
Vec3 Orbit(int i, int frame) {
  const float a = 0.05f * frame + i;
  return {3 * std::cos(a), 0.2f * i, 3 * std::sin(a)};
}

// The baseline: the same sources placed and mixed with OpenAL calls alone.
void BM_RawOpenAlFrame(benchmark::State& state) {
  auto device = AudioDevice::OpenLoopback();
  if (!device) {
    state.SkipWithError("no loopback device");
    return;
  }
  AudioClipPtr clip = Tone();
  // One buffer feeds all 32 sources and is fetched before the loop, so the timed part holds no
  // sample upload.
  const ALuint buffer = clip->BufferFor(*device);
  std::vector<ALuint> sources(kSources);
  alGenSources(kSources, sources.data());
  for (ALuint s : sources) {
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(s, AL_LOOPING, AL_TRUE);
    // Distances, looping and gain must match the AudioSource settings in BM_AudioModuleFrame, or
    // the two times no longer compare.
    alSourcef(s, AL_REFERENCE_DISTANCE, 0);
    alSourcef(s, AL_MAX_DISTANCE, 7);
    alSourcePlay(s);
  }
  // Two floats for each sample frame, the left and right of the stereo mix.
  std::vector<float> out(2 * kFrames);
  int frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSources; ++i) {
      const Vec3 p = Orbit(i, frame);
      // OpenAL's default listener looks along negative z, so z changes sign here: a point at z = 3
      // goes in as -3, in front of that listener.
      alSource3f(sources[i], AL_POSITION, p.x, p.y, -p.z);
      alSourcef(sources[i], AL_GAIN, 0.8f);
    }
    device->Render(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    ++frame;
  }
  // The sources go while the clip and the device are still in scope; OpenAL refuses to delete a
  // buffer that is still attached to a source.
  alDeleteSources(kSources, sources.data());
}
BENCHMARK(BM_RawOpenAlFrame)->Unit(benchmark::kMicrosecond);

// The same work through the engine: players on moving objects, one engine frame each.
void BM_AudioModuleFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Engine engine;
  engine.scenes().CreateEmptyScene("Banco");
  engine.GetModule<AudioModule>();
  GameObject::Create("Oyente")->AddComponent<AudioListener>();
  AudioClipPtr clip = Tone();
  std::vector<GameObject*> objects;
  for (int i = 0; i < kSources; ++i) {
    GameObject* o = GameObject::Create("Fuente");
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->volume = 0.8f;
    s->spatialBlend = 1;
    s->minDistance = 0;
    s->maxDistance = 7;
    s->Play();
    objects.push_back(o);
  }
  int frame = 0;
  for (auto _ : state) {
    // The same path as the baseline, with z as Orbit gives it. The objects have no parent, so the
    // local position is also the world position.
    for (int i = 0; i < kSources; ++i) objects[i]->transform().SetLocalPosition(Orbit(i, frame));
    // A whole engine step is timed, so the result includes the engine's own frame work on top of
    // the mixing.
    engine.Step(1.0f / 60);
    ++frame;
  }
}
BENCHMARK(BM_AudioModuleFrame)->Unit(benchmark::kMicrosecond);

// Both clips turn the child Brazo, so a blend has two rotations to mix there, while position is
// keyed only in "a" and scale only in "b". Estado picks the state from wherever the controller is:
// 1 leads to B, 0 to A.
const char* kController = R"({
  "parameters": [{"name": "Estado", "type": "int"}],
  "clips": {
    "a": {"length": 1, "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [0.5, [1, 0, 0]], [1, [0, 0, 0]]]},
                                  {"path": "Brazo", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}],
          "events": [{"time": 0.5, "function": "Play", "arguments": ["A"]}]},
    "b": {"length": 0.7, "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]], [0.7, [2, 2, 2]]]},
                                    {"path": "Brazo", "property": "rotation", "keys": [[0, [90, 0, 0]]]}]}
  },
  "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}],
  "transitions": [{"from": "Any", "to": "B", "duration": 0.3, "conditions": [{"parameter": "Estado", "value": 1}]},
                  {"from": "Any", "to": "A", "duration": 0.3, "conditions": [{"parameter": "Estado", "value": 0}]}]
})";

// 100 controllers, switching state every half second, so a third of the frames blend.
void BM_AnimatorsFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Engine engine;
  engine.scenes().CreateEmptyScene("Banco");
  // Parsed once, outside the timing, and handed to all 100 animators.
  auto controller = AnimatorController::FromJson("banco", Json::parse(kController), "bench");
  std::vector<Animator*> animators;
  for (int i = 0; i < 100; ++i) {
    GameObject* o = GameObject::Create("Muñeco");
    // The name must equal the "path" in the controller's tracks, or the rotation tracks have no
    // child to turn.
    GameObject::Create("Brazo")->transform().SetParent(&o->transform(), false);
    auto* a = o->AddComponent<Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // Estado becomes 0 at frame 0, 1 at frame 30, 0 again at frame 60. The switch falls on all the
    // animators in the same frame, inside the timing.
    if (frame % 30 == 0)
      for (Animator* a : animators) a->SetInteger("Estado", (frame / 30) % 2);
    engine.Step(1.0f / 60);
    ++frame;
  }
}
BENCHMARK(BM_AnimatorsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
