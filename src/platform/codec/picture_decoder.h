#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"
#include "platform/core/callback.h"
#include "platform/core/run.h"

namespace platform {

/// Turns picture files into bitmaps away from the frames, as a large picture takes longer to
/// decode than a frame lasts. A fixed number of workers take the files from one queue and only
/// turn bytes into pixels; the bitmap is made and the callback called on the run's thread when the
/// host's loop polls, after the frame that asked, in the order asked. Each picture asked gets
/// exactly one callback, null when it could not be decoded. Ending the run joins the workers.
class PictureDecoder {
public:
    /// Gives the pixels of a file, or nothing when it is no such picture. It runs on a worker, so
    /// it must touch nothing of the run. An exception that it throws is a failure, said in a line.
    /// The callback runs after it has returned and sees what it left in its own captures, such as
    /// why a file gave nothing.
    using Decode = std::function<std::optional<PixelBlock>(ByteView file)>;

    /// The threads that decode. The callbacks go in the order asked, so a large picture holds up
    /// those asked after it; with two, they are decoded while it is, and come as soon as it does
    /// rather than each a decoding later.
    static constexpr int kWorkers = 2;

    explicit PictureDecoder(RunKey /*key*/) : PictureDecoder(kWorkers) {}
    /// With at most that many workers; with none, or when none can be started, the pictures are
    /// decoded on the run's thread, one each time the loop polls.
    explicit PictureDecoder(int workers);
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Drops the pictures not yet begun, waits for the workers to end those under way, and calls
    /// none of them back.
    ~PictureDecoder();

    /// Calls back exactly once, never inside this call, with the picture or with null; it ends
    /// with the callback's owner. The workers start with the first picture asked.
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
    /// What a decoding came to; written by a worker under the lock, read by the loop.
    struct Outcome {
        std::optional<PixelBlock> pixels;
        /// Why there are no pixels, when the decoding threw.
        std::string failure;
        bool done = false;
    };

    struct Job {
        Bytes file;
        Decode decode;
        std::shared_ptr<Outcome> outcome;
    };

    struct Pending {
        std::shared_ptr<Outcome> outcome;
        Callback<std::shared_ptr<Bitmap>> done;
    };

    void startWorkers();
    void work();
    /// Decodes the next picture of the queue on the run's thread; false when there was none.
    bool decodeHere();
    /// Runs on a worker or on the run's thread.
    static Outcome attempt(const Job& job);
    /// Calls back for those at the front that are done: those that are done by the time it is
    /// called, so that a picture asked for by a callback comes on a later turn of the loop.
    bool handOver(bool waiting);

    const int workerCount_;
    bool workersStarted_ = false;
    std::vector<std::thread> workers_;

    std::mutex mutex_;
    std::condition_variable jobArrived_;
    std::condition_variable jobDone_;
    /// Guarded by the mutex.
    std::deque<Job> jobs_;
    bool stopping_ = false;

    /// The run's thread's own: every picture asked and not yet handed over, in the order asked.
    std::deque<Pending> pending_;
};

PictureDecoder& pictureDecoder();

}  // namespace platform
