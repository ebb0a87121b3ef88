/*
 * Decodes on worker threads and calls back on the run's thread. Each picture asked gets one
 * Outcome shared by two queues: jobs_, under the mutex, holds it with the file, and pending_,
 * which only the run's thread touches, holds it with the callback. A worker fills it under the
 * lock, and handOver looks for its done flag under the same lock. With no workers, poll and settle
 * decode the jobs themselves.
 */
#include "platform/codec/picture_decoder.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace platform {
PictureDecoder::PictureDecoder(int workers) : workerCount_(std::max(0, workers)) {}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so that no worker can miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
        jobs_.clear();
    }
    jobArrived_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void PictureDecoder::decode(Bytes file, Decode decode, Callback<std::shared_ptr<Bitmap>> done) {
    if (!workersStarted_) {
        startWorkers();
    }
    auto outcome = std::make_shared<Outcome>();
    pending_.push_back({outcome, std::move(done)});
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(file), std::move(decode), std::move(outcome)});
    }
    jobArrived_.notify_one();
}

void PictureDecoder::startWorkers() {
    // Set before trying, so that a failed start is not tried again with every picture.
    workersStarted_ = true;
    while (static_cast<int>(workers_.size()) < workerCount_) {
        try {
            workers_.emplace_back([this] { work(); });
        } catch (const std::system_error& failure) {
            report(
                std::string("Pictures are decoded between frames: no thread could be started (") +
                failure.what() + ")");
            // Workers already started stay in use; the run's thread decodes only when there are
            // none.
            return;
        }
    }
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        jobArrived_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Decoding holds no lock, so the other worker can take a job and the run's thread can ask
        // for more.
        lock.unlock();
        Outcome outcome = attempt(job);
        job.file = {};
        lock.lock();
        *job.outcome = std::move(outcome);
        jobDone_.notify_all();
    }
}

bool PictureDecoder::decodeHere() {
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) {
        return false;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Outcome outcome = attempt(job);
    lock.lock();
    *job.outcome = std::move(outcome);
    return true;
}

PictureDecoder::Outcome PictureDecoder::attempt(const Job& job) {
    // Done from the outset, so that a decoding that throws still counts as finished.
    Outcome outcome{.done = true};
    // Only what the decoding says of its failure is caught: that picture then gets its empty
    // callback, and the others theirs.
    try {
        outcome.pixels = job.decode(job.file);
    } catch (const std::exception& failure) {
        outcome.failure = failure.what();
    }
    return outcome;
}

bool PictureDecoder::poll() {
    if (workers_.empty()) {
        decodeHere();
    }
    return handOver(false);
}

void PictureDecoder::settle() {
    if (workers_.empty()) {
        // Without workers nobody else would finish these jobs, and the wait in handOver would
        // never end.
        while (decodeHere()) {
        }
    }
    handOver(true);
}

bool PictureDecoder::handOver(bool waiting) {
    // One that is done waits for those asked before it, so that a small picture never overtakes
    // a large one.
    std::size_t ready = 0;
    {
        std::unique_lock lock(mutex_);
        if (waiting) {
            jobDone_.wait(lock, [this] {
                return std::ranges::all_of(
                    pending_, [](const Pending& picture) { return picture.outcome->done; });
            });
        }
        // With the first and third of three done, this stops at 1.
        while (ready < pending_.size() && pending_[ready].outcome->done) {
            ++ready;
        }
    }
    // Each is taken off before its callback runs, so that one that throws leaves the others to
    // the next turn.
    for (std::size_t handed = 0; handed < ready; ++handed) {
        // The lock is free by now, so a callback may ask for another picture, which takes it.
        Pending picture = std::move(pending_.front());
        pending_.pop_front();
        Outcome& outcome = *picture.outcome;
        if (!outcome.failure.empty()) {
            report("A picture could not be decoded: " + outcome.failure);
        }
        picture.done(outcome.pixels ? std::make_shared<Bitmap>(std::move(*outcome.pixels))
                                    : nullptr);
    }
    return ready > 0;
}

PictureDecoder& pictureDecoder() {
    return perRun<PictureDecoder>();
}

}  // namespace platform
