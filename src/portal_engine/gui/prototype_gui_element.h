#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace portal_engine {

/// The base of a list's items: it drives one skin element, which its owner places.
class PrototypeGUIElement : public platform::EventDispatcher {
public:
    explicit PrototypeGUIElement(std::shared_ptr<platform::Sprite> skin) : skin_(std::move(skin)) {
        skin_->addEventListener(platform::DisplayObject::REMOVED_FROM_STAGE, this,
                                &PrototypeGUIElement::clearEvents);
    }

    const std::shared_ptr<platform::Sprite>& skin() const { return skin_; }
    double width() const { return skin_->width(); }
    double height() const { return skin_->height(); }

protected:
    /// Runs when the skin leaves the stage. Overrides call the base.
    virtual void clearEvents() { skin_->removeEventListeners(this); }

private:
    std::shared_ptr<platform::Sprite> skin_;
};

}  // namespace portal_engine
