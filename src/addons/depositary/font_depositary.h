#pragma once

#include <memory>

#include "platform/codec/xml.h"
#include "platform/display/text/bitmap_font.h"

namespace addons {

/// Registers one bitmap font, under the name that its description gives it. An empty description
/// registers nothing.
class KelvarixGameFrameworkAbstractFontDepositary {
public:
    KelvarixGameFrameworkAbstractFontDepositary(const platform::Xml& description,
                                                std::shared_ptr<const platform::Bitmap> image) {
        if (!description.empty()) {
            const auto letters = platform::Texture::fromBitmap(std::move(image));
            registerBitmapFont(std::make_shared<platform::BitmapFont>(letters, description.root()));
        }
    }
};

}  // namespace addons
