/*
 * Turns the XML text of a module's script into a ModuleScript. builtIn finds the text, fromText
 * parses it, and the constructor walks the root's children, with the helpers above it reading
 * parameters, listeners and sets at each level. A fault is collected in the script instead of
 * ending the read, so a caller gets a script in each case, perhaps an empty one, and has to look
 * at `faults`.
 */
#include "portal_engine/modules/script/module_script.h"

#include "platform/store/files.h"

namespace portal_engine {

using namespace platform;

namespace {

std::vector<std::string> readTexts(pugi::xml_node list, const char* itemName) {
    std::vector<std::string> texts;
    // A missing list is a null node without children, so it gives no texts, while an item without
    // text still gives an empty one.
    for (const auto item : list.children(itemName)) {
        texts.emplace_back(item.child_value());
    }
    return texts;
}

ModuleScript::Parameters readParameters(pugi::xml_node parent) {
    ModuleScript::Parameters parameters;
    for (const auto param : parent.child("params").children("param")) {
        const std::string_view type = param.attribute("type").value();
        // Only the exact type "var" makes a variable; any other type, or none, leaves the text as
        // it stands.
        parameters.push_back({param.child_value(), type == "var"});
    }
    return parameters;
}

ModuleScript::Listeners readListeners(pugi::xml_node parent) {
    ModuleScript::Listeners listeners;
    for (const auto listener : parent.child("listeners").children("listener")) {
        const auto action = listener.child("action");
        // There are three commands in each listener: a part that the action leaves out becomes an
        // empty string, which ScriptCheck passes over. `keep` takes "1" alone, so "true" counts as
        // not kept.
        listeners.push_back({
            .event = listener.child_value("event"),
            .commands = {action.child_value("before"), action.child_value("present"),
                         action.child_value("after")},
            .keep = std::string_view(action.attribute("keep").value()) == "1",
        });
    }
    return listeners;
}

/// The sets of a gate's operations share one list. A set whose identifier came already would be
/// lost without a word.
void readSets(pugi::xml_node parent, ModuleScript::Member& member,
              std::vector<std::string>& faults) {
    for (const auto set : parent.child("sets").children("set")) {
        // emplace leaves an earlier set in place, so the first of an identifier wins. The
        // operation is the name of the element around the sets: the method's for a gate's methods,
        // and empty where that element has no name.
        const bool added = member.sets
                               .emplace(set.child_value("id"),
                                        ModuleScript::Set{
                                            .parameters = readParameters(set),
                                            .listeners = readListeners(set),
                                            .show = set.attribute("show").value(),
                                            .operation = parent.child_value("name"),
                                            .info = set.child_value("info"),
                                        })
                               .second;
        if (!added) {
            faults.push_back("gives " + member.id + " the set " + set.child_value("id") + " twice");
        }
    }
}

ModuleScript::Member readMember(pugi::xml_node element, const char* sourceName,
                                std::vector<std::string>& faults) {
    ModuleScript::Member member{element.child_value("id"), element.child_value(sourceName)};
    // The member's own sets are read before those of its methods, so they win where an identifier
    // comes in both.
    readSets(element, member, faults);
    for (const auto method : element.child("metods").children("metod")) {
        readSets(method, member, faults);
    }
    return member;
}

std::string describe(XmlFault fault) {
    if (fault == XmlFault::TooLarge) {
        return "is too large for the reader";
    }
    if (fault == XmlFault::TooDeep) {
        return "is nested too deeply for the reader";
    }
    return "is not well-formed XML";
}

}  // namespace

const ModuleScript::Set* ModuleScript::Member::findSet(std::string_view setId) const {
    const auto found = sets.find(setId);
    // The pointer leads into this member's map, so it is good only as long as the member stays
    // where it is.
    return found == sets.end() ? nullptr : &found->second;
}

ModuleScript::ModuleScript(const Xml& document)
    : isModule(std::string_view(document.root().name()) == "module") {
    // An empty document has no root to complain about: it passes without a fault and leaves every
    // list empty, which fromText relies on.
    if (!document.empty() && !isModule) {
        faults.push_back("is no module: its root is <" + std::string(document.root().name()) + ">");
        // What another document holds is no script's, even where its elements are named alike.
        return;
    }
    const auto root = document.root();
    listeners = readListeners(root);
    start = root.child_value("start");
    for (const auto form : root.child("forms").children("form")) {
        forms.push_back({readMember(form, "class", faults), readTexts(form.child("skins"), "skin"),
                         form.child_value("fields_collector")});
    }
    for (const auto gate : root.child("gates").children("gate")) {
        gates.push_back(readMember(gate, "class", faults));
    }
    for (const auto module : root.child("modules").children("module")) {
        // A sub-module names its source in "get", where dialogs and gates have "class". The
        // parameters read here are the ones beside its sets, apart from those inside each set.
        modules.push_back({readMember(module, "get", faults),
                           readTexts(module.child("clear_parent_events"), "event"),
                           readParameters(module)});
    }
}

ModuleScript ModuleScript::fromText(std::string_view text) {
    auto reading = readXml(text);
    if (!reading.document) {
        // The script of an empty document has no fault of its own, so the reader's is the only one
        // reported.
        ModuleScript empty{Xml()};
        empty.faults.push_back(describe(reading.fault));
        return empty;
    }
    return ModuleScript(*reading.document);
}

ModuleScript ModuleScript::builtIn(std::string_view name) {
    // Scripts are the program's own, but a deployment may try its own through the overlay; a
    // fault there is reported when the module starts, and never ends the program.
    const std::string path = "builtin/portal_engine/scripts/" + std::string(name) + ".xml";
    // The text has to last only for this call, as the script keeps its own copies of the strings.
    return fromText(asText(readPackaged(path)));
}

}  // namespace portal_engine
