/*
 * Opens a resizable window with a renderer and turns SDL's event queue into the engine's own
 * window events. PollEvents drains the queue through Translate, which sends key presses on to
 * TranslateKey. SDL reports the mouse in window points while the engine works in renderer pixels,
 * so positions pass through ToPixels on the way in, and the text input area passes through
 * ToPoints on the way out. The textInput_ flag set by SetTextInput also decides whether pasting
 * and key repeat work.
 */
#include "engine/sdl/sdl_window.h"

#include "engine/log.h"

#include <cmath>
#include <optional>

namespace engine::sdl {
namespace {

constexpr Uint32 Subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// The keys the game reads; the others are not passed on.
std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    // The system back key, as on Android, acts as Escape.
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    default:
        // An empty result makes TranslateKey drop the key.
        return std::nullopt;
    }
}

WindowEvent Event(WindowEvent::Type type, float x = 0, float y = 0) {
    WindowEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    return event;
}

// The start position travels in the event's x, as a float.
WindowEvent TextEvent(WindowEvent::Type type, std::string text, int start = 0) {
    WindowEvent event = Event(type, static_cast<float>(start));
    event.text = std::move(text);
    return event;
}

WindowEvent KeyEvent(Key key) {
    WindowEvent event = Event(WindowEvent::Type::Key);
    event.key = key;
    return event;
}

// Hints are read when video starts.
Uint32 PrepareSubsystems() {
    // Long compositions (a whole Japanese phrase) arrive whole, and the input method shows its own
    // candidate list.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Returned from here so that the constructor's initialiser sets the hints before library_
    // starts video.
    return Subsystems;
}

} // namespace

// On failure the constructor stores a reason in error_ and returns early, without throwing.
SdlWindow::SdlWindow(const std::string& title, int width, int height) : library_(PrepareSubsystems()) {
    if (!library_.Ready()) {
        error_ = library_.Error();
        return;
    }
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see is no
    // window, unless one of those drivers was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // Asking for "dummy" and getting "dummy" passes; getting it with the variable unset, or set to
    // something else, is reported as no display.
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
        error_ = "no display";
        return;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    // Tries a renderer that waits for the display's refresh first, then falls back to the software
    // one, which is asked for without that wait.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error_ = SDL_GetError();
        // The members are not set yet, so the destructor would not know of this window.
        SDL_DestroyWindow(window);
        return;
    }
    // SDL starts with text input on; it is on only while a field has the focus.
    SDL_StopTextInput();
    // Set only once both exist, so window_ tells the destructor whether there is anything to free.
    window_ = window;
    renderer_ = renderer;
}

SdlWindow::~SdlWindow() {
    if (window_ == nullptr) {
        return;
    }
    // The renderer draws into the window and goes first. The library_ member is destroyed after
    // this body, so SDL is still up for both calls.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::vector<WindowEvent> SdlWindow::PollEvents() {
    std::vector<WindowEvent> events;
    SDL_Event event;
    // Takes everything waiting and returns without blocking; the list is empty when nothing has
    // happened.
    while (SDL_PollEvent(&event) != 0) {
        Translate(event, events);
    }
    return events;
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<WindowEvent>& events) {
    using Type = WindowEvent::Type;
    switch (event.type) {
    case SDL_QUIT:
        events.push_back(Event(Type::Quit));
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // Losing the focus and being minimised are one event to the engine, so minimising a
        // focused window may report it twice.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            events.push_back(Event(Type::FocusLost));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            events.push_back(Event(Type::FocusGained));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Reads the size in pixels from the renderer, since the event itself carries window
            // points. A minimised window reports 0 by 0.
            events.push_back(
                Event(Type::Resized, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())));
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons produce no event and leave pointerHeld_ as it was.
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointerHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 at = ToPixels(event.button.x, event.button.y);
            events.push_back(Event(pointerHeld_ ? Type::PointerDown : Type::PointerUp, at.x, at.y));
        }
        break;
    case SDL_MOUSEMOTION: {
        // Also while no button is held: the wheel scrolls the view under the pointer.
        const Vector2 at = ToPixels(event.motion.x, event.motion.y);
        events.push_back(Event(Type::PointerMove, at.x, at.y));
        break;
    }
    case SDL_MOUSEWHEEL: {
        // Systems with reversed scrolling report flipped values; the sign undoes that, so a
        // flipped 1 becomes -1.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        events.push_back(Event(Type::Scroll, sign * event.wheel.preciseX, sign * event.wheel.preciseY));
        break;
    }
    case SDL_KEYDOWN:
        TranslateKey(event.key, events);
        break;
    case SDL_TEXTINPUT:
        events.push_back(TextEvent(Type::Text, event.text.text));
        break;
    // Text still being composed: it is sent apart from finished text, with its start position.
    case SDL_TEXTEDITING:
        events.push_back(TextEvent(Type::Composition, event.edit.text, event.edit.start));
        break;
    // The form long compositions take once the extended text hint is set. SDL allocates this text
    // and leaves freeing it to the receiver, so it is copied into the event first.
    case SDL_TEXTEDITING_EXT:
        events.push_back(TextEvent(Type::Composition, event.editExt.text != nullptr ? event.editExt.text : "",
                                   event.editExt.start));
        SDL_free(event.editExt.text);
        break;
    default:
        break;
    }
}

void SdlWindow::TranslateKey(const SDL_KeyboardEvent& key, std::vector<WindowEvent>& events) {
    const SDL_Keycode code = key.keysym.sym;
    const Uint16 modifiers = key.keysym.mod;
    // Checked before the mapping below, so the Alt+Enter press that switches the screen does not
    // also arrive as Return. Ignoring repeats keeps a held key from flickering between the modes.
    if (key.repeat == 0 && (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) &&
                                                 (modifiers & KMOD_ALT) != 0))) {
        ToggleFullscreen();
        return;
    }
    // A paste arrives as the same Text event as typing. Ctrl+V stops here even when no field takes
    // text or the clipboard is empty.
    if (code == SDLK_v && (modifiers & KMOD_CTRL) != 0) {
        if (textInput_ && SDL_HasClipboardText() == SDL_TRUE) {
            char* text = SDL_GetClipboardText();
            if (text != nullptr && *text != '\0') {
                events.push_back(TextEvent(WindowEvent::Type::Text, text));
            }
            // SDL returns a copy that the caller must free, also when it is empty.
            SDL_free(text);
        }
        return;
    }
    const std::optional<Key> mapped = ToKey(code);
    // Held keys repeat only while typing (deleting, moving the caret); the back key never does.
    if (mapped && (key.repeat == 0 || (textInput_ && *mapped != BackKey))) {
        events.push_back(KeyEvent(*mapped));
    }
}

// False means the clipboard was not changed by this call, and the reason is in the log.
bool SdlWindow::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        LogError(std::string("clipboard: the text was not taken: ") + SDL_GetError());
        return false;
    }
    return true;
}

int SdlWindow::PixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    // A minimised window counts as 0 wide whatever the renderer reports; PixelsPerPoint relies on
    // this to fall back to one to one.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0 ? 0 : width;
}

int SdlWindow::PixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0 ? 0 : height;
}

// A window of 800 by 600 points with an output of 1600 by 1200 pixels gives {2, 2}. Both factors
// are above zero on every path, so ToPoints can divide by them.
Vector2 SdlWindow::PixelsPerPoint() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const int pixelWidth = PixelWidth();
    const int pixelHeight = PixelHeight();
    // Minimised, or a size not known yet: one to one.
    if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        return {1, 1};
    }
    return {static_cast<float>(pixelWidth) / static_cast<float>(width),
            static_cast<float>(pixelHeight) / static_cast<float>(height)};
}

// At a scale of 2, the point (100, 50) becomes the pixel (200, 100).
Vector2 SdlWindow::ToPixels(int x, int y) const {
    const Vector2 scale = PixelsPerPoint();
    return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

Vector2 SdlWindow::ToPoints(float x, float y) const {
    const Vector2 scale = PixelsPerPoint();
    return {x / scale.x, y / scale.y};
}

// May be called repeatedly while a field has the focus: the box follows the area each time, but
// input starts or stops only on a change.
void SdlWindow::SetTextInput(bool wanted, const Rect& area) {
    if (wanted) {
        // The input method places its box in window points.
        const Vector2 from = ToPoints(area.x, area.y);
        // Converts the far corner too, so the size comes out in points: at a scale of 2, x 200 and
        // width 300 give corners at 100 and 250, a box 150 wide.
        const Vector2 to = ToPoints(area.x + area.width, area.y + area.height);
        SDL_Rect box{static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
                     static_cast<int>(std::lround(to.x - from.x)),
                     static_cast<int>(std::lround(to.y - from.y))};
        SDL_SetTextInputRect(&box);
    }
    if (wanted == textInput_) {
        return;
    }
    textInput_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlWindow::Minimize() {
    SDL_MinimizeWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts as
    // full and goes back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine::sdl
