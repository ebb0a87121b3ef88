#include "portal_engine/modules/script/module_script.h"

#include "platform/store/files.h"

namespace portal_engine {

using namespace platform;

namespace {

std::vector<std::string> readTexts(pugi::xml_node list, const char* itemName) {
    std::vector<std::string> texts;
    for (const auto item : list.children(itemName)) {
        texts.emplace_back(item.child_value());
    }
    return texts;
}

ModuleScript::Parameters readParameters(pugi::xml_node parent) {
    ModuleScript::Parameters parameters;
    for (const auto param : parent.child("params").children("param")) {
        const std::string_view type = param.attribute("type").value();
        parameters.push_back({param.child_value(), type == "var"});
    }
    return parameters;
}

ModuleScript::Listeners readListeners(pugi::xml_node parent) {
    ModuleScript::Listeners listeners;
    for (const auto listener : parent.child("listeners").children("listener")) {
        const auto action = listener.child("action");
        listeners.push_back({
            .event = listener.child_value("event"),
            .commands = {action.child_value("before"), action.child_value("present"),
                         action.child_value("after")},
            .keep = std::string_view(action.attribute("keep").value()) == "1",
        });
    }
    return listeners;
}

void readSets(pugi::xml_node parent, ModuleScript::Member& member) {
    for (const auto set : parent.child("sets").children("set")) {
        member.sets.emplace(set.child_value("id"), ModuleScript::Set{
                                                       .parameters = readParameters(set),
                                                       .listeners = readListeners(set),
                                                       .show = set.attribute("show").value(),
                                                       .operation = parent.child_value("name"),
                                                       .info = set.child_value("info"),
                                                   });
    }
}

ModuleScript::Member readMember(pugi::xml_node element, const char* sourceName) {
    ModuleScript::Member member{element.child_value("id"), element.child_value(sourceName)};
    readSets(element, member);
    for (const auto method : element.child("metods").children("metod")) {
        readSets(method, member);
    }
    return member;
}

}  // namespace

const ModuleScript::Set* ModuleScript::Member::findSet(std::string_view setId) const {
    const auto found = sets.find(setId);
    return found == sets.end() ? nullptr : &found->second;
}

ModuleScript::ModuleScript(const Xml& document)
    : listeners(readListeners(document.root())), start(document.root().child_value("start")) {
    const auto root = document.root();
    for (const auto form : root.child("forms").children("form")) {
        forms.push_back({readMember(form, "class"), readTexts(form.child("skins"), "skin"),
                         form.child_value("fields_collector")});
    }
    for (const auto gate : root.child("gates").children("gate")) {
        gates.push_back(readMember(gate, "class"));
    }
    for (const auto module : root.child("modules").children("module")) {
        modules.push_back({readMember(module, "get"),
                           readTexts(module.child("clear_parent_events"), "event"),
                           readParameters(module)});
    }
}

ModuleScript ModuleScript::builtIn(std::string_view name) {
    return ModuleScript(builtInXml("portal_engine/scripts/" + std::string(name) + ".xml"));
}

}  // namespace portal_engine
