/*
 * Indexes symbol descriptions by class name and makes clips or pictures from them on demand.
 * Libraries and pictures are cached in per-run storage and read from the built-in files on first
 * use. Libraries stay in that cache, while pictures are held weakly and decoded again once nobody
 * uses them.
 */
#include "platform/display/symbols/symbol_library.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/codec/picture.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/display/symbols/symbol_builder.h"
#include "platform/store/disk.h"
#include "platform/store/files.h"

namespace platform {
namespace {

/// The densities at which pictures are baked, the usual one first.
constexpr int kDensities[] = {2, 1};

struct Libraries {
    // Entries of a map stay in place as others are added, so the references that symbols returns
    // remain valid.
    std::map<std::string, SymbolLibrary, std::less<>> byName;
};

struct Pictures {
    struct Entry {
        // Weak, so the cache does not keep the pixels in memory by itself.
        std::weak_ptr<const Bitmap> bitmap;
        int density = 1;
    };
    std::map<std::string, Entry, std::less<>> byPath;
};

bool isBitmap(pugi::xml_node symbol) {
    return std::string_view(symbol.name()) == "bitmap";
}

SymbolLibrary readLibrary(std::string_view name) {
    const std::string folder = fmt::format("symbols/{}", name);
    SymbolLibrary library;
    std::error_code missing;
    // With an error code the iterator does not throw on a folder that cannot be opened; the
    // library is then empty.
    for (const auto& file : std::filesystem::directory_iterator(builtInPath(folder), missing)) {
        library.add(builtInXml(folder + "/" + file.path().filename().string()));
    }
    return library;
}

Texture readPicture(std::string_view path) {
    for (const int density : kDensities) {
        const auto file = readFile(builtInPath(fmt::format("pictures/{}@{}x.png", path, density)));
        // A file that cannot be decoded counts like one that is absent, and the next density is
        // tried.
        if (auto bitmap = file ? decodePicture(*file) : nullptr) {
            return Texture::fromBitmap(std::move(bitmap), density);
        }
    }
    throw FatalError(fmt::format("the picture {} is missing or damaged", path));
}

}  // namespace

void SymbolLibrary::add(Xml document) {
    for (const pugi::xml_node symbol : document.root().children()) {
        const pugi::xml_attribute className = symbol.attribute("class");
        // Nodes without a class attribute are skipped.
        if (className && !symbols_.emplace(className.value(), symbol).second) {
            throw FatalError(fmt::format("the symbol {} is described twice", className.value()));
        }
    }
    // The stored nodes are handles into the document's memory, so the document must be kept as
    // long as they are.
    documents_.push_back(std::move(document));
}

std::vector<std::string> SymbolLibrary::classNames() const {
    std::vector<std::string> names;
    names.reserve(symbols_.size());
    for (const auto& [className, symbol] : symbols_) {
        names.push_back(className);
    }
    return names;
}

std::shared_ptr<MovieClip> SymbolLibrary::create(std::string_view className) const {
    const pugi::xml_node symbol = description(className);
    // A new builder for each call starts the depth and the numbering at zero, so every instance of
    // a symbol gets the same generated names.
    return symbol && !isBitmap(symbol) ? SymbolBuilder(*this).build(symbol) : nullptr;
}

std::shared_ptr<const Bitmap> SymbolLibrary::bitmap(std::string_view className) const {
    const pugi::xml_node symbol = description(className);
    // An empty node has an empty name, so an unknown class gives null here too.
    return isBitmap(symbol) ? builtInPicture(symbol.attribute("src").value()).bitmap : nullptr;
}

pugi::xml_node SymbolLibrary::description(std::string_view className) const {
    const auto found = symbols_.find(className);
    return found != symbols_.end() ? found->second : pugi::xml_node();
}

SymbolLibrary& symbols(std::string_view library) {
    auto& byName = perRun<Libraries>().byName;
    const auto found = byName.find(library);
    return (found != byName.end() ? found : byName.emplace(library, readLibrary(library)).first)
        ->second;
}

Texture builtInPicture(std::string_view path) {
    // Creates an empty entry for a new path. If reading then throws, the entry still holds no
    // bitmap and the next call tries again.
    auto& entry = perRun<Pictures>().byPath[std::string(path)];
    if (auto bitmap = entry.bitmap.lock()) {
        return Texture::fromBitmap(std::move(bitmap), entry.density);
    }
    Texture picture = readPicture(path);
    entry = {picture.bitmap, static_cast<int>(picture.density)};
    return picture;
}

}  // namespace platform
