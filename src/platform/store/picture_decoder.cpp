#include "platform/store/picture_decoder.h"

#include <chrono>
#include <utility>
#include <vector>

namespace platform {

void PictureDecoder::decode(Bytes file, Decode decode, Callback<std::shared_ptr<Bitmap>> done) {
    auto pixels =
        std::async(std::launch::async, [file = std::move(file), decode] { return decode(file); });
    pending_.push_back({std::move(pixels), std::move(done)});
}

bool PictureDecoder::poll() {
    return handOver(false);
}

void PictureDecoder::settle() {
    handOver(true);
}

bool PictureDecoder::handOver(bool waiting) {
    std::vector<Pending> done;
    for (auto next = pending_.begin(); next != pending_.end();) {
        const bool finished =
            waiting || next->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (finished) {
            done.push_back(std::move(*next));
            next = pending_.erase(next);
        } else {
            ++next;
        }
    }
    for (Pending& picture : done) {
        // Rethrows here, on the run's thread, what the decoding threw.
        auto pixels = picture.pixels.get();
        picture.done(pixels ? std::make_shared<Bitmap>(std::move(*pixels)) : nullptr);
    }
    return !done.empty();
}

PictureDecoder& pictureDecoder() {
    return perRun<PictureDecoder>();
}

}  // namespace platform
