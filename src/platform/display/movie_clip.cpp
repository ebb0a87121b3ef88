/*
 * Runs a frame counter and applies to the children what was recorded for the current frame. Going
 * to a frame, recording a presence or a track, and the stage's ENTER_FRAME all end in showFrame,
 * which clamps the number and then sets visibility and animated properties from scratch. No frame
 * depends on the one shown before it, so jumps and steady play give the same picture.
 */
#include "platform/display/movie_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/display/runtime_stage.h"

namespace platform {
namespace {

double valueAt(const std::vector<MovieClip::Key>& keys, int frame) {
    // Finds the first key after the frame, so of two keys on one frame the later wins and the
    // division below is never by zero. Keys of 0 at frame 1 and 100 at frame 11 give frame 6 a
    // time of 0.5, shaped by the second key's ease. The list must not be empty, which animate
    // ensures.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &MovieClip::Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const auto& last = *std::prev(next);
    const double time = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, ease(next->ease, time));
}

}  // namespace

MovieClip::MovieClip(int totalFrames) : totalFrames_(std::max(1, totalFrames)) {}

void MovieClip::gotoAndStop(int frame) {
    stop();
    showFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    // An unknown label still stops the clip.
    const auto found = labels_.find(label);
    gotoAndStop(found != labels_.end() ? found->second : currentFrame_);
}

void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void MovieClip::play() {
    playing_ = true;
    runtimeStage().addEventListener(Stage::ENTER_FRAME, this, &MovieClip::advance);
}

void MovieClip::stop() {
    if (std::exchange(playing_, false)) {
        runtimeStage().removeEventListener(Stage::ENTER_FRAME, this, &MovieClip::advance);
    }
}

void MovieClip::addLabel(std::string label, int frame) {
    labels_[std::move(label)] = frame;
}

void MovieClip::setFramesOf(DisplayObject& child, std::vector<int> frames) {
    presences_.push_back({&child, std::move(frames)});
    showFrame(currentFrame_);
}

void MovieClip::animate(DisplayObject& child, double DisplayObject::*property,
                        std::vector<Key> keys) {
    if (!keys.empty()) {
        tracks_.push_back({&child, property, std::move(keys)});
        showFrame(currentFrame_);
    }
}

Rect MovieClip::localBounds() const {
    return fixedBounds ? *fixedBounds : Sprite::localBounds();
}

void MovieClip::showFrame(int frame) {
    currentFrame_ = std::clamp(frame, 1, totalFrames_);
    // A child that has died or moved to another parent is skipped, but its record stays and
    // applies again if it returns.
    for (const auto& [child, frames] : presences_) {
        if (child && child->parent() == this) {
            child->onFrame_ = std::ranges::find(frames, currentFrame_) != frames.end();
        }
    }
    for (const auto& [child, property, keys] : tracks_) {
        if (child && child->parent() == this) {
            (*child).*property = valueAt(keys, currentFrame_);
        }
    }
}

void MovieClip::advance() {
    // Tested here too, since a listener removed during a frame is still called for it.
    if (playing_ && stage()) {
        // Of 3 frames, 2 leads to 3, and 3 % 3 + 1 leads back to 1.
        showFrame(currentFrame_ % totalFrames_ + 1);
    }
}

}  // namespace platform
