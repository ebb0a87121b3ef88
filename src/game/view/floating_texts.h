#pragma once

#include <memory>
#include <vector>

#include "platform/display/text/text_field.h"

namespace game {

/// The amounts of money that rise from the board and fade. They go when the game is cleared.
class FloatingTexts final : public platform::Object {
public:
    FloatingTexts();

    /// Over a point of the board. An amount of 0 shows nothing.
    void show(int amount, platform::Point point, std::string_view prefix = {});

private:
    struct Text {
        std::shared_ptr<platform::TextField> field;
        double startY;
    };

    void onTick();
    void clear();

    std::vector<Text> texts_;
};

}  // namespace game
