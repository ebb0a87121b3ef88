#pragma once

#include <memory>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/value.h"
#include "platform/services/outside_client.h"

namespace platform {

class Sprite;

/// The client of the advertising network MochiAds.
class MochiAdsClient : public OutsideClient {
public:
    /// `started` may come first; then exactly one of the others does.
    struct Callbacks {
        Callback<> started;
        Callback<> finished;
        Callback<> failed;
        Callback<> skipped;
    };

    virtual void showPreGameAd(const Record& options, std::shared_ptr<Sprite> container,
                               Callbacks callbacks) = 0;
};

/// The client of the advertising network Intergi.
class IntergiClient : public OutsideClient {
public:
    virtual void initialise(std::string_view gameId, std::string_view tag) = 0;
    /// Calls back once, with whether an advertisement was shown, unless it answers false.
    virtual bool showAd(std::shared_ptr<Sprite> container, double width, double height,
                        std::string_view loadingText, Callback<bool> done) = 0;
};

}  // namespace platform
