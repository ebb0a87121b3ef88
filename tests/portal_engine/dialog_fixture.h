/*
 * Builds single dialogs on a stage sprite, works them through simulated taps and looks up their
 * parts by name or path. The constructor introduces the game and centres `root`; `show` then
 * builds the form, feeds it its data and activates it, in that order. Clips, texts and frames are
 * read back from the display tree, and the events named to `hear` collect in `heard` until taken.
 * Skins and game settings may take several frames to load, so the helpers that need them step the
 * host until they are ready.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/strings.h"
#include "platform/display/input/input.h"
#include "platform/settings/settings.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/script/script_class_registry.h"
#include "portal_engine/modules/skins/skin_manager.h"
#include "support/temp_folder.h"

namespace portal_engine {

/// One dialog or widget in the real skins, without a module, and the means to work it as a player
/// does. A *path* names a descendant of the dialog's clip, as in "mc_login/btn_login".
class DialogFixture : public EngineCoreFixture {
protected:
    DialogFixture() {
        platform::changeSettings().site_home_pattern = "http://{site}.example/";
        platform::changeSettings().trusted_domains.push_back("example");
        introduceGame(gameInfo("app:/ostrevane", /*multilanguage=*/true));
        root = EngineGlobal::stage().add<platform::Sprite>();
        root->setPosition(
            {EngineGlobal::stage().stageWidth() / 2, EngineGlobal::stage().stageHeight() / 2});
    }

    std::shared_ptr<SkinItem> skin(std::string_view name = SkinManager::FORMS_SKIN) {
        auto item =
            std::make_shared<SkinItem>(SkinItem::Description{.skin_name = std::string(name)});
        // Loading goes on while the host steps; a skin that does not arrive fails the test here,
        // though the item is still returned.
        waitUntil([&] { return item->skin(); });
        return item;
    }

    /// Builds the dialog in place of the last one, with the dialogs' skin and the flags by default.
    void build(std::string_view className, Form::Skins skins = {}) {
        // The old dialog has to leave first, because `clip` takes child 0 of the root for the
        // current one.
        root->removeChildren();
        if (skins.empty()) {
            skins = {skin(), skin(SkinManager::FORMS_FLAGS_SKIN)};
        }
        form = scriptClasses().createForm(className, root, skins);
    }

    void show(std::string_view className, const platform::List& arguments = {}) {
        build(className);
        form->iniData(arguments);
        form->activateForm();
    }

    /// Loads game settings with those parameters.
    void configure(const std::string& params) {
        const support::TempFolder overlay;
        // The parameters are pasted in as raw XML, so they must be well-formed elements.
        overlay.write("xml/default.xml",
                      "<game><settings><set><hosts><host>*</host></hosts><params>" + params +
                          "</params></set></settings></game>");
        platform::folders().overlay = overlay.path();
        EngineGlobal::module_game_info().activate();
        // The wait belongs inside this method, since the overlay folder is a local object and the
        // settings are read from it.
        waitUntil([] { return EngineGlobal::module_game_info().loaded(); });
    }

    static platform::Record player(std::string_view nickname) {
        return {{"nickname", nickname},
                {"name", "Mira H."},
                {"email", "mira@example.com"},
                {"level", 7},
                {"friends", 3},
                {"avatar", platform::Record{{"40x40", "nowhere.png"}}}};
    }

    static void signIn(const platform::Value& profile = player("Mira")) {
        // Signing in is just an event with a session id and a profile; no login form takes part.
        EngineEvent::raise(EngineEvent::USER_IS_LOGINED,
                           platform::Record{{"user_session_id", "s"}, {"user_profile", profile}});
    }

    /// Writes those events down in `heard`, each with its value if that is a text or a flag.
    void hear(platform::EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const auto type : types) {
            source.addEventListener(type, &*run, [this](const platform::Event& event) {
                // The value is kept whatever its type, but it joins the line just for texts and
                // flags: a record leaves the bare event type.
                lastValue = event.value();
                const bool plain = lastValue.isText() || lastValue.isFlag();
                heard.push_back(event.type() + (plain ? " " + lastValue.toText() : ""));
            });
        }
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// Every descendant of the root that is shown and has that name or class, back to front.
    std::vector<platform::Sprite*> all(std::string_view name) const {
        std::vector<platform::Sprite*> found;
        collect(*root, name, found);
        return found;
    }

    platform::Sprite& clip() const {
        return dynamic_cast<platform::Sprite&>(*root->children().at(0));
    }

    template <class T = platform::DisplayObject>
    T& at(std::string_view path, platform::Sprite* from = nullptr) const {
        // The search begins at `from`, or at the clip if none is given, and goes down one child
        // per name. The steps before the last must be sprites, and the last must be a T, or the
        // cast throws.
        platform::DisplayObject* object = from ? from : &clip();
        for (const auto& name : platform::split(path, '/')) {
            object = dynamic_cast<platform::Sprite&>(*object).child(name).get();
        }
        return dynamic_cast<T&>(*object);
    }
    std::string text(std::string_view path, platform::Sprite* from = nullptr) const {
        return at<platform::TextField>(path, from).text();
    }
    int frame(std::string_view path, platform::Sprite* from = nullptr) const {
        return at<platform::MovieClip>(path, from).currentFrame();
    }

    static void tap(const platform::DisplayObject& object) {
        // The press and release go through the input at the object's middle on the stage, so what
        // lies at that point matters, not just the object passed in.
        const platform::Point middle = object.bounds(nullptr).center();
        platform::input().pointerDown(middle);
        platform::input().pointerUp(middle);
    }
    void tap(std::string_view path) const { tap(at(path)); }
    /// Taps the topmost of `all`.
    void press(std::string_view name) const {
        // The last one found is in front. A failed search ends this method alone, and the test
        // continues.
        const auto found = all(name);
        ASSERT_FALSE(found.empty()) << name;
        tap(*found.back());
    }

    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<Form> form;
    std::vector<std::string> heard;
    platform::Value lastValue;

private:
    static void collect(const platform::Sprite& parent, std::string_view name,
                        std::vector<platform::Sprite*>& found) {
        for (const auto& child : parent.children()) {
            auto* sprite = dynamic_cast<platform::Sprite*>(child.get());
            // A hidden sprite takes its whole subtree out of the search.
            if (!sprite || !sprite->shown()) {
                continue;
            }
            // A match is added before its descendants, which keeps the list in back-to-front
            // order.
            if (sprite->name == name || sprite->className() == name) {
                found.push_back(sprite);
            }
            collect(*sprite, name, found);
        }
    }
};

}  // namespace portal_engine
