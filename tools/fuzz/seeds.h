/*
 * Declares the functions that supply starting inputs, one for each kind of document or encoding;
 * their type is that of the seeds field of Target, so the target table can hold them as plain
 * function pointers.
 */
#pragma once

#include <vector>

#include "platform/core/bytes.h"

namespace fuzz {

std::vector<platform::Bytes> amf3Seeds();
std::vector<platform::Bytes> envelopeSeeds();
std::vector<platform::Bytes> packedSeeds();
std::vector<platform::Bytes> jsonSeeds();
std::vector<platform::Bytes> settingsSeeds();
std::vector<platform::Bytes> xmlSeeds();
std::vector<platform::Bytes> atfSeeds();
std::vector<platform::Bytes> pictureSeeds();
std::vector<platform::Bytes> manifestSeeds();
std::vector<platform::Bytes> atlasSeeds();
std::vector<platform::Bytes> siteListSeeds();
std::vector<platform::Bytes> gameSettingsSeeds();
std::vector<platform::Bytes> skinListSeeds();
std::vector<platform::Bytes> catalogueSeeds();
std::vector<platform::Bytes> saveSeeds();

}  // namespace fuzz
