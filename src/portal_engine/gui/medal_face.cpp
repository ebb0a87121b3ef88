#include "portal_engine/gui/medal_face.h"

#include "portal_engine/gui/remote_picture.h"

namespace portal_engine {

using namespace platform;

MedalFace::MedalFace(const Sprite& skin, const StructureAchivment& medal,
                     std::shared_ptr<Sprite> picture) {
    const auto show = [&](std::string_view childName, const Value& text) {
        if (auto field = skin.getChildByName<TextField>(childName)) {
            labels_.emplace_back(std::move(field)).setText(text);
        }
    };
    show("txt_title", medal.name());
    show("txt_description", medal.description());
    show("txt_points", medal.point());
    const auto holder = skin.getChildByName<Sprite>("image");
    if (!holder) {
        return;
    }
    if (picture) {
        holder->removeChildren();
        holder->addChild(std::move(picture));
    } else {
        showRemotePicture(*holder, medal.image().value_or(""));
    }
}

}  // namespace portal_engine
