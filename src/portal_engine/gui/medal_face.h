#pragma once

#include <list>
#include <memory>

#include "platform/display/sprite.h"
#include "portal_engine/gui/multilanguage_text_field.h"
#include "portal_engine/modules/structure/structure_achivment.h"

namespace portal_engine {

/// What a medal's toast and its row both show: those of the children "txt_title",
/// "txt_description", "txt_points" and "image" that the skin has. Keep it for as long as the texts
/// are to follow the language.
class MedalFace {
public:
    /// A picture asked for beforehand goes into "image" as it stands, with whatever of its fade-in
    /// is done; without one the picture cache is asked now.
    MedalFace(const platform::Sprite& skin, const StructureAchivment& medal,
              std::shared_ptr<platform::Sprite> picture = nullptr);

private:
    std::list<MultilanguageTextField> labels_;
};

}  // namespace portal_engine
