#include "platform/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Gpu.h"

namespace engine {

Window::~Window() { Close(); }

bool Window::Open(const Options& options) {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Window: SDL video could not start: ") + SDL_GetError());
    return false;
  }
  sdlVideoInit_ = true;
  gles_ = options.gles;
  SDL_GL_ResetAttributes();
  if (gles_) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options.width), std::max(1, options.height), flags);
  if (!window_) {
    Log::Error(std::string("Window: no window: ") + SDL_GetError());
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error(std::string("Window: no OpenGL context: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  fullscreen_ = options.fullscreen;
  paused_ = false;
  closeRequested_ = false;
  RefreshSize();
  lastFrameCounter_ = SDL_GetPerformanceCounter();
  Log::Info(std::string("Window: ") + std::to_string(width_) + "x" + std::to_string(height_) + " on " +
            SDL_GetCurrentVideoDriver() + ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
            ", " + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

void Window::Close() {
  if (context_) {
    // Everything uploaded to this context goes with it; later contexts upload again.
    MakeCurrent();
    Gpu::ReleaseAll();
    Gpu::SetAvailable(false);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdlVideoInit_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlVideoInit_ = false;
  }
  width_ = height_ = 0;
}

void Window::RefreshSize() {
  if (!window_) return;
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(window_, &width_, &height_);
}

void Window::SetSize(int width, int height) {
  if (!window_) return;
  if (fullscreen_) SetFullscreen(false);
  SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
  RefreshSize();
  // Some drivers (offscreen among them) report the drawable late; the asked size is the truth.
  if (width_ != width || height_ != height) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == width && h == height) {
      width_ = w;
      height_ = h;
    }
  }
}

void Window::SetFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error(std::string("Window: full screen could not change: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  RefreshSize();
}

int Window::AddEventHandler(EventHandler handler) {
  handlers_.push_back({nextHandlerId_, std::move(handler)});
  return nextHandlerId_++;
}

void Window::RemoveEventHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

int Window::AddPointerHandler(PointerHandler handler) {
  pointerHandlers_.push_back({nextHandlerId_, std::move(handler)});
  return nextHandlerId_++;
}

void Window::RemovePointerHandler(int id) {
  std::erase_if(pointerHandlers_, [id](const PointerEntry& h) { return h.id == id; });
}

namespace {
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

void Window::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      if (Engine* engine = Engine::Current()) engine->RequestQuit(0);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      paused_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      paused_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (window_ && e.window.windowID != SDL_GetWindowID(window_)) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          paused_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          paused_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          RefreshSize();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested_ = true;
          if (Engine* engine = Engine::Current()) engine->RequestQuit(0);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) {
        // Alt+Enter and F11 switch full screen, as desktop players expect.
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
          ToggleFullscreen();
        Input::SetKey(KeyName(e.key.keysym.sym), true);
      }
      break;
    case SDL_KEYUP:
      Input::SetKey(KeyName(e.key.keysym.sym), false);
      break;
    default:
      break;
  }
}

void Window::PollEvents() {
  if (!sdlVideoInit_) return;
  // Pressed and released keys are cleared by Input's own frame-start hook, before this runs.
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    HandleEvent(e);
    // Copy: a handler may add or remove handlers.
    auto handlers = handlers_;
    for (auto& h : handlers) h.fn(e);
    std::vector<DevicePointer> pointers;
    pointerDecoder_.Decode(e, window_, &pointers);
    auto pointerHandlers = pointerHandlers_;
    for (const DevicePointer& p : pointers)
      for (auto& h : pointerHandlers) h.fn(p);
  }
}

void Window::OnFrameBegin(float) { PollEvents(); }

float Window::PaceFrame() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  int fps = Time::targetFrameRate();
  if (fps > 0) {
    const double frame = 1.0 / fps;
    for (;;) {
      double elapsed = (SDL_GetPerformanceCounter() - lastFrameCounter_) / freq;
      double left = frame - elapsed;
      if (left <= 0) break;
      // Sleep most of the wait, spin the last millisecond for an even pace.
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
  }
  uint64_t now = SDL_GetPerformanceCounter();
  float dt = static_cast<float>((now - lastFrameCounter_) / freq);
  lastFrameCounter_ = now;
  // A long stall (a breakpoint, a dragged window) must not become one giant step.
  return std::min(dt, 0.25f);
}

void Window::MakeCurrent() {
  if (window_ && context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void Window::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
