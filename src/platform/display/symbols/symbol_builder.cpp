/*
 * Builds a tree of display objects from the XML of one symbol. The build method settles the
 * parameters and makes either a clip or a variant of another symbol; addChildren then makes,
 * places and animates an object for each child element. Elements that refer to other symbols lead
 * back into build on the same builder, so the depth count and the numbering of unnamed children
 * run through the whole tree.
 */
#include "platform/display/symbols/symbol_builder.h"

#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/display/image.h"
#include "platform/display/shape.h"
#include "platform/display/symbols/symbol_library.h"
#include "platform/display/text/input_field.h"

namespace platform {
namespace {

/// Deeper than this, a symbol is taken to use itself.
constexpr int kMaxDepth = 32;

/// An attribute that sets a number of a child, at rest or at a key.
struct Property {
    const char* attribute;
    // A pointer to the member lets one table serve both place, which writes the resting value, and
    // addTimeline, which animates it.
    double DisplayObject::*member;
    // Multiplies the written number, so a rotation of 180 is stored as pi.
    double unit = 1;
};

// Order matters in place, where later entries overwrite earlier ones: scale 2 with scaleX 3 gives
// 3 across and 2 down.
constexpr Property kProperties[] = {
    {"x", &DisplayObject::x},
    {"y", &DisplayObject::y},
    {"scale", &DisplayObject::scaleX},
    {"scale", &DisplayObject::scaleY},
    {"scaleX", &DisplayObject::scaleX},
    {"scaleY", &DisplayObject::scaleY},
    {"pivotX", &DisplayObject::pivotX},
    {"pivotY", &DisplayObject::pivotY},
    {"rotation", &DisplayObject::rotation, kRadiansPerDegree},
    {"alpha", &DisplayObject::alpha},
};

int wholeNumber(std::string_view text) {
    return toInt32(parseNumber(text));
}

/// Reads a list such as "1-3,5".
std::vector<int> framesIn(std::string_view list) {
    std::vector<int> frames;
    for (const auto& range : split(list, ',')) {
        // A single number is both front and back, so it yields one frame; "1-3,5" yields 1, 2, 3,
        // 5. A range whose end is below its start yields none.
        const auto ends = split(range, '-');
        for (int frame = wholeNumber(ends.front()); frame <= wholeNumber(ends.back()); ++frame) {
            frames.push_back(frame);
        }
    }
    return frames;
}

// Without a fill or stroke the colour is fully transparent, and the stroke is 1 wide by default
// only when a stroke colour is given.
std::shared_ptr<Shape> makeShape(const Attributes& rect) {
    constexpr Color kClear{kBlack, 0};
    return std::make_shared<Shape>(
        ShapeStyle{.width = rect.number("width"),
                   .height = rect.number("height"),
                   .radius = rect.number("radius"),
                   .fill = rect.color("fill").value_or(kClear),
                   .fillBottom = rect.color("fillBottom"),
                   .stroke = rect.color("stroke").value_or(kClear),
                   .strokeWidth = rect.number("strokeWidth", rect.has("stroke") ? 1 : 0)});
}

std::shared_ptr<Image> makePicture(const Attributes& picture) {
    auto image = std::make_shared<Image>(builtInPicture(picture.text("src")));
    // The fallbacks are the image's own measures, so a picture without width and height keeps its
    // size.
    image->setWidth(picture.number("width", image->width()));
    image->setHeight(picture.number("height", image->height()));
    image->tint = picture.color("tint").value_or(Color{kWhite}).rgb;
    return image;
}

// Unknown or absent alignment words fall back to left and top.
TextFormat formatOf(const Attributes& text) {
    const std::string align = text.text("align");
    const std::string valign = text.text("valign");
    return {.font = text.text("font"),
            .size = text.number("size", TextFormat().size),
            .color = text.color("color").value_or(Color()).rgb,
            .bold = text.flag("bold", false),
            .align = align == "center"  ? Align::Center
                     : align == "right" ? Align::Right
                                        : Align::Left,
            .verticalAlign = valign == "center"   ? VerticalAlign::Center
                             : valign == "bottom" ? VerticalAlign::Bottom
                                                  : VerticalAlign::Top};
}

template <class Field>
std::shared_ptr<Field> makeField(const Attributes& text) {
    return std::make_shared<Field>(text.number("width"), text.number("height"), text.text("text"),
                                   formatOf(text));
}

std::shared_ptr<TextField> makeText(const Attributes& text) {
    auto field = makeField<TextField>(text);
    field->wordWrap = text.flag("wrap", true);
    field->autoScale = text.flag("shrink", true);
    return field;
}

std::shared_ptr<InputField> makeInput(const Attributes& input) {
    auto field = makeField<InputField>(input);
    field->multiline = input.flag("multiline", false);
    // Wrapping follows multiline, so an input has no wrap attribute of its own, unlike a text.
    field->wordWrap = field->multiline;
    field->maxLength = toInt32(input.number("maxLength", field->maxLength));
    return field;
}

// Filters are appended in document order. An object can pass through here several times: a variant
// has its base's filters first, then its own, then those of the element that uses it.
void addFilters(DisplayObject& object, const Attributes& owner) {
    constexpr Filter kShadow{.distance = 2, .angle = 90, .color = {kBlack, 0.35}};
    for (const pugi::xml_node element : owner.element().children()) {
        const std::string_view kind = element.name();
        if (kind == "shadow" || kind == "glow") {
            const Attributes filter = owner.of(element);
            // A shadow and a glow differ only in these defaults, which each attribute can replace
            // singly.
            const Filter usual = kind == "shadow" ? kShadow : Filter();
            object.filters.push_back({.distance = filter.number("distance", usual.distance),
                                      .angle = filter.number("angle", usual.angle),
                                      .color = filter.color("color").value_or(usual.color),
                                      .blur = filter.number("blur", usual.blur),
                                      .strength = filter.number("strength", usual.strength)});
        }
    }
}

void place(DisplayObject& object, const Attributes& child) {
    for (const auto& [attribute, member, unit] : kProperties) {
        // An absent attribute leaves the member as the object was made, whereas visible and
        // touchable below are always written.
        if (child.has(attribute)) {
            object.*member = child.number(attribute) * unit;
        }
    }
    object.visible = child.flag("visible", true);
    object.touchable = child.flag("touchable", true);
    addFilters(object, child);
}

Ease easeOf(const Attributes& key) {
    // No ease attribute means linear, but a name that is not known is an error.
    const auto curve = key.has("ease") ? easeByName(key.text("ease")) : Ease::Linear;
    if (!curve) {
        key.fail("no such easing");
    }
    return *curve;
}

// Must run after place, because the resting values it reads become the first keys. Each property
// gets its own track from the key elements that mention it, so one key element may feed several
// tracks; a key with scale feeds both scaleX and scaleY.
void addTimeline(MovieClip& clip, DisplayObject& object, const Attributes& child) {
    if (child.has("frames")) {
        clip.setFramesOf(object, framesIn(child.text("frames")));
    }
    for (const auto& [attribute, member, unit] : kProperties) {
        // The resting value stands at frame 1. With x at 10 and a key at frame 5 with x 50, the
        // track runs from 10 at frame 1 to 50 at frame 5.
        std::vector<MovieClip::Key> keys{{1, object.*member, Ease::Linear}};
        for (const pugi::xml_node element : child.element().children("key")) {
            if (const Attributes key = child.of(element); key.has(attribute)) {
                keys.push_back(
                    {toInt32(key.number("frame")), key.number(attribute) * unit, easeOf(key)});
            }
        }
        // The resting key alone means that no key element names this property, so it is left
        // without animation.
        if (keys.size() > 1) {
            clip.animate(object, member, std::move(keys));
        }
    }
}

void addLabels(MovieClip& clip, std::string_view labels) {
    for (const auto& label : split(labels, ' ')) {
        // Takes entries such as "open:5"; those without exactly two parts are passed over.
        if (const auto parts = split(label, ':'); parts.size() == 2) {
            clip.addLabel(parts[0], wholeNumber(parts[1]));
        }
    }
}

std::optional<Rect> rectOf(const Attributes& group, const char* name) {
    if (!group.has(name)) {
        return std::nullopt;
    }
    // "0 0 100 50" is x, y, width and height. An absent attribute has already returned no
    // rectangle, which differs from an empty one.
    const auto parts = split(group.text(name), ' ');
    if (parts.size() != 4) {
        group.fail(std::string(name) + " takes four numbers");
    }
    return Rect{parseNumber(parts[0]), parseNumber(parts[1]), parseNumber(parts[2]),
                parseNumber(parts[3])};
}

/// The elements that say something about their parent instead of adding a child to it.
bool isModifier(std::string_view kind) {
    // A new modifier has to be listed here, or addChildren hands it to makeChild, which fails on
    // unknown kinds.
    return kind == "key" || kind == "shadow" || kind == "glow";
}

}  // namespace

std::shared_ptr<MovieClip> SymbolBuilder::build(pugi::xml_node symbol, SymbolParameters arguments) {
    for (const pugi::xml_attribute parameter : symbol.attributes()) {
        // The symbol's own attributes are the defaults. emplace keeps an existing entry, so with a
        // width of 100 on the symbol and an argument of 60, the result is 60.
        arguments.emplace(parameter.name(), parameter.value());
    }
    // Holds a pointer to the local arguments, so neither it nor anything made with of may outlive
    // this call.
    const Attributes attributes(symbol, arguments);
    // Counts nested uses and variants alike: 32 levels pass and the next one fails, which ends a
    // symbol that contains itself.
    if (++depth_ > kMaxDepth) {
        attributes.fail("uses itself");
    }
    auto clip = attributes.has("like") ? makeVariant(attributes, arguments) : makeClip(attributes);
    // Set after a variant's base has been built, so the variant's class name replaces that of the
    // base.
    clip->setClassName(symbol.attribute("class").value());
    addFilters(*clip, attributes);
    --depth_;
    return clip;
}

// Also makes groups and slots, which read their values with the parameters of the symbol around
// them. A button has two frames unless a length is given, other clips one.
std::shared_ptr<MovieClip> SymbolBuilder::makeClip(const Attributes& clip) {
    const bool isButton = std::string_view(clip.element().name()) == "button";
    auto made = std::make_shared<MovieClip>(toInt32(clip.number("length", isButton ? 2 : 1)));
    made->isButton = isButton;
    addLabels(*made, clip.text("labels"));
    made->clipRect = rectOf(clip, "clip");
    made->fixedBounds = rectOf(clip, "bounds");
    addChildren(*made, clip);
    if (clip.text("play") == "loop") {
        made->play();
    }
    return made;
}

std::shared_ptr<MovieClip> SymbolBuilder::makeInstance(const Attributes& use) {
    SymbolParameters arguments;
    for (const pugi::xml_attribute argument : use.element().attributes()) {
        // Expanded here with the outer symbol's parameters, so the inner symbol receives finished
        // text: with w at 30, "{w*2}" arrives as "60".
        arguments[argument.name()] = use.text(argument.name());
    }
    auto instance = build(symbolNamedBy(use, "class"), std::move(arguments));
    // Children written inside the use element go on top of the symbol's own, and are read with the
    // outer parameters.
    addChildren(*instance, use);
    return instance;
}

std::shared_ptr<MovieClip> SymbolBuilder::makeVariant(const Attributes& variant,
                                                      const SymbolParameters& arguments) {
    // The variant's attributes travel along as arguments and override the base's defaults. The
    // base's length, labels and rectangles are still read from the base element, so they change
    // only where it refers to a parameter.
    auto clip = build(symbolNamedBy(variant, "like"), arguments);
    addChildren(*clip, variant);
    return clip;
}

pugi::xml_node SymbolBuilder::symbolNamedBy(const Attributes& element, const char* name) const {
    const pugi::xml_node symbol = library_.description(element.text(name));
    if (!symbol) {
        element.fail("no symbol " + element.text(name));
    }
    return symbol;
}

std::shared_ptr<DisplayObject> SymbolBuilder::makeChild(const Attributes& child) {
    const std::string_view kind = child.element().name();
    if (kind == "group") {
        return makeClip(child);
    }
    if (kind == "use") {
        return makeInstance(child);
    }
    if (kind == "slot") {
        auto slot = makeClip(child);
        slot->setClassName(child.text("class"));
        return slot;
    }
    if (kind == "picture") {
        return makePicture(child);
    }
    if (kind == "rect") {
        return makeShape(child);
    }
    if (kind == "text") {
        return makeText(child);
    }
    if (kind == "input") {
        return makeInput(child);
    }
    // Never returns, so addChildren can use the result without a null check.
    child.fail("no such kind of child");
}

void SymbolBuilder::addChildren(MovieClip& clip, const Attributes& parent) {
    for (const pugi::xml_node element : parent.element().children()) {
        if (element.type() != pugi::node_element || isModifier(element.name())) {
            continue;
        }
        const Attributes child = parent.of(element);
        const auto object = makeChild(child);
        // The counter belongs to the builder, so generated names do not repeat between nested
        // symbols of one tree.
        object->name =
            child.has("name") ? child.text("name") : "instance" + std::to_string(++unnamed_);
        place(*object, child);
        clip.addChild(object);
        addTimeline(clip, *object, child);
    }
}

}  // namespace platform
