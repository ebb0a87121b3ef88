#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/sprite.h"
#include "platform/tween/easing.h"

namespace platform {

/// A container with numbered and labelled frames, counted from 1; what a symbol makes. Its children
/// are the same objects on every frame, and can be found by name on any. A frame is in place when
/// the call that goes to it returns.
class MovieClip : public Sprite {
public:
    /// The value that a property of a child reaches at a frame, and how it gets there.
    struct Key {
        int frame;
        double value;
        Ease ease;
    };

    explicit MovieClip(int totalFrames = 1);

    /// Made from a `<button>` symbol: frame 1 is the up state, frame 2 the down state.
    bool isButton = false;
    /// The area that the clip reports in place of its children's, which may then reach beyond it.
    std::optional<Rect> fixedBounds;

    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return currentFrame_; }

    /// A number beyond either end means that end; an unknown label leaves the frame as it is.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    /// Goes one frame on with each frame of the runtime's stage, round and round, while on a stage.
    void play();
    void stop();

    void addLabel(std::string label, int frame);
    /// Lets the child show on the given frames only.
    void setFramesOf(DisplayObject& child, std::vector<int> frames);
    /// Moves a property of the child along keys in frame order.
    void animate(DisplayObject& child, double DisplayObject::*property, std::vector<Key> keys);

    Rect localBounds() const override;

private:
    struct Presence {
        Weak<DisplayObject> child;
        std::vector<int> frames;
    };
    struct Track {
        Weak<DisplayObject> child;
        double DisplayObject::*property;
        std::vector<Key> keys;
    };

    void showFrame(int frame);
    void advance();

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = false;
    std::map<std::string, int, std::less<>> labels_;
    std::vector<Presence> presences_;
    std::vector<Track> tracks_;
};

}  // namespace platform
