/*
 * Gathers texture atlases and answers requests from them, or from library symbols drawn on demand.
 * Embedded atlases are made during construction, while files are loaded one after another:
 * `loadNext` takes an entry, `loadImage` adds its atlas and calls `loadNext` again, and an empty
 * queue leads to `complete`. The atlases are searched in the order they were added, so the first
 * one that holds a name wins. Single textures and lists are cached apart, by the name or prefix
 * asked for.
 */
#include "addons/depositary/atlas_depositary.h"

#include <cmath>

#include <fmt/format.h>

#include "addons/addons.h"
#include "platform/codec/atf.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/painter.h"
#include "platform/display/symbols/symbol_library.h"

namespace addons {

using namespace platform;
using Addons = KelvarixGameFrameworkAddons;
using Depositary = KelvarixGameFrameworkAbstractAtlasDepositary;

namespace {

constexpr std::string_view kLibrary = "application";
constexpr int kButtonStates = 2;

[[noreturn]] void throwUnreadable(std::string_view path) {
    throw FatalError(fmt::format("cannot read the atlas file {}", path));
}

std::size_t texturesListedIn(const Xml& description) {
    const auto entries = description.root().children("texture");
    return static_cast<std::size_t>(std::distance(entries.begin(), entries.end()));
}

// Without a dot `rfind` gives `npos`, and adding 1 wraps it to 0, so "ui.Button" becomes "Button"
// and a plain "Button" stays whole.
std::string_view lastPart(std::string_view className) {
    return className.substr(className.rfind('.') + 1);
}

// A null symbol is logged and still returned, so callers have to test for it.
template <class Symbol>
Symbol logIfMissing(Symbol symbol, std::string_view className) {
    if (!symbol) {
        debugLog(fmt::format(
            "Error: GameFormAsset '{}' class is not exist. Check Linkage Name In Library",
            className));
    }
    return symbol;
}

[[noreturn]] void throwUnknown(std::string_view name) {
    throw FatalError(fmt::format("no atlas and no symbol holds the texture {}", name));
}

// A sprite's child named "hint" sets the area in place of the sprite's own bounds, so its art can
// be larger than what is captured.
Rect captureArea(const DisplayObject& object) {
    const auto* container = dynamic_cast<const Sprite*>(&object);
    const auto hint = container ? container->getChildByName("hint") : nullptr;
    return hint ? hint->localBounds() : object.localBounds();
}

}  // namespace

Depositary::KelvarixGameFrameworkAbstractAtlasDepositary(std::string_view name,
                                                         std::vector<Description> descriptions,
                                                         std::vector<AtlasImage> images)
    : name_(name) {
    ini(std::move(descriptions), std::move(images));
}

void Depositary::ini(std::vector<Description> descriptions, std::vector<AtlasImage> images) {
    if (descriptions.size() != images.size()) {
        debugLog(
            fmt::format("Warrning. Depositary {} don't have equival amount of XML & PNG", name_));
    }
    // Pairs go by position, and what is left over in the longer list is ignored: three
    // descriptions with two images make two pairs. The image alone decides the route, as a path is
    // queued even when its description is embedded. Embedded atlases therefore come before those
    // from files, wherever they stand in the list.
    for (std::size_t i = 0; i < std::min(descriptions.size(), images.size()); ++i) {
        if (auto* path = std::get_if<std::string>(&images[i])) {
            queue_.push_back({std::move(descriptions[i]), std::move(*path)});
        } else {
            addEmbedded(descriptions[i], images[i]);
        }
    }
    // Called with an empty queue too, which is how a depositary without files gets to `complete`.
    loadNext();
}

void Depositary::addEmbedded(const Description& description, const AtlasImage& image) {
    const auto* document = std::get_if<Xml>(&description);
    const auto* compressed = std::get_if<Bytes>(&image);
    // `ini` has already taken out the paths, so an image that is not compressed bytes is expected
    // to be a bitmap here. An embedded image also needs an embedded description; with a path for
    // one, the pair is logged and skipped.
    const auto bitmap =
        compressed ? decodeAtf(*compressed) : std::get<std::shared_ptr<const Bitmap>>(image);
    if (document && bitmap) {
        atlases_.emplace_back(bitmap, document->root());
    } else {
        debugLog(fmt::format("Depositary {} cannot make an embedded atlas", name_));
    }
}

void Depositary::loadNext() {
    if (queue_.empty()) {
        complete();
        return;
    }
    // Moved out before the erase, which would destroy the entry under a reference. The callback
    // below takes a copy, since it runs after this method has returned.
    const Queued next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    if (const auto* embedded = std::get_if<Xml>(&next.description)) {
        loadImage(*embedded, next.imagePath);
        return;
    }
    const auto& path = std::get<std::string>(next.description);
    const auto onDescription = [this, path, next](const std::optional<Xml>& description) {
        // A description that parses but lists no textures is as fatal as one that cannot be read.
        if (!description || texturesListedIn(*description) == 0) {
            throwUnreadable(path);
        }
        loadImage(*description, next.imagePath);
    };
    Addons::asynLoadXML(path, {this, onDescription});
}

void Depositary::loadImage(const Xml& description, std::string_view pathPattern) {
    // The same test picks the ending that replaces "@" and the loader below, so an "atf" path
    // always goes to the compressed loader.
    const std::string path = Addons::instance().getPathByScale(pathPattern);
    const auto onImage = [this, description, path](const std::shared_ptr<Bitmap>& image) {
        if (!image) {
            throwUnreadable(path);
        }
        const TextureAtlas& atlas = atlases_.emplace_back(image, description.root());
        // The atlas must yield as many textures as its description lists: 11 out of 12 ends the
        // loading with an error here, not later at the first request for the lost one.
        if (atlas.getTextures("").size() != texturesListedIn(description)) {
            throw FatalError(fmt::format("the atlas file {} does not fit its description", path));
        }
        // Going on only now keeps the atlases in the order of the queue, and with it the order of
        // the search.
        loadNext();
    };
    if (Addons::instance().usesCompressedTextures()) {
        // The upload goes on without waiting, and the atlas is made once it is done.
        const auto onBytes = [this, onImage](std::optional<Bytes> bytes) {
            if (!bytes) {
                // Goes through the picture's own handler, so that a file that cannot be read and
                // one that cannot be decoded end in the same error.
                onImage(nullptr);
                return;
            }
            pictureDecoder().decode(std::move(*bytes), decodeAtfPixels, {this, onImage});
        };
        Addons::asyncLoadAtf(path, {this, onBytes});
    } else {
        Addons::asyncLoadImage(path, {this, onImage});
    }
}

void Depositary::complete() {
    completed_ = true;
    // The constructor can get here before its caller has had a chance to add a listener, so the
    // event waits for a frame of the renderer. The flag is set at once.
    Addons::instance().delay({this, [this] { dispatchEvent(Event::COMPLETE); }});
}

std::optional<Texture> Depositary::getTexture(std::string_view textureName) {
    if (const auto cached = textures_.find(textureName); cached != textures_.end()) {
        return cached->second;
    }
    for (const TextureAtlas& atlas : atlases_) {
        if (auto texture = atlas.getTexture(textureName)) {
            textures_.emplace(textureName, *texture);
            return texture;
        }
    }
    // A miss is not cached, so a name asked for too early can still be found once its atlas is in.
    return std::nullopt;
}

// Ask after the loading is complete: a list drawn from symbols before then is kept, and would go
// on hiding the atlas's textures.
const Textures& Depositary::getTextures(std::string_view prefix) {
    const auto cached = lists_.find(prefix);
    return cached != lists_.end() ? cached->second
                                  : lists_.emplace(prefix, findTextures(prefix)).first->second;
}

Textures Depositary::findTextures(std::string_view prefix) const {
    for (const TextureAtlas& atlas : atlases_) {
        // The first atlas with a match supplies the whole list; frames of the same prefix in a
        // later atlas are not added.
        if (Textures found = atlas.getTextures(prefix); !found.empty()) {
            return found;
        }
    }
    debugLog(fmt::format(
        "Warning: Texture {} is not exits in ATLASES. It will be generated from LIBRARY", prefix));
    Textures drawn;
    for (const auto& frame : getBitmapDatas(prefix)) {
        drawn.push_back(Texture::fromBitmap(frame));
    }
    if (drawn.empty()) {
        throwUnknown(prefix);
    }
    return drawn;
}

// Shares its cache with `getTexture`, so a texture that either has stored under a name is returned
// by both. The key is the full class name, although the symbol is looked up by its last part.
Texture Depositary::getTextureByInstanceName(std::string_view className) {
    if (const auto cached = textures_.find(className); cached != textures_.end()) {
        return cached->second;
    }
    const auto symbol = getDisplayObjectByName(className);
    if (!symbol) {
        throwUnknown(className);
    }
    return textures_.emplace(className, getTextureByDisplayObject(*symbol)).first->second;
}

std::shared_ptr<MovieClip> Depositary::getDisplayObjectByName(std::string_view className) {
    return logIfMissing(symbols(kLibrary).create(lastPart(className)), className);
}

std::shared_ptr<const Bitmap> Depositary::getBitmapDataByName(std::string_view className) {
    return logIfMissing(symbols(kLibrary).bitmap(lastPart(className)), className);
}

std::vector<std::shared_ptr<Bitmap>> Depositary::getBitmapDatas(std::string_view className) {
    std::vector<std::shared_ptr<Bitmap>> pictures;
    if (const auto clip = getDisplayObjectByName(className)) {
        // A button gives two pictures whatever its number of frames, other clips one for each
        // frame. Frames count from 1.
        const int frames = clip->isButton ? kButtonStates : clip->totalFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            clip->gotoAndStop(frame);
            pictures.push_back(getBitmapDataByDisplayObject(*clip));
        }
    }
    return pictures;
}

std::shared_ptr<Bitmap> Depositary::getBitmapDataByDisplayObject(const DisplayObject& object) {
    const Rect area = captureArea(object);
    // Rounded up so that a part of a pixel at the edge keeps its place: a width of 10.2 gives 11.
    Bitmap capture(toInt32(std::ceil(area.width)), toInt32(std::ceil(area.height)));
    if (!area.empty()) {
        // Moves the area's corner to the bitmap's origin: an area starting at x -5 is shifted 5 to
        // the right.
        paint(object, capture, Matrix::translation(-area.x, -area.y));
    }
    return trimmed(capture);
}

Texture Depositary::getTextureByDisplayObject(const DisplayObject& object) {
    return Texture::fromBitmap(getBitmapDataByDisplayObject(object));
}

}  // namespace addons
