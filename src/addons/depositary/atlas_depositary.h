#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/codec/xml.h"
#include "platform/core/events.h"
#include "platform/display/movie_clip.h"
#include "platform/display/texture_atlas.h"

namespace addons {

/// Holds a group of texture atlases and hands their textures out by name. What no atlas has is
/// drawn, once, from the application's symbol of that name.
///
/// Loading starts with the constructor; `Event::COMPLETE` is raised one frame of the renderer after
/// the last atlas is in. An atlas file that cannot be read or used is a `FatalError`.
class KelvarixGameFrameworkAbstractAtlasDepositary : public platform::EventDispatcher {
public:
    /// A path in the application directory, or the description itself.
    using Description = std::variant<std::string, platform::Xml>;
    /// A path in which "@" stands for the format; or a picture; or a compressed texture's bytes.
    using AtlasImage =
        std::variant<std::string, std::shared_ptr<const platform::Bitmap>, platform::Bytes>;

    KelvarixGameFrameworkAbstractAtlasDepositary(std::string_view name,
                                                 std::vector<Description> descriptions,
                                                 std::vector<AtlasImage> images);

    const std::string& name() const { return name_; }
    bool completed() const { return completed_; }

    /// From the first atlas that has it.
    std::optional<platform::Texture> getTexture(std::string_view textureName);
    /// The textures whose names begin with the prefix, in name order, from the first atlas that has
    /// any; else the frames of the symbol. Never empty: an unknown prefix is a `FatalError`.
    const platform::Textures& getTextures(std::string_view prefix);
    /// The symbol as one texture. An unknown one is a `FatalError`.
    platform::Texture getTextureByInstanceName(std::string_view className);

    /// A new instance of the symbol named after the last "."; null when there is none.
    static std::shared_ptr<platform::MovieClip> getDisplayObjectByName(std::string_view className);
    static std::shared_ptr<const platform::Bitmap> getBitmapDataByName(std::string_view className);
    /// A picture of each frame of the symbol; of a button, its up and its down state.
    static std::vector<std::shared_ptr<platform::Bitmap>> getBitmapDatas(
        std::string_view className);

    /// The object, or the part of it under its child "hint", trimmed to its visible pixels.
    static std::shared_ptr<platform::Bitmap> getBitmapDataByDisplayObject(
        const platform::DisplayObject& object);
    static platform::Texture getTextureByDisplayObject(const platform::DisplayObject& object);

private:
    struct Queued {
        Description description;
        std::string imagePath;
    };

    void ini(std::vector<Description> descriptions, std::vector<AtlasImage> images);
    void addEmbedded(const Description& description, const AtlasImage& image);
    void loadNext();
    void loadImage(const platform::Xml& description, std::string_view pathPattern);
    void complete();
    platform::Textures findTextures(std::string_view prefix) const;

    std::string name_;
    std::vector<Queued> queue_;
    std::vector<platform::TextureAtlas> atlases_;
    std::map<std::string, platform::Texture, std::less<>> textures_;
    std::map<std::string, platform::Textures, std::less<>> lists_;
    bool completed_ = false;
};

}  // namespace addons
