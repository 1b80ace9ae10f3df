// The window's device events become numbered fingers before the interface routes them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/SdlPointerDecoder.h"

using namespace engine;

namespace {

// Feeds hand-built SDL events to an SdlPointerDecoder and checks the pointers that come out. Touch
// and Mouse build the events, and Describe turns the collected pointers into one line of text, so
// a whole sequence is compared at once. Each test keeps one decoder and one output vector
// throughout, because a number depends on the events before it and Decode appends to the vector.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Mouse(Uint32 type, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) e.motion.which = which;
  else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

std::string Describe(const std::vector<DevicePointer>& out) {
  std::string s;
  for (const DevicePointer& p : out) {
    // Indexed by the numeric value of the pointer's kind, so these words must stay in the enum's
    // order.
    static const char* kKind[] = {"down", "move", "up", "lift-all"};
    s += std::string(s.empty() ? "" : ", ") + kKind[static_cast<int>(p.kind)] + " " + std::to_string(p.fingerId);
  }
  return s;
}

}  // namespace

TEST(DeviceFingers, TouchesKeepTheirNumberAndTheFreedNumberIsReused) {
  SdlPointerDecoder d;
  std::vector<DevicePointer> out;
  d.Decode(Touch(SDL_FINGERDOWN, 500, 0.25f, 0.1f), nullptr, &out);
  d.Decode(Touch(SDL_FINGERDOWN, 600, 0.5f, 0.5f), nullptr, &out);
  d.Decode(Touch(SDL_FINGERMOTION, 500, 0.3f, 0.2f), nullptr, &out);
  d.Decode(Touch(SDL_FINGERUP, 500, 0.3f, 0.2f), nullptr, &out);
  d.Decode(Touch(SDL_FINGERDOWN, 700, 0.9f, 0.9f), nullptr, &out);  // takes the freed 1
  d.Decode(Touch(SDL_FINGERMOTION, 999, 0.1f, 0.1f), nullptr, &out);  // never went down
  // Finger 500 got 1 and 600 got 2. Lifting 500 frees 1 while 2 is still held, so 700 becomes 1,
  // not 3.
  EXPECT_EQ(Describe(out), "down 1, down 2, move 1, up 1, down 1");
  // Positions are fractions of the screen, origin bottom-left.
  EXPECT_FLOAT_EQ(out[0].position.x, 0.25f);
  // SDL measures y from the top, so 0.1 comes out as 1 - 0.1 = 0.9.
  EXPECT_FLOAT_EQ(out[0].position.y, 0.9f);
}

TEST(DeviceFingers, TheMouseIsFingerZeroOnlyWhileItsLeftButtonIsDown) {
  SdlPointerDecoder d;
  std::vector<DevicePointer> out;
  d.Decode(Mouse(SDL_MOUSEMOTION), nullptr, &out);  // hovering is no finger
  d.Decode(Mouse(SDL_MOUSEBUTTONDOWN), nullptr, &out);
  d.Decode(Mouse(SDL_MOUSEMOTION), nullptr, &out);
  d.Decode(Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), nullptr, &out);  // SDL's copy of a touch
  d.Decode(Mouse(SDL_MOUSEBUTTONUP), nullptr, &out);
  d.Decode(Mouse(SDL_MOUSEMOTION), nullptr, &out);
  EXPECT_EQ(Describe(out), "down 0, move 0, up 0");
}

TEST(DeviceFingers, LosingFocusLiftsEveryFingerAndForgetsTheirNumbers) {
  SdlPointerDecoder d;
  std::vector<DevicePointer> out;
  d.Decode(Touch(SDL_FINGERDOWN, 500, 0.5f, 0.5f), nullptr, &out);
  d.Decode(Mouse(SDL_MOUSEBUTTONDOWN), nullptr, &out);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  d.Decode(lost, nullptr, &out);
  d.Decode(Touch(SDL_FINGERUP, 500, 0.5f, 0.5f), nullptr, &out);  // already lifted
  d.Decode(Mouse(SDL_MOUSEMOTION), nullptr, &out);
  // One lift-all entry covers both held fingers, with no separate up for either.
  EXPECT_EQ(Describe(out), "down 1, down 0, lift-all 0");
}
