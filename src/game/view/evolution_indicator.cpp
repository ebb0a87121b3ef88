/*
 * Moves a marker with a number along the evolution bar. A table gives each unit its frame and its
 * place, and `pointAt` slides the whole sprite there, so the number travels with the marker. The
 * number is set separately by `showMissing`, in any order with `pointAt`.
 */
#include "game/view/evolution_indicator.h"

#include <algorithm>

#include "game/data/game_elements_repository.h"
#include "game/data/game_units_repository.h"
#include "game/view/game_text.h"
#include "platform/display/renderer.h"

using namespace platform;

namespace game {

namespace {

using Ids = GameUnitsRepository;

struct Place {
    std::string_view unitId;
    int frame;
    double x;
};

// `x` is where the whole sprite goes, and the marker sits 99 to the right of that: for
// UNITSTATIC_GOOD_4 it ends at 190 + 99 = 289 in the parent's space.
constexpr Place kPlaces[] = {
    {Ids::UNITSTATIC_GOOD_2, 0, 0},     {Ids::UNITSTATIC_GOOD_3, 1, 91},
    {Ids::UNITSTATIC_GOOD_4, 2, 190},   {Ids::UNITSTATIC_GOOD_5, 3, 292},
    {Ids::UNITSTATIC_GOOD_6, 4, 405},   {Ids::UNITSTATIC_GOOD_7, 5, 518},
    {Ids::UNITSTATIC_ANGRY_1, 7, 20},   {Ids::UNITSTATIC_ANGRY_2, 8, 125},
    {Ids::UNITSTATIC_ANGRY_3, 9, 245},  {Ids::UNITSTATIC_ANGRY_4, 10, 380},
    {Ids::UNITSTATIC_ANGRY_5, 11, 518},
};

constexpr Point kMarkerPosition{99, 915};
constexpr double kSlideSeconds = 1.5;

constexpr double kCountBox = 100;
/// From the top of the count's box to the foot of the marker.
constexpr double kCountOverlap = 70;
constexpr double kCountSize = 28;
constexpr Rgb kCountColor = 0x336666;
constexpr Filter kCountShadow{.distance = 1, .angle = 25, .blur = 0.5};

}  // namespace

EvolutionIndicator::EvolutionIndicator()
    : evolutionMc_(
          GameElementsRepository::getInstance().getGameElementMCByName("AssetGameCurrent")),
      evoTf_(std::make_shared<TextField>(kCountBox, kCountBox, "",
                                         gameTextFormat(kCountSize, kCountColor))) {
    evolutionMc_->setPosition(kMarkerPosition);
    addChild(evolutionMc_);

    evoTf_->name = "evoTf";
    evoTf_->filters = {kCountShadow};
    evoTf_->touchable = false;
    // Measured from the marker's foot: with a marker 100 high, the box starts at 915 + 100 - 70 =
    // 945.
    evoTf_->setPosition(kMarkerPosition + Point{0, evolutionMc_->height() - kCountOverlap});
    addChild(evoTf_);
}

void EvolutionIndicator::pointAt(std::string_view unitId) {
    const auto* place = std::ranges::find(kPlaces, unitId, &Place::unitId);
    if (place != std::end(kPlaces)) {
        Renderer::shown().juggler().to(*this, {.x = place->x},
                                       {.time = kSlideSeconds, .ease = Ease::OutCubic});
        // The frame changes at once, while the slide still runs.
        evolutionMc_->setCurrentFrame(place->frame);
    }
}

void EvolutionIndicator::showMissing(int count) {
    evoTf_->setText(std::to_string(std::max(count, 0)));
}

// The text field stays visible but empty, so a later `showMissing` would write a number without
// its marker.
void EvolutionIndicator::hide() {
    evolutionMc_->visible = false;
    evoTf_->setText("");
}

}  // namespace game
