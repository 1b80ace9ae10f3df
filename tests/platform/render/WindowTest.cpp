// The window's events: losing focus pauses, keys reach Input, closing asks the loop to quit,
// handlers see every event, and full screen switches both ways; on SDL and on the null device.
#include <SDL2/SDL.h>

#include "RenderFixture.h"
#include "platform/input/Input.h"
#include "platform/render/NullWindowDevice.h"
#include "platform/render/SdlWindowDevice.h"

using namespace engine;

class WindowEvents : public test::RenderFixture {
 protected:
  SdlWindowDevice& sdl() { return static_cast<SdlWindowDevice&>(window_->device()); }
  void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
      e.window.windowID = SDL_GetWindowID(sdl().sdlWindow());
      e.window.event = windowEvent;
    }
    SDL_PushEvent(&e);
  }
  void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.windowID = SDL_GetWindowID(sdl().sdlWindow());
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowEvents, FocusPausesKeysReachInputAndCloseQuits) {
  int seen = 0;
  int id = sdl().AddEventHandler([&](const SDL_Event& e) { seen += e.type == SDL_WINDOWEVENT; });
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

  sdl().RemoveEventHandler(id);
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
  EXPECT_TRUE(SDL_GetWindowFlags(sdl().sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  window_->ToggleFullscreen();
  EXPECT_FALSE(window_->fullscreen());
  EXPECT_FALSE(SDL_GetWindowFlags(sdl().sdlWindow()) & SDL_WINDOW_FULLSCREEN);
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

// The same window on the device without a windowing system, as a port starts out: what the
// window makes of the device's events does not depend on SDL.
TEST(WindowOnNullDevice, EventsActAsOnTheDesktopAndTheRendererStaysOff) {
  Engine::Options o;
  o.headless = false;
  Engine engine(o);
  Window& window = engine.GetModule<Window>();
  auto owned = std::make_unique<NullWindowDevice>();
  NullWindowDevice& device = *owned;
  window.UseDevice(std::move(owned));
  Window::Options wo;
  wo.width = 320;
  wo.height = 200;
  ASSERT_TRUE(window.Open(wo));
  EXPECT_FALSE(window.hasContext());
  EXPECT_EQ(window.width(), 320);
  // No context to draw with: the renderer stays off and frames still run.
  EXPECT_FALSE(engine.GetModule<Renderer>().active());
  engine.scenes().CreateEmptyScene("Nada");

  device.PushPaused(true);
  EXPECT_FALSE(window.paused()) << "events wait for the pump";
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(window.paused());
  device.PushPaused(false);
  device.PushKey("p", true);
  window.PollEvents();
  EXPECT_FALSE(window.paused());
  EXPECT_TRUE(Input::GetKeyDown("p"));
  device.PushKey("p", false);
  window.PollEvents();
  EXPECT_FALSE(Input::GetKey("p"));

  // F11, and Enter with Alt held, switch full screen; Enter alone does not.
  device.PushKey("f11", true);
  window.PollEvents();
  EXPECT_TRUE(window.fullscreen());
  device.PushKey("return", true);
  window.PollEvents();
  EXPECT_TRUE(window.fullscreen());
  device.PushKey("return", true, true);
  window.PollEvents();
  EXPECT_FALSE(window.fullscreen());
  for (const char* key : {"f11", "return"}) device.PushKey(key, false);

  std::vector<DevicePointer> fingers;
  const int id = window.AddPointerHandler([&](const DevicePointer& p) { fingers.push_back(p); });
  device.PushPointer({DevicePointer::Kind::Down, 1, {0.25f, 0.5f}});
  device.PushResize(640, 360);
  window.PollEvents();
  ASSERT_EQ(fingers.size(), 1u);
  EXPECT_EQ(fingers[0].fingerId, 1);
  EXPECT_EQ(window.width(), 640);
  EXPECT_EQ(window.height(), 360);
  window.RemovePointerHandler(id);
  device.PushPointer({DevicePointer::Kind::Up, 1, {0.25f, 0.5f}});
  window.PollEvents();
  EXPECT_EQ(fingers.size(), 1u) << "a removed handler hears nothing more";

  EXPECT_FALSE(engine.quitRequested());
  device.PushCloseRequest();
  window.PollEvents();
  EXPECT_TRUE(window.closeRequested());
  EXPECT_TRUE(engine.quitRequested());
}
