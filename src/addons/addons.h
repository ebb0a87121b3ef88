#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "addons/addons_events.h"
#include "addons/application_files.h"
#include "addons/bar_tint.h"
#include "addons/splash.h"
#include "platform/codec/xml.h"
#include "platform/core/events.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/display/geometry.h"

namespace platform {
class Renderer;
class RuntimeStage;
}  // namespace platform

namespace addons {

class KelvarixGameCenterModule;
class KelvarixGameFrameworkAbstractAtlasDepositary;
class KelvarixIAdsModule;
class KelvarixMoreGamesSprite;
class KelvarixNotificationModule;
class KelvarixRateBoxModule;

/// The mobile add-on framework: it fits the game into the screen, shows the splash, runs the
/// renderer and hands out the add-on modules.
///
/// A game calls `ini` once, hands over its renderer and waits for READY. When its textures are in,
/// it calls `clearPreroll` and then `ambilight`. Only the platform tests work before `ini`.
class KelvarixGameFrameworkAddons final : public platform::EventDispatcher,
                                          public ApplicationFiles,
                                          public ColorChannels {
public:
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view IPAD = "iPad";
    static constexpr std::string_view IPHONE = "iPhone";
    static constexpr std::string_view version = "1.0.1";

    explicit KelvarixGameFrameworkAddons(platform::RunKey key);
    static KelvarixGameFrameworkAddons& instance();

    /// ANDROID or IOS on those devices; WEB everywhere else, on a desktop computer too.
    std::string_view os() const { return os_; }
    static bool isIOs();
    static bool isAndroid();
    static bool isAppRuntime();
    static bool isStandalonePlayer();
    static bool isBrowser();

    /// `language` is not read: the phrases follow the device. `adsPosition` 0 means no banner.
    void ini(platform::RuntimeStage& stage, std::string_view appleId, const PictureSource& preroll,
             const PictureSource& prerollBorder, platform::Xml descriptor,
             std::string_view language = "ENG", unsigned adsPosition = 0, bool debug = false);

    /// Null until the game has handed it over.
    platform::Renderer* renderer() const { return renderer_.get(); }
    void setRenderer(std::shared_ptr<platform::Renderer> renderer);

    /// Calls back on that frame of the renderer from now, so not while it is stopped.
    void delay(platform::Callback<> function, int frames = 1);

    /// The size that the game draws in. `ini` replaces it by the descriptor's.
    const platform::Rect& resolution() const { return resolution_; }
    void setResolution(const platform::Rect& resolution) { resolution_ = resolution; }

    /// The largest centred rectangle of the design's proportions in an area of that size. Where
    /// either has no size, the answer before.
    platform::Rect transformViewPort(double width, double height);
    platform::Rect viewPortFillScreen();
    /// The fit into the stage as it was when first asked.
    platform::Rect viewPortStage();
    /// The screen's size in points, by the kind of device.
    platform::Rect viewPort();
    bool portrait() const;
    bool landscape() const;
    bool iPad();

    /// The content scale as 0.5, 1 or 1.5.
    double scale() const;
    /// Whether the atlas images are read in their compressed form.
    bool usesCompressedTextures() const;
    /// Puts the format of the atlas images, "atf" or "png", in place of every "@".
    std::string getPathByScale(std::string_view path) const;
    static platform::Xml getAtlasXMLbyScale(platform::Xml description) { return description; }

    /// Fades the splash out; the border art stays.
    void clearPreroll();
    /// Gives the bars beside the viewport the average colour of the game's picture.
    void ambilight();

    /// Each write is flushed at once.
    void setLocalStore(std::string_view key, platform::Value value);
    /// Flushes two frames later, for a large value whose writing should not lengthen the frame
    /// that made it. Writes that follow before then are flushed with it.
    void setLocalStoreSoon(std::string_view key, platform::Value value);
    const platform::Value& getLocalStore(std::string_view key) const;

    void trackEvent(std::string_view action) const;
    /// The text of a top-level element of the application descriptor.
    std::string getAppProperty(std::string_view name) const;

    platform::RuntimeStage& stage() const { return *stage_; }
    bool debug() const { return debug_; }
    /// The application identifier in lower case.
    std::string app_name() const;
    std::string app_version() const;
    const std::string& apple_id() const { return appleId_; }
    const std::string& more_games_url() const { return moreGamesUrl_; }
    static const std::string& language();
    static void setLanguage(std::string_view code);

    /// Makes the textures of the framework's own views.
    KelvarixGameFrameworkAbstractAtlasDepositary& depositary() const { return *depositary_; }
    static KelvarixGameCenterModule& gamecenter();
    static KelvarixRateBoxModule& ratebox();
    static KelvarixNotificationModule& notifications();
    static KelvarixIAdsModule& iads();
    static std::shared_ptr<KelvarixMoreGamesSprite> getMoreGamesForm(bool landscape = true);
    /// Refreshes the more-games catalogue, and posts its notifications.
    void update();
    void natificate();

private:
    void startModules(unsigned adsPosition);
    std::string storeName() const;

    void onContextCreate();
    void onFrame();
    void onActivate();
    void onDeactivate();
    void onResize();
    void countTowardsReady();

    void showSplash(const PictureSource& preroll, const PictureSource& border);
    void unscaleStage();
    platform::Rect startViewPort();
    void applyResolution();

    std::string_view os_;
    platform::Weak<platform::RuntimeStage> stage_;
    platform::Xml descriptor_;
    std::string appleId_;
    std::string moreGamesUrl_;
    bool debug_ = false;
    std::shared_ptr<KelvarixGameFrameworkAbstractAtlasDepositary> depositary_;

    std::shared_ptr<platform::Renderer> renderer_;
    /// Counts the renderer's frames only.
    platform::Scheduler delays_;
    bool contextCounted_ = false;
    /// A flush of the local store has been asked for, and not yet done.
    bool flushWaiting_ = false;
    int readyCount_ = 0;

    platform::Rect resolution_;
    platform::Rect lastViewPort_;
    std::optional<platform::Rect> viewPortStage_;
    std::optional<platform::Rect> viewPort_;
    std::optional<bool> iPad_;
    Splash splash_;
    BarTint barTint_;
};

}  // namespace addons
