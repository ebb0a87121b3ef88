#pragma once

#include "game/data/vo/form_vo.h"
#include "game/view/i_form.h"

namespace platform {
struct Touch;
class TouchEvent;
}  // namespace platform

namespace game {

/// The base of the game's screens. It builds itself from a layout symbol when it is added to the
/// stage, over a dim backdrop that takes no touches. Every button press clicks, and then goes to
/// `onButton`.
class Form : public platform::Sprite, public IForm {
public:
    /// Overrides set the options below first, then call the base, then pick their elements.
    void create() override;
    /// A screen that fades out keeps taking touches until it is gone.
    void destroy() override;

protected:
    explicit Form(std::string_view layoutName);

    /// The element made from the layout's child of that name. A layout without it, or with one of
    /// another kind, is a `FatalError`.
    template <class T = DisplayObject>
    std::shared_ptr<T> element(std::string_view elementName) const {
        const FormElement* entry = findByName(formVO.dicFormElements, elementName);
        auto found = std::dynamic_pointer_cast<T>(entry ? entry->obj : nullptr);
        if (!found) {
            throwMissingElement(elementName);
        }
        return found;
    }
    void setText(std::string_view fieldName, std::string_view text) const;
    /// Shows the text of that identifier in the current language.
    void translate(std::string_view fieldName, std::string_view textId) const;

    virtual void sendEventAdded();
    virtual void onButton(std::string_view buttonName) = 0;
    /// A touch that has begun on the screen while no other finger is on it.
    virtual void onTouchBegan(const platform::Touch& /*touch*/) {}
    void ignoreButtons();
    static void playClick();

    const std::string_view NAME;
    FormVO formVO;
    /// The elements take the scale of their layout children.
    bool keepScale = true;
    /// The screen fades in and out, each in that many seconds.
    bool fromAlphaShow = false;
    double showAlphaTime = 0.4;

private:
    void onAdded();
    void onTriggered(const platform::Event& event);
    void onTouch(const platform::TouchEvent& event);
    void fadeTo(double goal, platform::Callback<> onComplete = {});
    [[noreturn]] void throwMissingElement(std::string_view elementName) const;
};

}  // namespace game
