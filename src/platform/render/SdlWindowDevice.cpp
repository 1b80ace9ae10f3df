/*
 * Runs one SDL window with an OpenGL context and passes its events on. Open builds up the video
 * subsystem, the window and the context in that order; Close takes them down in reverse and also
 * cleans up after an Open that failed midway. Pump drains SDL's queue, handing each event to the
 * sink, then to the raw handlers, then to the pointer decoder. A render device can be made only
 * while the context exists.
 */
#include "platform/render/SdlWindowDevice.h"

#include "platform/render/GlRenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // SDL's "Left Shift" becomes "left shift". The cast matters because tolower is undefined for
  // negative values, which bytes outside ASCII can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// SDL keeps only its latest error, so this is called before Close, whose own SDL calls could
// replace it.
std::string Why(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::OpenDefault() { return std::make_unique<SdlWindowDevice>(); }

SdlWindowDevice::~SdlWindowDevice() { Close(); }

bool SdlWindowDevice::Open(const WindowDeviceOptions& options, std::string* error) {
  // A second call keeps the open window and ignores the new options.
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = Why("SDL video could not start");
    return false;
  }
  // Set before anything else can fail, so Close gives the subsystems back in every later case.
  videoInit_ = true;
  // SDL applies these attributes when the window and context are created, so they must all be set
  // before that; the reset clears what an earlier window asked for.
  SDL_GL_ResetAttributes();
  gles_ = options.gles;
  if (options.gles) {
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

  // With high DPI allowed the drawable can have more pixels than the window's size says, which is
  // why DrawableSize asks for it separately.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  // The desktop kind of full screen covers the screen without changing its video mode.
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options.width), std::max(1, options.height), flags);
  if (!window_) {
    *error = Why("no window");
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = Why("no OpenGL context");
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Acts on the current context, so it follows MakeCurrent. 1 waits for the display's refresh, 0
  // swaps at once.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return true;
}

// Each step checks and clears its own handle, so closing twice or after a partial Open does no
// harm. The context goes before the window it belongs to.
void SdlWindowDevice::Close() {
  if (context_) {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoInit_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInit_ = false;
  }
}

void SdlWindowDevice::DrawableSize(int* width, int* height) const {
  *width = *height = 0;
  if (!window_) return;
  SDL_GL_GetDrawableSize(window_, width, height);
  if (*width <= 0 || *height <= 0) SDL_GetWindowSize(window_, width, height);
}

void SdlWindowDevice::SetSize(int width, int height, int* newWidth, int* newHeight) {
  *newWidth = *newHeight = 0;
  if (!window_) return;
  width = std::max(1, width);
  height = std::max(1, height);
  SDL_SetWindowSize(window_, width, height);
  DrawableSize(newWidth, newHeight);
  // Some drivers (offscreen among them) report the drawable late; the asked size is the truth.
  if (*newWidth != width || *newHeight != height) {
    // If 800 by 600 was asked for and the drawable still says 640 by 480 while the window says 800
    // by 600, the latter is reported.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == width && h == height) {
      *newWidth = w;
      *newHeight = h;
    }
  }
}

bool SdlWindowDevice::SetFullscreen(bool fullscreen, std::string* error) {
  // Without a window `error` is left as it was; it is filled only when SDL refuses.
  if (!window_) return false;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    *error = Why("full screen could not change");
    return false;
  }
  return true;
}

void SdlWindowDevice::MakeCurrent() {
  if (window_ && context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void SdlWindowDevice::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

int SdlWindowDevice::AddEventHandler(EventHandler handler) {
  handlers_.push_back({nextHandlerId_, std::move(handler)});
  // Ids only go up, so that of a removed handler is not given to a later one.
  return nextHandlerId_++;
}

void SdlWindowDevice::RemoveEventHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void SdlWindowDevice::Translate(const SDL_Event& e, WindowEventSink& sink) {
  switch (e.type) {
    case SDL_QUIT:
      sink.OnCloseRequested();
      break;
    // Both background events pause, as do losing focus and minimizing below, so the sink can hear
    // the same state twice in a row.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      sink.OnPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      sink.OnPaused(false);
      break;
    case SDL_WINDOWEVENT:
      // Events of other windows are dropped; while no window is open nothing is filtered.
      if (window_ && e.window.windowID != SDL_GetWindowID(window_)) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          sink.OnPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          sink.OnPaused(false);
          break;
        // SDL can send both events for one resize by the user, so OnResized may come twice for one
        // change.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          sink.OnResized();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          sink.OnCloseRequested();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key keeps sending key-down events; the repeat flag lets the sink tell them from the
      // first press.
      sink.OnKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0, (e.key.keysym.mod & KMOD_ALT) != 0);
      break;
    default:
      break;
  }
}

void SdlWindowDevice::Pump(WindowEventSink& sink) {
  if (!videoInit_) return;
  SDL_Event e;
  std::vector<DevicePointer> decoded;
  while (SDL_PollEvent(&e)) {
    Translate(e, sink);
    // Copy: a handler may add or remove handlers.
    auto handlers = handlers_;
    for (auto& h : handlers) h.fn(e);
    decoded.clear();
    pointers_.Decode(e, window_, &decoded);
    for (const DevicePointer& p : decoded) sink.OnPointer(p);
  }
}

// "a" and "left shift" both pass, as SDL's lookup ignores case. A single blank does not: that key
// is called "space".
bool SdlWindowDevice::IsKeyName(const std::string& name) const {
  // One printable character names its own key; longer names are SDL's, in lower case.
  return (name.size() == 1 && name[0] > ' ' && name[0] < 127) ||
         SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

std::string SdlWindowDevice::description() const {
  if (!context_) return "no window";
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "?";
}

std::unique_ptr<RenderDevice> SdlWindowDevice::CreateRenderDevice() {
  if (!context_) return nullptr;
  // The device is told which kind of context Open made, OpenGL ES or desktop.
  return std::make_unique<GlRenderDevice>(gles_);
}

}  // namespace engine
