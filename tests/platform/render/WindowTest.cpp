// The window's events: losing focus pauses, keys reach Input, closing asks the loop to quit,
// handlers see every event, and full screen switches both ways.
#include <SDL2/SDL.h>

#include "RenderFixture.h"
#include "platform/input/Input.h"

using namespace engine;

class WindowEvents : public test::RenderFixture {
 protected:
  void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
      e.window.windowID = SDL_GetWindowID(window_->sdlWindow());
      e.window.event = windowEvent;
    }
    SDL_PushEvent(&e);
  }
  void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.windowID = SDL_GetWindowID(window_->sdlWindow());
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowEvents, FocusPausesKeysReachInputAndCloseQuits) {
  int seen = 0;
  int id = window_->AddEventHandler([&](const SDL_Event& e) { seen += e.type == SDL_WINDOWEVENT; });
  EXPECT_FALSE(window_->paused());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  engine_->Step(1.0f / 60.0f);  // the window reads its events at the start of the frame
  EXPECT_TRUE(window_->paused());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  window_->PollEvents();
  EXPECT_FALSE(window_->paused());
  Push(SDL_APP_WILLENTERBACKGROUND);
  window_->PollEvents();
  EXPECT_TRUE(window_->paused()) << "a phone sending the game to the background";
  Push(SDL_APP_DIDENTERFOREGROUND);
  window_->PollEvents();
  EXPECT_FALSE(window_->paused());
  EXPECT_GE(seen, 2);

  PushKey(SDL_KEYDOWN, SDLK_p);
  PushKey(SDL_KEYDOWN, SDLK_SPACE);
  window_->PollEvents();
  EXPECT_TRUE(Input::GetKeyDown("p"));
  EXPECT_TRUE(Input::GetKey("space"));
  PushKey(SDL_KEYUP, SDLK_p);
  window_->PollEvents();
  EXPECT_TRUE(Input::GetKeyUp("p"));
  EXPECT_FALSE(Input::GetKey("p"));
  EXPECT_TRUE(Input::GetKey("space"));
  PushKey(SDL_KEYUP, SDLK_SPACE);
  window_->PollEvents();

  window_->RemoveEventHandler(id);
  const int before = seen;
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  window_->PollEvents();
  EXPECT_EQ(seen, before) << "a removed handler hears nothing more";

  EXPECT_FALSE(engine_->quitRequested());
  Push(SDL_QUIT);
  window_->PollEvents();
  EXPECT_TRUE(window_->closeRequested());
  EXPECT_TRUE(engine_->quitRequested());
}

TEST_F(WindowEvents, FullScreenSwitchesBothWays) {
  window_->SetFullscreen(true);
  EXPECT_TRUE(window_->fullscreen());
  EXPECT_TRUE(SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  window_->ToggleFullscreen();
  EXPECT_FALSE(window_->fullscreen());
  EXPECT_FALSE(SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_FULLSCREEN);
  // F11 toggles it from the keyboard.
  PushKey(SDL_KEYDOWN, SDLK_F11);
  window_->PollEvents();
  EXPECT_TRUE(window_->fullscreen());
  PushKey(SDL_KEYUP, SDLK_F11);
  window_->SetFullscreen(false);
  // The picture still fills the window after the switches.
  window_->SetSize(kWidth, kHeight);
  EXPECT_EQ(Frame().width, kWidth);
}
