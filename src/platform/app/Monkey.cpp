/*
 * Plays the game with random taps, drags and key presses, and watches the log for error lines. The
 * caller alternates BeforeFrame, an engine step and AfterFrame until Done. BeforeFrame may change
 * the scene, moves on the fingers and keys that are down and sometimes starts something new;
 * AfterFrame counts the frame and records scene changes. A log sink installed for the monkey's
 * lifetime sorts errors into faults, which end the run, and known ones, which are only tallied.
 */
#include "platform/app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LookPad.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/UiModule.h"

namespace engine {
namespace {

// The keys a keyboard player has: the letters, the arrows and the few named keys games read.
const std::vector<std::string>& Keys() {
  // Built once, in a fixed order, so the same random number picks the same key each time.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (char c = 'a'; c <= 'z'; ++c) k.emplace_back(1, c);
    for (const char* named : {"up", "down", "left", "right", "space", "escape", "return", "left shift", "tab"})
      k.emplace_back(named);
    return k;
  }();
  return keys;
}

// Fingers of their own, clear of the mouse (0), a touch screen's first fingers, the scripts'
// fingers and the interface's tap finger.
constexpr int kFirstFinger = 100;
// Fingers run from 100 to 899 and then start over. At most one thing starts in a frame and a
// gesture lasts under 180 frames, so a number is long released before it comes round again.
constexpr int kFingerCount = 800;

}  // namespace

// The length is rounded to whole frames and is at least one: 0.001 s would round to 0 and becomes
// 1.
Monkey::Monkey(Engine& engine, double seconds, std::string homeScene, std::vector<std::string> knownFaults)
    : engine_(engine),
      totalFrames_(std::max(1L, std::lround(seconds * kFramesPerSecond))),
      home_(std::move(homeScene)),
      scenes_(engine.scenes().sceneList()),
      known_(std::move(knownFaults)) {
  // The sink captures `this`, so it must be removed before the monkey is gone; the destructor does
  // that. A known error is counted each time it appears, but its line is kept only once.
  logSink_ = Log::AddSink([this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    const bool known = std::any_of(known_.begin(), known_.end(),
                                   [&](const std::string& k) { return line.find(k) != std::string_view::npos; });
    if (!known) {
      figures_.faults.emplace_back(line);
      return;
    }
    ++figures_.knownLines;
    auto& seen = figures_.knownSeen;
    if (std::find(seen.begin(), seen.end(), line) == seen.end()) seen.emplace_back(line);
  });
}

// Returns nothing only when the file cannot be opened; a file with no usable lines gives an empty
// list.
std::optional<std::vector<std::string>> Monkey::ReadKnownFaults(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the known faults in " + path;
    return std::nullopt;
  }
  std::vector<std::string> known;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Blank lines must be dropped: an empty text is found in every line, so it would turn all
    // errors into known ones. A line starting with # is a comment.
    if (!line.empty() && line[0] != '#') known.push_back(line);
  }
  return known;
}

Monkey::~Monkey() { Log::RemoveSink(logSink_); }

// The sink can add a fault in the middle of a step; that frame is still finished and counted
// before the caller asks here.
bool Monkey::Done() const { return figures_.frames >= totalFrames_ || !figures_.faults.empty(); }

Vec2 Monkey::RandomPoint() const {
  const Vec2 screen = engine_.GetModule<UiModule>().screenSize();
  return {Random::Range(0.0f, screen.x), Random::Range(0.0f, screen.y)};
}

int Monkey::NextFinger() {
  const int finger = kFirstFinger + nextFinger_;
  nextFinger_ = (nextFinger_ + 1) % kFingerCount;
  return finger;
}

// Scenes come first, since a change lets go of everything held. New input starts last, so it is
// not aged in the frame it begins in.
void Monkey::BeforeFrame() {
  ScheduleScenes();
  AdvanceGestures();
  for (auto it = keys_.begin(); it != keys_.end();) {
    // A key pressed with 1 frame left is released here at the start of the next frame, so it is
    // down for one step.
    if (--it->framesLeft > 0) {
      ++it;
      continue;
    }
    Input::QueueKey(it->name, false);
    it = keys_.erase(it);
  }
  // About eight starts a second: busier than a player, slow enough for each to land.
  if (Random::Range(0, 8) == 0) StartSomething();
}

// Out of 100 rolls, about 25 are taps anywhere, 25 taps on widgets, 10 drags, 12 stick pushes, 12
// look drags and 16 keys.
void Monkey::StartSomething() {
  const int roll = Random::Range(0, 100);
  if (roll < 25) Tap(RandomPoint());
  else if (roll < 50) TapButton();
  else if (roll < 60) StartGesture(Kind::Drag);
  else if (roll < 72) StartGesture(Kind::Stick);
  else if (roll < 84) StartGesture(Kind::Look);
  else PressKey();
}

void Monkey::Tap(const Vec2& at) {
  UiModule& ui = engine_.GetModule<UiModule>();
  const int finger = NextFinger();
  ui.FingerDown(finger, at);
  ui.FingerUp(finger, at);
  ++figures_.taps;
}

// Taps the centre of a random widget among those that take touches. The layout is brought up to
// date first, because the centres are read from the nodes' screen rectangles.
void Monkey::TapButton() {
  UiModule& ui = engine_.GetModule<UiModule>();
  ui.UpdateLayout();
  std::vector<Vec2> centres;
  for (const UiNode& node : ui.nodes()) {
    if (!node.blocksRaycasts) continue;
    const bool takesTouches = std::any_of(node.graphics.begin(), node.graphics.end(),
                                          [](const Graphic* g) { return g->enabled() && g->raycastTarget; });
    if (takesTouches) centres.push_back(node.screenRect.center());
  }
  // With no such widget the tap lands anywhere and is not counted as a widget tap.
  if (centres.empty()) return Tap(RandomPoint());
  Tap(centres[Random::Range(0, static_cast<int>(centres.size()))]);
  // Tap has already counted this one, so the widget taps are a part of the taps and not an
  // addition to them.
  ++figures_.buttonTaps;
}

// At most one gesture of each kind runs at a time; when one is under way the call does nothing.
void Monkey::StartGesture(Kind kind) {
  UiModule& ui = engine_.GetModule<UiModule>();
  if (std::any_of(gestures_.begin(), gestures_.end(), [&](const Gesture& g) { return g.kind == kind; })) return;
  Gesture g;
  g.kind = kind;
  g.finger = NextFinger();
  g.at = RandomPoint();
  if (kind != Kind::Drag) {
    // On the control when the scene shows one; a drag anywhere otherwise.
    ui.UpdateLayout();
    for (const UiNode& node : ui.nodes()) {
      const bool match = kind == Kind::Stick ? node.object->GetComponent<MovementStick>() != nullptr
                                             : node.object->GetComponent<LookPad>() != nullptr;
      if (match && node.object->activeInHierarchy()) {
        // The first active control found is used, and its centre replaces the random point.
        g.at = node.screenRect.center();
        break;
      }
    }
  }
  const float speed = kind == Kind::Stick ? 6.0f : 12.0f;
  const float angle = Random::Range(0.0f, 6.2831853f);
  // The velocity is in screen units per frame: 3 to 6 for the stick, 6 to 12 for the other kinds,
  // in any direction.
  g.velocity = Vec2(std::cos(angle), std::sin(angle)) * Random::Range(0.5f, 1.0f) * speed;
  g.framesLeft = Random::Range(6, kind == Kind::Stick ? 180 : 60);
  ui.FingerDown(g.finger, g.at);
  gestures_.push_back(g);
  if (kind == Kind::Drag) ++figures_.drags;
  else if (kind == Kind::Stick) ++figures_.stickPushes;
  else ++figures_.lookDrags;
}

void Monkey::AdvanceGestures() {
  UiModule& ui = engine_.GetModule<UiModule>();
  for (auto it = gestures_.begin(); it != gestures_.end();) {
    // The last frame lifts the finger where it is without moving it, so a gesture given 6 frames
    // makes 5 moves.
    if (--it->framesLeft <= 0) {
      ui.FingerUp(it->finger, it->at);
      it = gestures_.erase(it);
      continue;
    }
    // Now and then the finger changes its mind, as a thumb on a stick does.
    if (Random::Range(0, 20) == 0) it->velocity = Vec2(-it->velocity.y, it->velocity.x);
    // The point is not kept within the screen, so a finger can run past its edge.
    it->at += it->velocity;
    ui.FingerMove(it->finger, it->at);
    ++it;
  }
}

// A key already down is left alone, so each press is matched by one release.
void Monkey::PressKey() {
  const std::string& key = Keys()[Random::Range(0, static_cast<int>(Keys().size()))];
  if (std::any_of(keys_.begin(), keys_.end(), [&](const HeldKey& k) { return k.name == key; })) return;
  Input::QueueKey(key, true);
  keys_.push_back({key, Random::Range(1, 90)});
  ++figures_.keys;
}

// Called before a scene is loaded, so no finger or key stays down across the change.
void Monkey::ReleaseEverything() {
  UiModule& ui = engine_.GetModule<UiModule>();
  for (const Gesture& g : gestures_) ui.FingerUp(g.finger, g.at);
  gestures_.clear();
  for (const HeldKey& k : keys_) Input::QueueKey(k.name, false);
  keys_.clear();
}

// With a home scene, the monkey goes back there after being away too long. Without one, the run is
// split evenly over the scene list.
void Monkey::ScheduleScenes() {
  SceneManager& scenes = engine_.scenes();
  const Scene* active = scenes.activeScene();
  const std::string current = active ? active->name() : "";
  std::string wanted;
  if (!home_.empty()) {
    framesAway_ = current == home_ ? 0 : framesAway_ + 1;
    if (framesAway_ > kAwayFromHomeSeconds * kFramesPerSecond) wanted = home_;
  } else if (!scenes_.empty()) {
    // 3600 frames over 4 scenes give 900 each, so frame 1000 falls in share 1. Division can leave
    // frames over: 10 frames over 3 scenes give 3 each, and frame 9 would be share 3, so it is
    // held to the last, 2.
    const long perScene = std::max(1L, totalFrames_ / static_cast<long>(scenes_.size()));
    const int share = static_cast<int>(std::min<long>(figures_.frames / perScene, static_cast<long>(scenes_.size()) - 1));
    // A load is asked for only when the share changes; if the game moves to another scene
    // meanwhile, it is left there until the next share.
    if (share != share_) {
      share_ = share;
      if (current != scenes_[share]) wanted = scenes_[share];
    }
  }
  if (wanted.empty()) return;
  ReleaseEverything();
  // Reset before the load is tried, so a failed return home is tried again only after the full
  // wait.
  framesAway_ = 0;
  std::string error;
  if (scenes.LoadScene(wanted, &error)) ++figures_.sceneLoadsByMonkey;
}

void Monkey::AfterFrame() {
  ++figures_.frames;
  const Scene* active = engine_.scenes().activeScene();
  const std::string current = active ? active->name() : "";
  // Scenes are compared by name, so reloading the same one is not seen as a change. The first
  // scene counts as visited but not as a change.
  if (current == lastScene_) return;
  if (!lastScene_.empty()) ++figures_.sceneChanges;
  lastScene_ = current;
  auto& visited = figures_.scenesVisited;
  if (!current.empty() && std::find(visited.begin(), visited.end(), current) == visited.end())
    visited.push_back(current);
}

std::string Monkey::Summary() const {
  const Figures& f = figures_;
  std::string s = "monkey: " + std::to_string(f.frames) + " frames (" + std::to_string(f.frames / kFramesPerSecond) +
                  " s of game time), " + std::to_string(f.taps) + " taps (" + std::to_string(f.buttonTaps) +
                  " on widgets), " + std::to_string(f.drags) + " drags, " + std::to_string(f.stickPushes) +
                  " stick pushes, " + std::to_string(f.lookDrags) + " look drags, " + std::to_string(f.keys) +
                  " keys, " + std::to_string(f.sceneChanges) + " scene changes (" +
                  std::to_string(f.sceneLoadsByMonkey) + " loaded by the monkey), scenes visited:";
  // Scenes are listed in the order they were first reached, each once.
  for (const std::string& name : f.scenesVisited) s += " " + name;
  s += "; " + std::to_string(f.faults.size()) + (f.faults.size() == 1 ? " fault" : " faults");
  if (f.knownLines) s += ", " + std::to_string(f.knownLines) + " error line(s) of known faults";
  return s;
}

}  // namespace engine
