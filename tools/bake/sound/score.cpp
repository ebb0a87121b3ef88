/*
 * Builds a score from two XML files, one with the piece and one with the instruments it may name.
 * The shared notation is read first, because each track's text is parsed with its tempo and
 * phrases. Each track then gets its own copy of an instrument, its melody and its place in the
 * mix, and the lengths are compared once all tracks are there. Numbers pass through readNumbers,
 * so the defaults are those of the structs being filled.
 */
#include "bake/sound/score.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "bake/files.h"

namespace bake {
namespace {

const std::map<std::string_view, Layer::Model> kModels = {
    {"sine", Layer::Model::Sine},
    {"fm", Layer::Model::Fm},
    {"noise", Layer::Model::Noise},
    {"voice", Layer::Model::Voice},
};

/// A field keeps its default where the element lacks the attribute.
void readNumbers(pugi::xml_node element,
                 std::initializer_list<std::pair<const char*, double&>> fields) {
    // The pairs hold references, so writing to a field changes the caller's struct, though the
    // list itself is constant.
    for (const auto& [name, field] : fields) {
        field = element.attribute(name).as_double(field);
    }
}

Layer readLayer(pugi::xml_node element) {
    const auto model = kModels.find(element.name());
    if (model == kModels.end()) {
        throw BakeError(fmt::format("<{}> is no kind of layer", element.name()));
    }
    Layer layer{.model = model->second};
    readNumbers(element, {{"ratio", layer.ratio},
                          {"level", layer.level},
                          {"decay", layer.decay},
                          {"modulator", layer.modulator},
                          {"index", layer.index},
                          {"resonance", layer.resonance},
                          {"throat", layer.throat}});
    return layer;
}

Instrument readInstrument(pugi::xml_node instruments, pugi::xml_node track) {
    const char* name = track.attribute("instrument").value();
    const auto element = instruments.find_child_by_attribute("instrument", "name", name);
    if (!element) {
        throw BakeError(fmt::format("there is no instrument \"{}\"", name));
    }
    Instrument instrument;
    // Each child must be named after a model, or readLayer throws.
    for (const auto layer : element.children()) {
        instrument.layers.push_back(readLayer(layer));
    }
    // The order matters: the track comes second, so its attributes override the instrument's. If
    // the instrument sets attack and release and the track only attack, the release stays the
    // instrument's.
    for (const auto source : {element, track}) {
        readNumbers(source, {{"attack", instrument.attack},
                             {"release", instrument.release},
                             {"bend", instrument.bend},
                             {"bendTime", instrument.bendTime},
                             {"vibrato", instrument.vibrato},
                             {"vibratoRate", instrument.vibratoRate}});
    }
    return instrument;
}

Notation readNotation(pugi::xml_node score) {
    Notation notation;
    readNumbers(
        score,
        {{"tempo", notation.tempo}, {"bar", notation.beatsPerBar}, {"swing", notation.swing}});
    for (const auto phrase : score.children("phrase")) {
        // The text is kept unparsed, so a fault in a phrase shows only when a track plays it. Of
        // two phrases with the same name the later one wins.
        notation.phrases[phrase.attribute("name").value()] = phrase.child_value();
    }
    return notation;
}

void checkLengths(const Score& score) {
    if (score.tracks.empty()) {
        throw BakeError("the score has no track");
    }
    const auto length = [](const Track& track) { return track.melody.seconds; };
    for (const Track& track : score.tracks) {
        // Lengths are compared in frames, since swing and tempo can leave tiny differences between
        // sums that should be equal. Tracks of a sound that does not loop may differ freely.
        if (score.loop && framesIn(std::abs(length(track) - length(score.tracks.front()))) > 0) {
            throw BakeError("the tracks of a loop must be equally long");
        }
    }
}

}  // namespace

Score readScore(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    const auto instruments = readSource(instrumentsFile);
    const auto document = readSource(file);
    // A node is only a handle into its document, so both documents must outlive the loop below.
    // Without a score element the handle is null and yields no tracks, which checkLengths rejects.
    const auto root = document.child("score");
    const Notation notation = readNotation(root);

    Score score{.loop = root.attribute("loop").as_bool()};
    readNumbers(root, {{"room", score.roomSeconds}, {"loudness", score.loudness}});
    for (const auto element : root.children("track")) {
        Track track{readInstrument(instruments.document_element(), element),
                    readMelody(element.child_value(), notation)};
        readNumbers(element,
                    {{"level", track.level}, {"pan", track.pan}, {"reverb", track.reverb}});
        score.tracks.push_back(std::move(track));
    }
    checkLengths(score);
    return score;
}

}  // namespace bake
