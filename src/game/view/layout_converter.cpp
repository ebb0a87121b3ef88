/*
 * Turns a layout, used as a template, into the elements of a screen. convertLayout picks the
 * direct children to convert, convertChild builds a new object for each, and the result maps each
 * child's name to that object and its named parts. Text is copied property by property, while
 * other elements take their textures by class name.
 */
#include "game/view/layout_converter.h"

#include "game/ui/assets.h"
#include "game/ui/button_switcher.h"
#include "game/ui/components/button_radio.h"
#include "platform/core/strings.h"
#include "platform/display/text/text_field.h"

using namespace platform;

namespace game {

namespace {

enum ButtonTexture { kUp, kDown, kDisabled };

// Any name with "instance" in it counts as unnamed, so a child called "instance12" is left out.
bool isNamed(const DisplayObject& child) {
    return !contains(child.name, "instance");
}

std::shared_ptr<TextField> transformToDisplayTF(const TextField& source, Point position) {
    const Rect box = source.localBounds();
    auto field = std::make_shared<TextField>(box.width, box.height, source.text(), source.format);
    field->name = source.name;
    field->autoScale = true;
    field->wordWrap = source.wordWrap;
    if (!source.filters.empty()) {
        // Of several filters only the first is carried over.
        field->filters = {source.filters.front()};
    }
    field->setPosition(position);
    return field;
}

Sprite::Children namedPartsOf(const DisplayObject& child) {
    const auto* composite = dynamic_cast<const Sprite*>(&child);
    // A composite with one child or none has no parts to report.
    if (!composite || composite->numChildren() <= 1) {
        return {};
    }
    Sprite::Children parts;
    for (const auto& part : composite->children()) {
        if (isNamed(*part)) {
            const auto* text = dynamic_cast<const TextField*>(part.get());
            // Text is rebuilt at the composite's position; any other part is the layout's own
            // object, shared and not copied.
            parts.push_back(text ? transformToDisplayTF(*text, child.position()) : part);
        }
    }
    return parts;
}

std::shared_ptr<DisplayObject> makeElement(std::string_view name, const Textures& textures) {
    if (!contains(name, "Btn")) {
        return std::make_shared<FrameClip>(textures);
    }
    const auto state = [&](std::size_t index) {
        // A missing picture gives an empty texture: with two textures, kDisabled (2) is past the
        // end.
        return index < textures.size() ? textures[index] : Texture();
    };
    // "Switcher" is tested first, so a name with both words gives a switcher.
    if (contains(name, "Switcher")) {
        return std::make_shared<ButtonSwitcher>(state(kUp), "", state(kDown));
    }
    if (contains(name, "Radio")) {
        return std::make_shared<ButtonRadio>(textures);
    }
    auto button = std::make_shared<Button>(state(kUp), "", state(kDown));
    button->setDisabledState(state(kDisabled));
    return button;
}

FormElement convertChild(const DisplayObject& child, bool keepScale) {
    if (const auto* text = dynamic_cast<const TextField*>(&child)) {
        return {.obj = transformToDisplayTF(*text, child.position())};
    }
    const auto element = makeElement(child.name, Assets::getTextures(child.className()));
    element->name = child.name;
    element->setPosition(child.position());
    if (keepScale) {
        element->scaleX = child.scaleX;
        element->scaleY = child.scaleY;
    }
    return {.obj = element, .elems = namedPartsOf(child)};
}

}  // namespace

FormVO convertLayout(const Sprite& layout, Sprite& screen, bool keepScale) {
    FormVO built;
    for (const auto& child : layout.children()) {
        if (isNamed(*child) && !contains(child->className(), "MovieClip")) {
            FormElement element = convertChild(*child, keepScale);
            screen.addChild(element.obj);
            // The element is moved from here, so addChild has to come first. If a name repeats,
            // both objects are on the screen, but the entry belongs to the later one.
            built.dicFormElements[child->name] = std::move(element);
        }
    }
    return built;
}

}  // namespace game
