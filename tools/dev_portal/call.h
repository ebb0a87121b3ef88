#pragma once

#include <string>

#include "platform/core/value.h"

namespace dev_portal {

/// One remote call as it came over the socket, and what the services made of it.
struct Call {
    std::string service;
    std::string method;
    /// In the order sent, the signature last.
    platform::List arguments;
    /// The same by name ("site", "session", "game_info", "score": see methods.cpp), JSON texts
    /// parsed.
    platform::Record named;
    bool signatureValid = false;
    /// Absent when the call was made to fail, or is none of the services' methods.
    platform::Value reply;
};

}  // namespace dev_portal
