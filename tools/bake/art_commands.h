#pragma once

#include <filesystem>
#include <span>

namespace bake {

/// The arguments are RESULT.png, SOURCE.svg and any number of PART.svg. A result whose name ends
/// in "@2x" gets two pixels to each unit of the source.
void bakePicture(std::span<const std::filesystem::path> arguments);

/// The arguments are RESULT.xml, RESULT.png, RESULT.atf, the folder of the sheets and any number
/// of PART.svg.
void bakeAtlas(std::span<const std::filesystem::path> arguments);

}  // namespace bake
