#include "portal_engine/gui/prototype_gui_element.h"

using namespace platform;

namespace portal_engine {

PrototypeGUIElement::PrototypeGUIElement(Sprite* target, std::shared_ptr<Sprite> skin)
    : sp_target_(target), sp_skin_(std::move(skin)) {}

void PrototypeGUIElement::ini() {
    if (sp_target_) {
        sp_target_->addChild(sp_skin_);
    }
}

void PrototypeGUIElement::iniEvents() {
    sp_skin_->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this,
                               &PrototypeGUIElement::clearEvents);
}

void PrototypeGUIElement::clearEvents() {
    sp_skin_->removeEventListeners(this);
}

}  // namespace portal_engine
