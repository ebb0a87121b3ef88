/*
 * Turns SDL's events into calls on `input()`, with positions converted to the device's screen.
 * `passOnInput` sorts an event by its type; the helpers then take positions through the window and
 * keys through a table. Nothing is kept here from one event to the next. Characters come apart
 * from keys: a plain letter finds no binding, or one that needs Control, and its text arrives as
 * SDL_TEXTINPUT.
 */
#include "platform/host/sdl/sdl_input.h"

#include <algorithm>
#include <optional>

#include "platform/display/input/input.h"
#include "platform/display/runtime_stage.h"
#include "platform/host/sdl/window.h"

namespace platform {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

// The search takes the first match, so a code can stand for one key only, while several codes may
// share a key, as both Enter keys do.
constexpr KeyBinding kKeyBindings[] = {
    {SDLK_TAB, Key::Tab},           {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},     {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},        {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
};

/// On a layout without Latin letters, a short cut goes by the place of its key.
SDL_Keycode latinCodeOf(const SDL_Keysym& pressed) {
    // A code above ASCII comes from a layout of another script. A Cyrillic layout gives 1089 for
    // the key in the place of C, whose scancode lies 2 past that of A, so it counts as SDLK_c, and
    // with Control it copies. On AZERTY the letters have Latin codes, and go by the letter rather
    // than the place.
    constexpr SDL_Keycode kLastAscii = 127;
    const bool onLetterKey =
        pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
    return onLetterKey && pressed.sym > kLastAscii ? SDLK_a + (pressed.scancode - SDL_SCANCODE_A)
                                                   : pressed.sym;
}

std::optional<Key> keyOf(const SDL_Keysym& pressed) {
    const auto* binding = std::ranges::find(kKeyBindings, latinCodeOf(pressed), &KeyBinding::code);
    // The test for the end comes first, since the end cannot be read. KMOD_CTRL covers the left
    // and the right key, so either will do.
    if (binding == std::end(kKeyBindings) ||
        (binding->needsControl && !(pressed.mod & KMOD_CTRL))) {
        return std::nullopt;
    }
    return binding->key;
}

void onKey(const SDL_Keysym& pressed) {
    const auto key = keyOf(pressed);
    // Leaving full screen uses up the key, so `input()` does not get that Escape. A key without a
    // binding is unequal to Escape and fails the next test too.
    if (key == Key::Escape && runtimeStage().displayState() == DisplayState::FullScreen) {
        runtimeStage().setDisplayState(DisplayState::Normal);
    } else if (key) {
        input().keyDown(*key, (pressed.mod & KMOD_SHIFT) != 0);
    }
}

Point mouseOnScreen(const Window& window, int x, int y) {
    return window.toScreen({static_cast<double>(x), static_cast<double>(y)});
}

void onMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const Point point = mouseOnScreen(window, event.x, event.y);
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT && pressed) {
        input().pointerDown(point);
    } else if (event.button == SDL_BUTTON_LEFT) {
        input().pointerUp(point);
    } else if (event.button == SDL_BUTTON_RIGHT && pressed) {
        // A right click counts when the button goes down. Its release matches no branch, nor does
        // any other button.
        input().rightClick(point);
    }
}

void onFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    // With 24 bits kept, the id lies between 1 and 16777216: it fits an int and cannot be the
    // mouse's 0. A finger 0x1000005 becomes 6.
    constexpr SDL_FingerID kIdMask = 0xFFFFFF;
    // The mouse is finger 0.
    const int id = 1 + static_cast<int>(event.fingerId & kIdMask);
    // SDL gives a finger's place as a fraction of the window, so 0.5 in a window 800 wide becomes
    // 400, in the units that `toScreen` takes.
    const SDL_Point size = window.size();
    const Point point = window.toScreen({double{event.x} * size.x, double{event.y} * size.y});
    if (event.type == SDL_FINGERDOWN) {
        input().pointerDown(point, id);
    } else if (event.type == SDL_FINGERUP) {
        input().pointerUp(point, id);
    } else {
        input().pointerMove(point, id);
    }
}

/// Ends the hover of whatever lies at the edge. A drag goes on outside the window.
void onMouseLeft() {
    // The result is the mask of the buttons held down, so 0 means that no drag is under way.
    if (SDL_GetMouseState(nullptr, nullptr) == 0) {
        input().pointerMove({-1, -1});
    }
}

}  // namespace

void passOnInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input().pointerMove(mouseOnScreen(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            onMouseButton(event.button, window);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            onFinger(event.tfinger, window);
            break;
        case SDL_KEYDOWN:
            onKey(event.key.keysym);
            break;
        case SDL_TEXTINPUT:
            input().typeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                onMouseLeft();
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
