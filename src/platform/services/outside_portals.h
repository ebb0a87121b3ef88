#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/value.h"
#include "platform/services/outside_client.h"

namespace platform {

class DisplayObject;
class Sprite;

// The first three are used only once the portal's module, a manifest that names the client's
// `kClassName`, has come from one of the portal's hosts.

/// The client of the portal Kongregate.
class KongregateClient : public OutsideClient {
public:
    static constexpr std::string_view kClassName = "KongregateClient";

    virtual void connect() = 0;
    virtual bool submitStatistic(std::string_view name, double value) = 0;
};

/// The client of the portal MindJolt, which has an advertisement of its own.
class MindJoltClient : public OutsideClient {
public:
    static constexpr std::string_view kClassName = "MindJoltClient";

    virtual void connect(std::string_view id, std::shared_ptr<Sprite> container) = 0;
    // These two call back once, unless they answer false.
    virtual bool submitScore(double score, const std::optional<std::string>& board,
                             Callback<> handled) = 0;
    virtual bool showPreGameAd(std::shared_ptr<Sprite> container, Callback<> finished) = 0;
};

/// The client of the portal Newgrounds.
class NewgroundsClient : public OutsideClient {
public:
    static constexpr std::string_view kClassName = "NewgroundsClient";

    virtual void connect(std::string_view address, const Record& launchParameters,
                         std::string_view id, std::string_view encryptionKey) = 0;
    /// What announces an unlocked medal; null when the client shows nothing.
    virtual std::shared_ptr<DisplayObject> createMedalPopup() = 0;
    virtual bool sendScore(std::string_view board, double score) = 0;
    virtual bool unlockMedal(std::string_view name) = 0;
};

/// The client of the portal Kizi.
class KiziClient : public OutsideClient {
public:
    virtual void setContext(std::string_view gameName, std::string_view encryptionKey) = 0;
    /// Calls back once, with whether it is connected.
    virtual void connect(std::string_view address, const Record& launchParameters, int logLevel,
                         Callback<bool> done) = 0;
    virtual void reportScore(std::string_view name, double score) = 0;
};

}  // namespace platform
