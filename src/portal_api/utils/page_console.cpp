/*
 * Forwards console calls to the hosting page through the page bridge. The methods here build their
 * arguments and end in send(), directly or by way of sendOne() or log(), and send() drops the call
 * when the console is disabled or there is no bridge.
 */
#include "portal_api/utils/page_console.h"

#include "platform/display/display_object.h"
#include "platform/display/text/bitmap_font.h"
#include "platform/services/page_bridge.h"
#include "platform/services/services.h"

namespace portal_api {

using namespace platform;

void PageConsole::count(std::string_view label) {
    send("count", label.empty() ? List() : List(1, label));
}

void PageConsole::dumpAvailableFonts() {
    sendOne("debug", "--- < Available Fonts > ---");
    for (const std::string& name : bitmapFontNames()) {
        sendOne("debug", name);
    }
    sendOne("debug", "--- </Available Fonts > ---");
}

std::string PageConsole::describeObject(const Value& object) {
    // Display objects are tried first so that they are described by their own class name and not
    // by the general kind of the value.
    if (const auto shown = object.as<DisplayObject>()) {
        return shown->className();
    }
    switch (object.kind()) {
        case Value::Kind::Absent:
            return "Absent";
        case Value::Kind::Null:
            return "Null";
        case Value::Kind::Flag:
            return "Flag";
        case Value::Kind::Number:
            return "Number";
        case Value::Kind::Text:
            return "Text";
        case Value::Kind::Bytes:
            return "Bytes";
        case Value::Kind::List:
            return "List";
        case Value::Kind::Record:
            return "Record";
        default:
            return "Object";
    }
}

void PageConsole::logDescribe(const Value& object, const List& values) {
    log({describeObject(object), values});
}

bool PageConsole::isPageBridgeAvailable() {
    // The service is looked up only while isInit() is false. After that the stored answer is
    // reused.
    if (!isInit()) {
        bridgeAvailable_ = service<PageBridge>() != nullptr;
    }
    return bridgeAvailable_ == true;
}

void PageConsole::send(std::string_view method, const Value& argument) {
    if (enabled_ && isPageBridgeAvailable()) {
        // The argument is wrapped once more as the call's single parameter, so sendOne("debug",
        // "x") calls "console.debug" with [["x"]].
        service<PageBridge>()->call("console." + std::string(method), List(1, argument));
    }
}

void PageConsole::sendOne(std::string_view method, const Value& value) {
    send(method, List(1, value));
}

}  // namespace portal_api
