#pragma once

#include <memory>
#include <string>

namespace bench {

/// A web server on another loopback address, 127.0.0.2, that no settings name: the far host of
/// a portal's pictures. It answers every path with the same picture, from its own thread.
class PictureHost {
public:
    /// With that file, such as a PNG, for every request.
    explicit PictureHost(std::string picture);
    PictureHost(const PictureHost&) = delete;
    PictureHost& operator=(const PictureHost&) = delete;
    ~PictureHost();

    /// "http://127.0.0.2:" and the port.
    std::string origin() const;
    /// The requests served so far.
    int served() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace bench
