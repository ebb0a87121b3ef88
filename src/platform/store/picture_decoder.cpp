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
    // One that is done waits for those asked before it, so that a small picture never overtakes
    // a large one.
    std::vector<Pending> done;
    while (!pending_.empty() && (waiting || pending_.front().pixels.wait_for(std::chrono::seconds(
                                                0)) == std::future_status::ready)) {
        done.push_back(std::move(pending_.front()));
        pending_.pop_front();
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
