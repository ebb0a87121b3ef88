#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace portal_engine {

/// The base of a list's items: it drives one skin element. Make one with `create`, since `ini` and
/// `iniEvents` need the finished object. Overrides of these and of `clearEvents` call the base.
class PrototypeGUIElement : public platform::EventDispatcher {
public:
    template <class Item, class... Arguments>
    static std::shared_ptr<Item> create(Arguments&&... arguments) {
        auto item = std::make_shared<Item>(std::forward<Arguments>(arguments)...);
        PrototypeGUIElement& element = *item;
        element.ini();
        element.iniEvents();
        return item;
    }

    /// Without a target the skin waits for a list to adopt it.
    PrototypeGUIElement(platform::Sprite* target, std::shared_ptr<platform::Sprite> skin);

    const std::shared_ptr<platform::Sprite>& skin() const { return sp_skin_; }
    double width() const { return sp_skin_->width(); }
    double height() const { return sp_skin_->height(); }

protected:
    virtual void ini();
    virtual void iniEvents();
    /// Runs when the skin leaves the stage.
    virtual void clearEvents();

private:
    platform::Weak<platform::Sprite> sp_target_;
    std::shared_ptr<platform::Sprite> sp_skin_;
};

}  // namespace portal_engine
