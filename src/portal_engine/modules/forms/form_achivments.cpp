/*
 * Keeps a medal in one of two stages: a picture holder that loads ahead, then a toast that takes
 * the holder over when the medal is first shown. Toasts stay in their map after closing and are
 * used again, while `arr_active_` alone says which are on screen and in what order. That order
 * gives each toast its slot.
 */
#include "portal_engine/modules/forms/form_achivments.h"

#include "portal_engine/gui/achivment_element.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/modules/skins/skin_item.h"

namespace portal_engine {

using namespace platform;

void FormAchivments::ini() {
    sp_form = std::make_shared<Sprite>();
    Form::ini();
    // The base hides the clip, but this layer stays visible and its toasts appear in it by
    // themselves.
    sp_form->visible = true;
    sp_form->touchable = false;
}

void FormAchivments::takeAchivments(const std::vector<Medal>& medals) {
    for (const Medal& medal : medals) {
        // The first medal of an identifier is the one whose toast shows.
        const auto [entry, added] =
            pictures_.try_emplace(medal->id().value_or(""), std::make_shared<Sprite>());
        if (added) {
            showRemotePicture(*entry->second, medal->image().value_or(""));
        }
    }
}

void FormAchivments::takeAchivment(const Medal& medal) {
    AchivmentElement& toast = toastOf(medal);
    // The count before the toast is added is its slot: the first gets 0, the next 1.
    toast.activate(static_cast<int>(arr_active_.size()));
    arr_active_.push_back(&toast);
}

AchivmentElement& FormAchivments::addToast(const Medal& medal) {
    const std::string id = medal->id().value_or("");
    auto skin = skin_module->element("AchivmentElement", "AssetAchivmentElement");
    // Extracting hands the holder to the toast, with its picture if that has loaded. A medal that
    // was never listed has none and passes null.
    auto picture = pictures_.extract(id);
    AchivmentElement& toast =
        *(arr_achivment_[id] = std::make_shared<AchivmentElement>(
              *sp_form, std::move(skin), medal, picture ? std::move(picture.mapped()) : nullptr));
    // Capturing the reference works because the map owns the toast through a pointer, so its
    // address stays the same as the map grows.
    toast.addEventListener(AchivmentElement::CLOSE, this, [this, &toast] { closeRanks(toast); });
    return toast;
}

AchivmentElement& FormAchivments::toastOf(const Medal& medal) {
    const auto made = arr_achivment_.find(medal->id().value_or(""));
    return made != arr_achivment_.end() ? *made->second : addToast(medal);
}

void FormAchivments::closeRanks(const AchivmentElement& leaving) {
    // The leaving toast goes first so that the numbering closes its gap: if slot 0 of three
    // leaves, the other two move to 0 and 1.
    std::erase(arr_active_, &leaving);
    for (int slot = 0; AchivmentElement * toast : arr_active_) {
        toast->changePosition(slot++);
    }
}

}  // namespace portal_engine
