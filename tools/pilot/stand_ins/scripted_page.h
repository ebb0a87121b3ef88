#pragma once

#include <map>
#include <string>

#include "platform/services/page_bridge.h"

namespace pilot {

/// A hosting page that has just the functions that it was given answers for. Every call, answered
/// or not, is recorded as a "page" effect.
class ScriptedPage final : public platform::PageBridge {
public:
    void setAnswer(std::string_view function, platform::Value answer);
    /// Calls into the game; false when it offers no such callback.
    bool callBack(const std::string& name, const platform::List& arguments);

    std::optional<platform::Value> call(std::string_view function,
                                        const platform::List& arguments) override;
    void addCallback(std::string_view name,
                     platform::Callback<const platform::List&> callback) override;
    std::string address() const override;

private:
    platform::Record answers_;
    std::map<std::string, platform::Callback<const platform::List&>> callbacks_;
};

}  // namespace pilot
