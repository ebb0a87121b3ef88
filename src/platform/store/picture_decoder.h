#pragma once

#include <deque>
#include <future>
#include <memory>
#include <optional>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"
#include "platform/core/callback.h"
#include "platform/core/run.h"

namespace platform {

/// Turns picture files into bitmaps away from the frames, as a large picture takes longer to
/// decode than a frame lasts. Only the decoding runs on a thread of its own, from bytes to pixels;
/// the bitmap is made and the callback called on the run's thread when the host's loop polls,
/// after the frame that asked.
class PictureDecoder {
public:
    /// Gives the pixels of a file, or nothing when it is no such picture. Any thread may run it.
    using Decode = std::optional<PixelBlock> (*)(ByteView file);

    explicit PictureDecoder(RunKey /*key*/) {}
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Waits for the decodings under way, and calls none of them back.
    ~PictureDecoder() = default;

    /// Calls back exactly once, never inside this call, with the picture or with null; it ends
    /// with the callback's owner.
    void decode(Bytes file, Decode decode, Callback<std::shared_ptr<Bitmap>> done);

    /// For the host: whether a picture has been asked for and not yet handed over.
    bool busy() const { return !pending_.empty(); }
    /// For the host: calls back for the decodings that are done, in the order they were asked;
    /// true when there were any.
    bool poll();
    /// For a host with a virtual clock: waits for every decoding asked so far and calls back for
    /// each, so that a picture always comes on the frame after the one that asked for it.
    void settle();

private:
    struct Pending {
        std::future<std::optional<PixelBlock>> pixels;
        Callback<std::shared_ptr<Bitmap>> done;
    };

    /// Takes out those that are done before calling any back, so that a picture asked for by a
    /// callback comes on a later turn of the loop.
    bool handOver(bool waiting);

    std::deque<Pending> pending_;
};

PictureDecoder& pictureDecoder();

}  // namespace platform
