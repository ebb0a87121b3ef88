#pragma once

#include <memory>

#include "platform/display/movie_clip.h"
#include "portal_engine/gui/multilanguage_text_field.h"

namespace portal_engine {

/// Makes a skin's clip behave as a button: frame 1 is up, 2 over and 3 down, and the child "txt",
/// if there is one, is its label. Clicks are the clip's own `PointerEvent::CLICK`.
class MultilanguageSimpleButton final : public platform::Object {
public:
    explicit MultilanguageSimpleButton(std::shared_ptr<platform::MovieClip> clip,
                                       int id = MultilanguageTextField::kNoPhrase);

    /// The label's phrase; `kNoPhrase` without a label.
    int id() const;
    void setId(int id);

    bool visible() const { return clip_->visible; }
    void setVisible(bool visible) { clip_->visible = visible; }
    void setAlpha(double alpha) { clip_->alpha = alpha; }
    /// A disabled button ignores the pointer and looks the same.
    bool enabled() const { return clip_->touchable; }
    void setEnabled(bool enabled) { clip_->touchable = enabled; }

    platform::MovieClip& clip() const { return *clip_; }

    template <class Owner, class Handler>
    void addEventListener(std::string_view type, Owner* owner, Handler handler) {
        clip_->addEventListener(type, owner, std::move(handler));
    }
    template <class Handler>
    void removeEventListener(std::string_view type, const Object* owner, Handler handler) {
        clip_->removeEventListener(type, owner, handler);
    }

private:
    void setOver(bool over);
    void press();
    void release();
    void showState();

    std::shared_ptr<platform::MovieClip> clip_;
    std::unique_ptr<MultilanguageTextField> label_;
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace portal_engine
