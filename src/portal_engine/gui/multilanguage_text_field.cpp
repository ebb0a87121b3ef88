#include "portal_engine/gui/multilanguage_text_field.h"

#include "portal_engine/engine.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/shown_text.h"

namespace portal_engine {

using namespace platform;

MultilanguageTextField::MultilanguageTextField(std::shared_ptr<TextField> field, int id,
                                               std::optional<Align> autoSize)
    : field_(std::move(field)), id_(id) {
    if (autoSize) {
        field_->setAutoSize(autoSize);
    }
    refresh();
    EngineGlobal::engine().addEventListener(EngineEvent::CHANGE_LANGUAGE, this,
                                            &MultilanguageTextField::refresh);
    field_->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this,
                             &MultilanguageTextField::stopFollowing);
}

void MultilanguageTextField::setId(int id) {
    id_ = id;
    text_.reset();
    refresh();
}

void MultilanguageTextField::setText(const Value& text) {
    id_ = kNoPhrase;
    text_ = text;
    refresh();
}

void MultilanguageTextField::refresh() {
    if (id_ != kNoPhrase) {
        show(EngineDictionary::getTranslationById(id_));
    } else if (text_) {
        show(shownLabel(*text_).value_or(""));
    }
}

void MultilanguageTextField::show(std::string_view text) {
    field_->setText(text);
    dispatchEvent(CHANGE_TEXT);
}

void MultilanguageTextField::stopFollowing() {
    EngineGlobal::engine().removeEventListeners(this);
    field_->removeEventListeners(this);
}

}  // namespace portal_engine
