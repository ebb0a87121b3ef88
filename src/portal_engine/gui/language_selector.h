#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace portal_engine {

class SkinItem;

/// A row of flags, one for each of the game's languages that the skin has one for. A click on a
/// flag sets the engine's language, and a highlight slides to the current one.
class LanguageSelector final : public platform::Sprite {
public:
    explicit LanguageSelector(const SkinItem& skin);

private:
    void addFlags(const SkinItem& skin);
    void moveHighlight();

    std::shared_ptr<platform::Sprite> highlight_;
};

}  // namespace portal_engine
