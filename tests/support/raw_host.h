#pragma once

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

/// A hostile host on a loopback address that answers every request with the same bytes, exactly
/// as given: a header may hold what no web server library would send, such as a NUL or nothing at
/// all after its name. Each connection is closed after its answer.
class RawHost {
public:
    static constexpr const char* kAddress = "127.0.0.2";
    static constexpr int kPollMs = 20;

    explicit RawHost(std::string answer) : answer_(std::move(answer)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, kAddress, &address.sin_addr);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, SOMAXCONN) != 0) {
            close(listener_);
            throw std::runtime_error(std::string("no host can listen on ") + kAddress);
        }
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    RawHost(const RawHost&) = delete;
    RawHost& operator=(const RawHost&) = delete;
    ~RawHost() {
        stopping_ = true;
        thread_.join();
        close(listener_);
    }

    /// "http://127.0.0.2:" and the port.
    std::string origin() const {
        return std::string("http://") + kAddress + ":" + std::to_string(port_);
    }

private:
    void serve() {
        pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
        while (!stopping_) {
            if (poll(&waiting, 1, kPollMs) <= 0) {
                continue;
            }
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            // The request is read only so that closing does not reset the answer away.
            char request[4096];
            [[maybe_unused]] const auto read = recv(connection, request, sizeof request, 0);
            [[maybe_unused]] const auto sent = send(connection, answer_.data(), answer_.size(), 0);
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    std::string answer_;
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace support
