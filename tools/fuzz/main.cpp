// The entry points that libFuzzer calls. The environment variable FUZZ_TARGET names the target;
// without it the program lists their names. FUZZ_SEEDS names a folder to put its seeds into.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "fuzz/targets.h"
#include "fuzz/words.h"
#include "platform/store/disk.h"

namespace {

const fuzz::Target& findTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto targets = fuzz::targets();
    const auto found = std::ranges::find(targets, name ? name : "", &fuzz::Target::name);
    if (found == targets.end()) {
        for (const fuzz::Target& target : targets) {
            std::cout << target.name << '\n';
        }
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    return *found;
}

const fuzz::Target& chosenTarget() {
    static const fuzz::Target& target = findTarget();
    return target;
}

void writeSeeds(const fuzz::Target& target, const std::filesystem::path& folder) {
    for (int number = 0; const platform::Bytes& seed : target.seeds()) {
        if (platform::writeFileAtomically(folder / ("seed" + std::to_string(++number)), seed)) {
            std::cerr << "cannot write into " << folder << '\n';
            std::exit(EXIT_FAILURE);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const fuzz::Target& target = chosenTarget();
    // A changed document may name any host, and none of them is to hear from the fuzzer.
    for (const char* variable : {"http_proxy", "https_proxy"}) {
        setenv(variable, "http://127.0.0.1:1", /*replace=*/1);
    }
    setenv("no_proxy", "localhost", /*replace=*/1);
    if (const char* folder = std::getenv("FUZZ_SEEDS")) {
        writeSeeds(target, folder);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget().feed({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t most, unsigned seed) {
    if (chosenTarget().mutation == fuzz::Mutation::Bytes) {
        return LLVMFuzzerMutate(data, size, most);
    }
    constexpr double kShareOfWordSwaps = 0.7;
    platform::Random dice(seed);
    const std::string before(platform::asText({data, size}));
    std::string changed =
        dice.next() < kShareOfWordSwaps
            ? fuzz::swapWord(before, dice)
            : std::string(platform::asText({data, LLVMFuzzerMutate(data, size, most)}));
    if (changed.size() > most || !fuzz::isDocument(changed)) {
        changed = before;
    }
    return changed.copy(reinterpret_cast<char*>(data), most);
}
