/*
 * Bakes one score into a WAV file; nothing is written if reading or mixing throws.
 */
#include "bake/sound_command.h"

#include "bake/files.h"
#include "bake/sound/mixdown.h"

namespace bake {

void bakeSound(std::span<const std::filesystem::path> arguments) {
    const Score score = readScore(arguments[1], arguments[2]);
    writeResult(arguments[0], platform::encodeWave(mixDown(score)));
}

}  // namespace bake
