/*
 * Drives one input field of a dialog, where the status decides both what the player can do with it
 * and which frame the background shows. The constructor sets the text and status and adds the
 * optional listeners. Later check() tests the text through passes() and turns the outcome into a
 * status.
 */
#include "portal_engine/gui/form_text_field.h"

#include "platform/display/input/pointer_event.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/clipboard.h"
#include "platform/services/services.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kNormalFrame = 1;
constexpr int kErrorFrame = 2;
constexpr int kDisabledFrame = 3;

// ACTIVE and READ_ONLY share the normal frame, as does any status not tested here.
int frameOf(std::string_view status) {
    if (status == FormTextField::ERROR) {
        return kErrorFrame;
    }
    return status == FormTextField::DISABLE ? kDisabledFrame : kNormalFrame;
}

}  // namespace

FormTextField::FormTextField(const Sprite& container, const Options& options)
    : bg_(container.child<MovieClip>("bg")),
      field_(container.child<InputField>("txt")),
      st_current_type_(options.type) {
    field_->masked = options.type == TYPE_PASSWORD;
    setText(options.text);
    setStatus(ACTIVE);
    if (options.autoSelect) {
        field_->addEventListener(PointerEvent::CLICK, this, &FormTextField::selectAndCopy);
        field_->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this,
                                 &FormTextField::stopSelecting);
    }
    if (options.takeFocus) {
        field_->addEventListener(DisplayObject::ADDED_TO_STAGE, this, &FormTextField::takeFocus);
    }
}

// READ_ONLY stops pointer and typing but leaves the text selectable; DISABLE stops all three.
void FormTextField::setStatus(std::string_view status) {
    st_current_status_ = status;
    field_->selectable = status != DISABLE;
    field_->touchable = status != DISABLE && status != READ_ONLY;
    // The Tab key still reaches a field that ignores the pointer.
    field_->editable = field_->touchable;
    bg_->gotoAndStop(frameOf(status));
}

// A disabled field keeps its status and look, yet the result still tells whether its text passes.
// A caller that wants to ignore disabled fields has to look at status() itself.
bool FormTextField::check() {
    const bool passed = passes();
    if (st_current_status_ != DISABLE) {
        setStatus(passed ? ACTIVE : ERROR);
    }
    return passed;
}

// The answer of checkEmpty() is returned as it is, so true from it means the text is acceptable.
// Types other than no-empty, password and email pass with any text.
bool FormTextField::passes() const {
    if (st_current_type_ == TYPE_NO_EMPTY || st_current_type_ == TYPE_PASSWORD) {
        return EngineGlobal::checkEmpty(text());
    }
    return st_current_type_ != TYPE_EMAIL || EngineGlobal::checkEmail(text());
}

void FormTextField::selectAndCopy() {
    field_->selectAll();
    if (auto* clipboard = service<Clipboard>()) {
        clipboard->setText(text());
    }
}

void FormTextField::stopSelecting() {
    field_->removeEventListener(PointerEvent::CLICK, this, &FormTextField::selectAndCopy);
}

void FormTextField::takeFocus() {
    // Removing the listener makes this happen once; a field put back on the stage later does not
    // take the keyboard from another.
    field_->removeEventListener(DisplayObject::ADDED_TO_STAGE, this, &FormTextField::takeFocus);
    EngineGlobal::stage().setFocus(field_.get());
}

}  // namespace portal_engine
