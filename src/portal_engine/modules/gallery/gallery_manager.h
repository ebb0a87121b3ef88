#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/bitmap.h"
#include "platform/core/events.h"
#include "platform/display/sprite.h"

namespace portal_engine {

/// The event of the picture cache. It is never raised: a picture just appears in its holder.
struct GalleryManagerEvent {
    static constexpr std::string_view COMPLETE = "gallery_manager_complete";
};

/// Shows the portal's pictures, such as avatars and medals, in the containers that it is given. It
/// downloads one at a time, in the order asked, and keeps each for the whole run, decoded off the
/// loop and no larger than the largest holder shows of it. One that cannot be had is a single
/// white pixel from then on.
class GalleryManager final : public platform::EventDispatcher {
public:
    /// The cache needs no start.
    void activate() {}

    /// The picture replaces the holder's children, at its own size, and fades in: inside this call
    /// when it is at hand and no request waits before it. A holder that is gone by then is skipped.
    void getImage(platform::Sprite& holder, std::string_view url);
    /// Empties the holder, and drops the pictures that are still on their way to it.
    void clear(platform::Sprite& holder);

private:
    struct Request {
        std::string url;
        platform::Weak<platform::Sprite> sprite;
        /// The holder as it was asked for, to find its count by even when it is gone.
        const platform::Sprite* holder;
        /// The holder's clearings before the request; one more, and the request is dropped.
        unsigned clearings;
    };

    /// The requests in the queue for one holder, and how often the holder was emptied meanwhile.
    struct Waiting {
        unsigned requests = 0;
        unsigned clearings = 0;
    };

    void serveQueue();
    /// Takes the front request off the queue.
    void popFront();
    void download(const std::string& url);

    std::map<std::string, std::shared_ptr<const platform::Bitmap>> arr_images_;
    std::deque<Request> arr_query_;
    /// By holder, so that emptying one costs the same however long the queue.
    std::unordered_map<const platform::Sprite*, Waiting> waiting_;
    bool b_image_loading_ = false;
};

}  // namespace portal_engine
