#pragma once

#include "game/view/i_form.h"
#include "platform/display/sprite.h"

namespace game {

/// The base of the widgets that have no layout.
class Component : public platform::Sprite, public IForm {
public:
    Component() { addEventListener(ADDED_TO_STAGE, this, &Component::onAdded); }

    void destroy() override { dispose(); }
    void create() override {}
    /// Runs when the widget is first on the stage. One that never gets there has it called by hand.
    virtual void init() {}

private:
    void onAdded() {
        removeEventListener(ADDED_TO_STAGE, this, &Component::onAdded);
        init();
    }
};

}  // namespace game
