#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/xml.h"

namespace portal_engine {

/// A module's script, read from its XML document: the dialogs, gateways and sub-modules that it
/// uses, and which commands run on their events. Identifiers keep their prefix, as in
/// ":form:alert". docs/module_scripts.md describes the document.
struct ModuleScript {
    struct Parameter {
        std::string text;
        /// The text names one of the module's variables.
        bool isVariable = false;
    };
    using Parameters = std::vector<Parameter>;

    struct Listener {
        std::string event;
        /// In the order in which they run.
        std::vector<std::string> commands;
        /// The dialog stays shown and listening.
        bool keep = false;
    };
    using Listeners = std::vector<Listener>;

    /// One way of showing a dialog, calling a gateway or running a sub-module.
    struct Set {
        Parameters parameters;
        Listeners listeners;
        /// A dialog's show type.
        std::string show;
        /// A gateway's operation, and the phrase of the wait for its reply.
        std::string operation;
        std::string info;
    };

    /// What dialogs, gates and sub-modules have in common.
    struct Member {
        std::string id;
        /// The name of its class; for a sub-module, of its getter.
        std::string source;
        std::map<std::string, Set, std::less<>> sets;

        /// Null when there is none of that identifier.
        const Set* findSet(std::string_view setId) const;
    };
    struct Dialog : Member {
        std::vector<std::string> skins;
        std::string fieldsCollector;
    };
    struct SubModule : Member {
        std::vector<std::string> clearParentEvents;
        Parameters parameters;
    };

    /// Reads whatever a module's document holds; what is wrong with it goes to `faults`. A document
    /// whose root is no module gives an empty script.
    explicit ModuleScript(const platform::Xml& document);
    /// An empty script with its fault when the reader cannot take the text.
    static ModuleScript fromText(std::string_view text);
    /// The script portal_engine/scripts/<name>.xml of the program's own documents, or the overlay's
    /// in its place.
    static ModuleScript builtIn(std::string_view name);

    /// The dialog, gate or sub-module of that identifier in one of the lists; null when there is
    /// none.
    template <class Kind>
    static const Kind* find(const std::vector<Kind>& members, std::string_view id) {
        const auto found = std::ranges::find(members, id, &Kind::id);
        return found == members.end() ? nullptr : &*found;
    }

    /// What the document itself gets wrong, or what reading it lost, each as the end of a sentence
    /// about the script, as in "is not well-formed XML". Empty for a sound one.
    std::vector<std::string> faults;
    /// The document was read, and its root is a module. A script that is not holds nothing.
    bool isModule = false;
    Listeners listeners;
    std::vector<Dialog> forms;
    std::vector<Member> gates;
    std::vector<SubModule> modules;
    std::string start;
};

}  // namespace portal_engine
