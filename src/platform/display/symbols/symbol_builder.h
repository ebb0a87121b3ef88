#pragma once

#include <memory>

#include "platform/display/movie_clip.h"
#include "platform/display/symbols/attributes.h"

namespace platform {

class SymbolLibrary;

/// Turns the description of one symbol into display objects.
class SymbolBuilder {
public:
    explicit SymbolBuilder(const SymbolLibrary& library) : library_(library) {}

    /// `arguments` take the place of the defaults of the symbol's parameters.
    std::shared_ptr<MovieClip> build(pugi::xml_node symbol, SymbolParameters arguments = {});

private:
    std::shared_ptr<MovieClip> makeClip(const Attributes& clip);
    std::shared_ptr<MovieClip> makeInstance(const Attributes& use);
    std::shared_ptr<MovieClip> makeVariant(const Attributes& variant,
                                           const SymbolParameters& arguments);
    pugi::xml_node symbolNamedBy(const Attributes& element, const char* name) const;
    std::shared_ptr<DisplayObject> makeChild(const Attributes& child);
    void addChildren(MovieClip& clip, const Attributes& parent);

    const SymbolLibrary& library_;
    int unnamed_ = 0;
    int depth_ = 0;
};

}  // namespace platform
