#pragma once

#include <string_view>

#include "platform/core/value.h"

namespace platform {

/// The client of an outside service that publishes links.
class ShareClient {
public:
    virtual ~ShareClient() = default;

    /// Lets the player share the address through the service of that code.
    virtual void share(std::string_view address, std::string_view service,
                       const Record& options) = 0;
};

/// Opens the page of the setting "share_url", with everything in its query. Without the setting
/// nothing is opened.
class WebShareClient final : public ShareClient {
public:
    void share(std::string_view address, std::string_view service, const Record& options) override;
};

}  // namespace platform
