/*
 * Reports what is on the screen, as data or as a picture. `tree` describes each sighting from
 * `visibleObjects`, first with the keys that all share and then with those of its kind, while
 * `shot` writes the host's picture to a file. Neither steps the host, so both show the state that
 * the last frame left.
 */
#include <cmath>
#include <fstream>

#include "pilot/commands/commands.h"
#include "pilot/pilot.h"
#include "pilot/sighting.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"
#include "platform/display/button.h"
#include "platform/display/frame_clip.h"
#include "platform/display/movie_clip.h"

using namespace platform;

namespace pilot {
namespace {

/// Keeps the noise of the transforms out of the answers.
double rounded(double number) {
    constexpr double kThousandths = 1000;
    // For example, 12.34567 becomes 12345.67, then 12346, and is reported as 12.346.
    return std::round(number * kThousandths) / kThousandths;
}

/// Adds the keys that only some kinds of object have.
void addParticulars(const DisplayObject& object, Record& entry) {
    // An empty text field still gets the key, with an empty string; only an object that is no text
    // field goes without.
    if (const auto text = shownText(object)) {
        entry.set("text", *text);
    }
    if (const auto* button = dynamic_cast<const Button*>(&object)) {
        entry.set("enabled", button->enabled());
    } else if (object.handCursor) {
        // The portal's buttons are plain clips, switched off by letting the pointer pass.
        entry.set("enabled", object.touchable);
    }
    if (const auto* movie = dynamic_cast<const MovieClip*>(&object)) {
        entry.set("frame", movie->currentFrame());
    }
    if (const auto* clip = dynamic_cast<const FrameClip*>(&object)) {
        entry.set("frame", clip->currentFrame());
    }
}

Record describe(const Sighting& sighting) {
    // These numbers come from `area`, while `press` aims at the centre of `shownArea`, so for an
    // object partly cut off the two centres can differ.
    const Rect area = sighting.area();
    Record entry{{"name", sighting.object->name},
                 {"class", sighting.object->className()},
                 {"x", rounded(area.x)},
                 {"y", rounded(area.y)},
                 {"w", rounded(area.width)},
                 {"h", rounded(area.height)},
                 {"alpha", rounded(sighting.alpha)}};
    addParticulars(*sighting.object, entry);
    return entry;
}

Reply tree(Pilot& /*pilot*/, Arguments /*arguments*/) {
    List objects;
    // The order is kept, so of several objects with one name the last in the list is the topmost.
    for (const Sighting& sighting : visibleObjects()) {
        objects.emplace_back(describe(sighting));
    }
    Reply reply;
    reply.keys.set("objects", std::move(objects));
    return reply;
}

Reply shot(Pilot& /*pilot*/, Arguments arguments) {
    const std::string file(trim(arguments.rest()));
    if (file.empty()) {
        return Reply::badArguments();
    }
    const Bytes png = encodePng(*HeadlessHost::picture());
    // Flushing before the test brings out write errors that would otherwise surface only when the
    // stream is destroyed, unnoticed. A file that cannot be opened fails the same test. Binary
    // mode keeps the PNG's bytes from being changed as line ends.
    if (!(std::ofstream(file, std::ios::binary) << asText(png) << std::flush)) {
        return Reply::failure("cannot write " + file);
    }
    return {};
}

}  // namespace

Commands screenCommands() {
    return {
        {"tree", "", "List the visible objects of both stages, back to front", tree},
        {"shot", "FILE", "Write the screen as PNG", shot},
    };
}

}  // namespace pilot
