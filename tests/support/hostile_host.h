#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

namespace support {

/// A web server on a loopback address that no test's settings trust, standing for the host to
/// which a hostile portal would lead the game, or for any host that serves the portal's pictures.
/// It answers every request with the same content, and counts them.
class HostileHost {
public:
    static constexpr const char* kAddress = "127.0.0.2";

    /// On `address`, a trusted one of loopback when a test wants what reaches such a host counted.
    explicit HostileHost(std::string content = "<sites/>", std::string type = "text/xml",
                         std::string address = kAddress)
        : address_(std::move(address)) {
        server_.Get(".*", [this, content, type](const auto&, auto& response) {
            ++reached_;
            response.set_content(content, type);
        });
        port_ = server_.bind_to_any_port(address_);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;
    ~HostileHost() {
        server_.stop();
        thread_.join();
    }

    /// "http://127.0.0.2:" (or its own address) and the port.
    std::string origin() const { return "http://" + address_ + ":" + std::to_string(port_); }
    /// The requests that reached it so far.
    int reached() const { return reached_; }

private:
    httplib::Server server_;
    std::string address_;
    std::atomic<int> reached_ = 0;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace support
