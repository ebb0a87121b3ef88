#pragma once

#include <filesystem>
#include <span>

namespace bake {

/// Takes the WAV file to write, the score and the instruments.
void bakeSound(std::span<const std::filesystem::path> arguments);

}  // namespace bake
