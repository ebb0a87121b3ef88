#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/events.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/sprite.h"
#include "portal_engine/gui/form_text_field.h"
#include "portal_engine/gui/multilanguage_simple_button.h"
#include "portal_engine/gui/multilanguage_text_field.h"

namespace portal_engine {

class SkinItem;

/// What the player did in a dialog. It is raised on the dialog, never on the engine's bus.
class FormEvent final : public platform::Event {
public:
    using Event::Event;
};

/// The base of the engine's dialogs. A dialog wraps the named children of a skin's clip as widgets
/// and reports what the player does; its module decides what follows.
///
/// Whoever makes one calls `ini` and then `iniEvents`. It is then hidden, centred on the root.
class Form : public platform::EventDispatcher {
public:
    using Skins = std::vector<std::shared_ptr<SkinItem>>;

    /// The dialog has hidden itself already when this is raised.
    static constexpr std::string_view ON_CLICK_CLOSE_BUTTON = "on_click_close_button";
    static constexpr std::string_view FIELDS_ERROR = "fields_error";
    /// Fades in and out. Every other show type appears out of white and goes at once.
    static constexpr std::string_view SHOW_UP = "show_up";
    static constexpr std::string_view SHOW_LEFT_RIGHT = "show_left_right";

    /// The first skin is the dialog's main one.
    Form(std::shared_ptr<platform::Sprite> root, const Skins& skins);

    /// An override makes `sp_form` and its widgets, and then calls this, which takes the size from
    /// the child "bg", wraps "btn_close", and puts the clip on the root, centred and hidden.
    virtual void ini();
    /// Takes the parameters of the script's set, before each showing.
    virtual void iniData(const platform::List& arguments = {});
    virtual void iniEvents();
    /// Drops every listener that the dialog has on the bus or the stage, or added through `listen`
    /// or `onClick`, so few dialogs need to override it.
    virtual void clearEvents();
    /// Also drops those who listen to the dialog.
    virtual void clear();

    /// Neither does anything when the dialog is in that state already, or has no clip.
    virtual void activateForm(std::string_view type = {});
    virtual void deactivateForm(std::string_view type = {}, platform::Callback<> hidden = {});
    bool active() const { return b_active_; }

    /// The text of each input field, by its name.
    platform::Record getFields() const;
    /// Only the portal judges what was typed.
    virtual bool checkFields() { return true; }
    /// Marks those fields; unknown names are ignored.
    void setErrorFields(const std::vector<std::string>& names);
    void enableButton(bool enabled);

protected:
    using Button = std::shared_ptr<MultilanguageSimpleButton>;
    using Label = std::shared_ptr<MultilanguageTextField>;
    using Field = std::shared_ptr<FormTextField>;

    /// Scales the dialog to fit the stage and centres it.
    virtual void handlerStageResize();
    /// The scale at which that size fits the stage, kept between the least legible one and `most`.
    static double fittingScale(double width, double height, double most);

    /// Makes `sp_form` from the main skin's element of that class, which is bound to exist.
    void createClip(std::string_view className);

    // These wrap a child of `sp_form`. The dialog keeps the widget, so the result may be dropped.
    /// The button joins those that `enableButton` switches.
    Button addButton(std::string_view childName, int phrase = MultilanguageTextField::kNoPhrase);
    Label addLabel(std::string_view childName, int phrase = MultilanguageTextField::kNoPhrase);
    /// The field joins those of `getFields`, under `fieldName`.
    Field addField(std::string_view fieldName, std::string_view childName,
                   const FormTextField::Options& options = {});

    /// Adds a lambda, or a member function of the dialog, as a listener until `clearEvents`.
    template <class Function>
    void listen(platform::EventDispatcher& source, std::string_view type, Function function) {
        sources_.emplace_back(&source);
        source.addEventListener(type, this, std::move(function));
    }
    template <class Dialog, class... EventType>
    void listen(platform::EventDispatcher& source, std::string_view type,
                void (Dialog::*handler)(EventType...)) {
        sources_.emplace_back(&source);
        source.addEventListener(type, static_cast<Dialog*>(this), handler);
    }
    template <class Handler>
    void onClick(const Button& button, Handler handler) {
        listen(button->clip(), platform::PointerEvent::CLICK, std::move(handler));
    }
    /// Lets each click on the button raise that form event.
    void raiseOnClick(const Button& button, std::string_view type);
    /// Lets a click on the button, and the Enter key in any of the fields, `submit` that event.
    void submitOnClickOrEnter(const Button& button, std::string_view type);

    void raise(std::string_view type, platform::Value value = platform::Record());
    /// Raises that form event with the fields, or FIELDS_ERROR when they fail their check.
    void submit(std::string_view type);

    std::shared_ptr<SkinItem> skin_module;
    std::shared_ptr<platform::Sprite> sp_target;
    std::shared_ptr<platform::Sprite> sp_form;
    /// Null when the clip has none.
    Button btn_close;
    /// The unscaled size. Without a child "bg" it stays what the dialog has made it.
    double n_form_width = 0;
    double n_form_height = 0;
    std::vector<Button> arr_close;
    std::map<std::string, Field, std::less<>> obj_field;

private:
    void handlerClickCloseButtonFirst();
    void handlerClickCloseButton();
    void place(double scale);

    bool b_active_ = false;
    std::vector<Label> labels_;
    std::vector<platform::Weak<platform::EventDispatcher>> sources_;
};

}  // namespace portal_engine
