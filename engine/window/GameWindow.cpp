#include "engine/window/GameWindow.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

// Last: X11's headers define names such as None and Bool as macros.
#include <GL/glx.h>

namespace engine {

namespace {

// The depth buffer the scene needs: 16 bits tell apart what the arena's camera sees. GLX gives
// the deepest buffer it has for any size asked, so on X11 the window's visual is chosen here;
// the software renderer reads and writes every depth value of a frame through memory, and
// 32 bits cost it a tenth of the frame. Zero when the display has no such visual.
unsigned long ShallowDepthVisual() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const int screen = DefaultScreen(display);
    // Windows and RGBA are what GLX looks for unless told otherwise.
    const int wanted[] = {GLX_DOUBLEBUFFER, True, GLX_DEPTH_SIZE, 16, None};
    int count = 0;
    unsigned long id = 0;
    if (GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count)) {
        for (int i = 0; i < count && id == 0; ++i) {
            const auto get = [&](int attribute) {
                int value = 0;
                glXGetFBConfigAttrib(display, configs[i], attribute, &value);
                return value;
            };
            if (get(GLX_DEPTH_SIZE) != 16 || get(GLX_STENCIL_SIZE) != 0 || get(GLX_SAMPLES) != 0 ||
                get(GLX_CONFIG_CAVEAT) != GLX_NONE)
                continue;
            // The screen's own depth of colour, so the window needs no colour map of its own.
            if (XVisualInfo* visual = glXGetVisualFromFBConfig(display, configs[i])) {
                if (visual->depth == DefaultDepth(display, screen)) id = visual->visualid;
                XFree(visual);
            }
        }
        XFree(configs);
    }
    XCloseDisplay(display);
    return id;
}

}  // namespace

GameWindow::~GameWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

bool GameWindow::Open(const std::string& title, int w, int h, bool vsync, std::string& error) {
    // Without a display server SDL might take the console's graphics device; a desktop front
    // end has no business there.
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!(x && *x) && !(wayland && *wayland) && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (DISPLAY is not set)";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    sdlStarted = true;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    // A visual named in the environment is the user's choice.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool chosen = false;
    if (driver && std::strcmp(driver, "x11") == 0 && !SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID))
        if (const unsigned long id = ShallowDepthVisual()) {
            char text[24];
            std::snprintf(text, sizeof text, "0x%lx", id);
            chosen = SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, text) == SDL_TRUE;
        }
    const auto create = [&] {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    };
    window = create();
    if (!window && chosen) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");  // SDL's own choice, then
        window = create();
    }
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL for the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    // The mouse is finger 0 already; the platform's copies of touches as mouse events would
    // press it a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int dw = w, dh = h;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    Resize(dw, dh);
    return true;
}

bool GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    return !quit;
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window);
}

bool GameWindow::TakePauseToggle() {
    const bool was = pauseToggle;
    pauseToggle = false;
    return was;
}

bool GameWindow::TakeScreenshotRequest() {
    const bool was = screenshotRequest;
    screenshotRequest = false;
    return was;
}

void GameWindow::Resize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
    view = Letterbox::Fit(Screen::Width(), Screen::Height(), width, height);
}

// SDL gives window points in its own units, which differ from drawable pixels on a screen
// that scales windows.
bool GameWindow::ToScreen(float x, float y, Vector2& game) const {
    int ww = width, wh = height;
    SDL_GetWindowSize(window, &ww, &wh);
    const float kx = static_cast<float>(width) / static_cast<float>(ww > 0 ? ww : 1);
    const float ky = static_cast<float>(height) / static_cast<float>(wh > 0 ? wh : 1);
    return view.ToGame({x * kx, static_cast<float>(height) - y * ky}, game);
}

Vector2 GameWindow::ToScreenClamped(float x, float y) const {
    int ww = width, wh = height;
    SDL_GetWindowSize(window, &ww, &wh);
    const float kx = static_cast<float>(width) / static_cast<float>(ww > 0 ? ww : 1);
    const float ky = static_cast<float>(height) / static_cast<float>(wh > 0 ? wh : 1);
    return view.ToGameClamped({x * kx, static_cast<float>(height) - y * ky});
}

int GameWindow::FingerSlot(int64_t platformFinger, bool add) {
    for (int i = 0; i < kFingers; ++i)
        if (fingerUsed[i] && fingers[i] == platformFinger) return i;
    if (!add) return -1;
    for (int i = 0; i < kFingers; ++i)
        if (!fingerUsed[i]) {
            fingerUsed[i] = true;
            fingers[i] = platformFinger;
            return i;
        }
    return -1;  // more fingers than a hand has: ignored
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int dw = event.window.data1, dh = event.window.data2;
                SDL_GL_GetDrawableSize(window, &dw, &dh);
                Resize(dw, dh);
            }
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            // A press on a bar is off the game's screen: no touch.
            Vector2 p;
            if (!ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), p)) break;
            mouseDown = true;
            Input::InjectTouch(0, p, TouchPhase::Began);
            break;
        }
        case SDL_MOUSEMOTION:
            if (!mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectTouch(
                0, ToScreenClamped(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                TouchPhase::Moved);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown ||
                event.button.which == SDL_TOUCH_MOUSEID)
                break;
            mouseDown = false;
            Input::InjectTouch(
                0, ToScreenClamped(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                TouchPhase::Ended);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int slot = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            // Touch positions come normalised to the window. A touch that starts on a bar
            // takes no finger.
            const float tx = event.tfinger.x * static_cast<float>(width);
            const float ty = static_cast<float>(height) - event.tfinger.y * static_cast<float>(height);
            Vector2 p = view.ToGameClamped({tx, ty});
            if (event.type == SDL_FINGERDOWN && !view.ToGame({tx, ty}, p)) {
                fingerUsed[slot] = false;
                break;
            }
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            Input::InjectTouch(slot + 1, p, phase);
            if (event.type == SDL_FINGERUP) fingerUsed[slot] = false;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            if (event.key.repeat) break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    Input::InjectKey(KeyCode::Escape, down);
                    break;
                case SDLK_p:
                    if (down) pauseToggle = true;
                    break;
                case SDLK_F12:
                    if (down) screenshotRequest = true;
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
