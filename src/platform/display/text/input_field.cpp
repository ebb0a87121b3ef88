#include "platform/display/text/input_field.h"

#include <cmath>

#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/text/outline_text.h"
#include "platform/services/clipboard.h"
#include "platform/services/services.h"

namespace platform {
namespace {

constexpr char32_t kMaskDot = U'\u2022';
constexpr double kBlinkMs = 530;
constexpr double kCaretWidth = 1.5;
constexpr Color kSelectionColor{0x3D9BE9, 0.4};
constexpr double kFarAside = 1e9;

bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r' || character == U'\u2028' ||
           character == U'\u2029';
}

/// What a field accepts of a typed or pasted text: no control characters, line breaks aside.
std::u32string accepted(std::string_view typed, bool multiline) {
    std::u32string characters = decodeUtf8(typed);
    std::erase_if(characters, [multiline](char32_t character) {
        const bool control = character < U' ' || character == U'\x7F' || isLineBreak(character);
        return control && !(multiline && character == U'\n');
    });
    return characters;
}

/// The scroll nearest to the present one that shows `start` to `end`, and nothing past `total`.
double scrollShowing(double scroll, double start, double end, double view, double total) {
    return limited(std::min(std::max(scroll, end - view), start), 0, std::max(0.0, total - view));
}

}  // namespace

InputField::InputField(double width, double height, std::string_view text, TextFormat initial)
    : TextField(width, height, text, std::move(initial)) {
    caret_ = anchor_ = length();
    addEventListener(PointerEvent::PRESS, this, &InputField::onPress);
    addEventListener(KeyEvent::KEY_DOWN, this, &InputField::onKey);
    addEventListener(KeyEvent::TEXT_INPUT, this, &InputField::onTextInput);
    addEventListener(RuntimeStage::FOCUS_IN, this, &InputField::restartBlink);
    addEventListener(RuntimeStage::FOCUS_OUT, this, &InputField::onRelease);
}

void InputField::setText(std::string_view text) {
    TextField::setText(text);
    caret_ = anchor_ = length();
}

void InputField::selectAll() {
    anchor_ = 0;
    caret_ = length();
}

void InputField::onPress(const PointerEvent& event) {
    if (!selectable || !stage()) {
        return;
    }
    moveCaret(indexAt(event.global()), false);
    // Heard on the stage, since a selecting pointer may leave the field.
    dragStage_ = stage();
    dragStage_->addEventListener(PointerEvent::MOVE, this, &InputField::onDrag);
    dragStage_->addEventListener(PointerEvent::RELEASE, this, &InputField::onRelease);
}

void InputField::onDrag(const PointerEvent& event) {
    moveCaret(indexAt(event.global()), true);
}

void InputField::onRelease() {
    if (dragStage_) {
        dragStage_->removeEventListener(PointerEvent::MOVE, this, &InputField::onDrag);
        dragStage_->removeEventListener(PointerEvent::RELEASE, this, &InputField::onRelease);
    }
}

void InputField::onKey(const KeyEvent& event) {
    switch (event.key()) {
        case Key::Tab:
        case Key::Escape:
            break;
        case Key::Enter:
            if (enterBreaksLine) {
                insert("\n");
            }
            break;
        case Key::Backspace:
            erase(-1);
            break;
        case Key::Delete:
            erase(1);
            break;
        case Key::SelectAll:
            selectAll();
            break;
        case Key::Copy:
            copySelection();
            break;
        case Key::Cut:
            if (copySelection()) {
                replaceSelection({});
            }
            break;
        case Key::Paste:
            if (const auto* clipboard = service<Clipboard>()) {
                insert(clipboard->text());
            }
            break;
        default:
            moveCaret(destinationOf(event.key(), event.shift()), event.shift());
    }
}

void InputField::onTextInput(const Event& event) {
    insert(event.value().toText());
}

int InputField::destinationOf(Key key, bool shift) const {
    const bool collapses = !shift && anchor_ != caret_;
    const Point place = lines().caretAt(caret_).center();
    const Point lineStep{0, lines().linePitch()};
    switch (key) {
        case Key::Left:
            return collapses ? selectionStart() : caret_ - 1;
        case Key::Right:
            return collapses ? selectionEnd() : caret_ + 1;
        case Key::Up:
            return place.y < lineStep.y ? 0 : lines().indexAt(place - lineStep);
        case Key::Down:
            return place.y + lineStep.y > textHeight() ? length()
                                                       : lines().indexAt(place + lineStep);
        case Key::Home:
            return lines().indexAt({-kFarAside, place.y});
        default:
            return lines().indexAt({kFarAside, place.y});
    }
}

void InputField::moveCaret(int index, bool extendSelection) {
    caret_ = std::clamp(index, 0, length());
    if (!extendSelection) {
        anchor_ = caret_;
    }
    restartBlink();
}

void InputField::erase(int direction) {
    if (editable && anchor_ == caret_) {
        moveCaret(caret_ + direction, true);
    }
    replaceSelection({});
}

void InputField::insert(std::string_view typed) {
    const int kept = length() - (selectionEnd() - selectionStart());
    const auto characters = accepted(typed, multiline).substr(0, std::max(0, maxLength - kept));
    if (!characters.empty()) {
        replaceSelection(characters);
    }
}

void InputField::replaceSelection(std::u32string_view characters) {
    if (!editable) {
        return;
    }
    const int start = selectionStart();
    TextField::setText(
        encodeUtf8(decodeUtf8(text()).replace(start, selectionEnd() - start, characters)));
    moveCaret(start + static_cast<int>(characters.size()), false);
}

bool InputField::copySelection() const {
    auto* clipboard = service<Clipboard>();
    if (!clipboard || masked || anchor_ == caret_) {
        return false;
    }
    const int start = selectionStart();
    clipboard->setText(encodeUtf8(decodeUtf8(text()).substr(start, selectionEnd() - start)));
    return true;
}

void InputField::restartBlink() {
    blinkStartMs_ = scheduler().now();
}

TextRequest InputField::request() const {
    TextRequest wanted = TextField::request();
    std::u32string shown = decodeUtf8(wanted.text);
    if (masked) {
        std::ranges::fill(shown, kMaskDot);
    } else if (!multiline) {
        std::ranges::replace_if(shown, isLineBreak, U' ');
    }
    wanted.text = encodeUtf8(shown);
    wanted.bitmapFont = nullptr;
    wanted.width -= kCaretWidth;
    wanted.wrap = wanted.wrap && multiline;
    wanted.shrink = false;
    return wanted;
}

Rect InputField::textArea() const {
    Rect area = TextField::textArea();
    const Rect box = localBounds();
    const Rect caret = lines().caretAt(focused() ? caret_ : 0);
    scroll_.x = scrollShowing(scroll_.x, caret.x, caret.x + kCaretWidth, box.width,
                              area.width + kCaretWidth);
    scroll_.y = lines().lineCount() > 1
                    ? scrollShowing(scroll_.y, caret.y, caret.bottom(), box.height, area.height)
                    : 0;
    area.x -= scroll_.x;
    area.y -= scroll_.y;
    return area;
}

void InputField::draw(DrawList& list, const DrawState& state) const {
    if (focused() && anchor_ != caret_) {
        drawSelection(list, state);
    }
    TextField::draw(list, state);
    if (focused() && anchor_ == caret_ && editable) {
        drawCaret(list, state);
    }
}

void InputField::drawSelection(DrawList& list, const DrawState& state) const {
    for (const Rect& area : lines().areasBetween(selectionStart(), selectionEnd())) {
        fill(list, state, area, kSelectionColor);
    }
}

void InputField::drawCaret(DrawList& list, const DrawState& state) const {
    if (std::fmod(scheduler().now() - blinkStartMs_, 2 * kBlinkMs) >= kBlinkMs) {
        return;
    }
    // A whole number of pixels, so that it is equally thick wherever it stands.
    const double scale = state.transform.scale();
    Rect caret = lines().caretAt(caret_);
    caret.width = std::max(1.0, std::floor(kCaretWidth * scale)) / scale;
    caret.x = std::min(caret.x, localBounds().right() - textArea().x - caret.width);
    fill(list, state, caret, {format.color});
}

void InputField::fill(DrawList& list, DrawState state, const Rect& area, Color color) const {
    const Rect origin = textArea();
    const Rect shown =
        Matrix::translation(origin.x, origin.y).apply(area).intersection(localBounds());
    if (!shown.empty()) {
        state.transform = Matrix::translation(shown.x, shown.y).then(state.transform);
        state.alpha *= color.alpha;
        drawColor(list, state, shown.width, shown.height, color.rgb);
    }
}

const OutlineText& InputField::lines() const {
    return dynamic_cast<const OutlineText&>(block());
}

int InputField::indexAt(Point global) const {
    const Rect area = textArea();
    return lines().indexAt(globalToLocal(global) - Point{area.x, area.y});
}

bool InputField::focused() const {
    return stage() && runtimeStage().focus() == this;
}

int InputField::length() const {
    return static_cast<int>(decodeUtf8(text()).size());
}

}  // namespace platform
