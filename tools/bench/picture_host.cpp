/*
 * Serves one picture over HTTP from a thread of its own and counts the requests. `PictureHost`
 * passes its calls on to `Server`, which binds a port, starts listening, and stops listening
 * before it joins the thread.
 */
#include "bench/picture_host.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace bench {

class PictureHost::Server {
public:
    explicit Server(std::string picture) {
        // The handler runs on the library's threads while `served` may be read from another, hence
        // the atomic count.
        http_.Get(".*", [this, picture = std::move(picture)](const auto&, auto& response) {
            response.set_content(picture, "image/png");
            ++served_;
        });
        port_ = http_.bind_to_any_port(kAddress);
        if (port_ <= 0) {
            throw std::runtime_error("cannot listen on 127.0.0.2");
        }
        listener_ = std::thread([this] { http_.listen_after_bind(); });
        // Waits until the listener is up, so that `stop` in the destructor finds a running server
        // to end and `join` returns.
        while (!http_.is_running()) {
            std::this_thread::yield();
        }
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        http_.stop();
        listener_.join();
    }

    std::string origin() const {
        return std::string("http://") + kAddress + ":" + std::to_string(port_);
    }
    int served() const { return served_; }

private:
    static constexpr const char* kAddress = "127.0.0.2";

    httplib::Server http_;
    int port_ = 0;
    std::atomic<int> served_ = 0;
    std::thread listener_;
};

PictureHost::PictureHost(std::string picture)
    : server_(std::make_unique<Server>(std::move(picture))) {}

PictureHost::~PictureHost() = default;

std::string PictureHost::origin() const {
    return server_->origin();
}

int PictureHost::served() const {
    return server_->served();
}

}  // namespace bench
