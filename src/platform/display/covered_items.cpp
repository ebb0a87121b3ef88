#include "platform/display/covered_items.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/run.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {
namespace {

/// A backdrop or a screen covers all that lies under it at once, so a few of the largest covers
/// find nearly everything that is hidden, at a cost that the length of the list hardly changes.
constexpr std::size_t kMostCovers = 8;
constexpr std::uint32_t kAlphaBits = 0xFF000000;

/// Whole pixels of a bitmap, as they were at one revision.
struct Stretch {
    std::uint64_t revision = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const Stretch&) const = default;
};

struct StretchHash {
    std::size_t operator()(const Stretch& stretch) const {
        std::size_t hash = std::hash<std::uint64_t>()(stretch.revision);
        for (const int edge : {stretch.x1, stretch.y1, stretch.x2, stretch.y2}) {
            constexpr std::size_t kMix = 0x9E3779B97F4A7C15;
            hash = (hash ^ static_cast<std::size_t>(edge)) * kMix;
        }
        return hash;
    }
};

/// Which stretches of bitmaps are wholly opaque. A revision names one state of the pixels for good,
/// so an answer never goes out of date; those that neither this list nor the one before asked for
/// are forgotten, and so the answers kept are about as many as the items of one list.
class KnownOpacity {
public:
    bool opaque(const Bitmap& bitmap, const Stretch& stretch) {
        if (const auto known = newer_.find(stretch); known != newer_.end()) {
            return known->second;
        }
        const auto older = older_.find(stretch);
        const bool answer = older != older_.end() ? older->second : scan(bitmap, stretch);
        newer_.emplace(stretch, answer);
        return answer;
    }

    void beginList() {
        std::swap(older_, newer_);
        newer_.clear();
    }

private:
    /// Stops at the first pixel that is not opaque, which in most pictures is one of the first.
    static bool scan(const Bitmap& bitmap, const Stretch& stretch) {
        const auto pixels = bitmap.pixels();
        for (int y = stretch.y1; y < stretch.y2; ++y) {
            const auto row = pixels.subspan(static_cast<std::size_t>(y) * bitmap.width());
            const bool rowOpaque =
                std::all_of(row.begin() + stretch.x1, row.begin() + stretch.x2,
                            [](std::uint32_t pixel) { return (pixel & kAlphaBits) == kAlphaBits; });
            if (!rowOpaque) {
                return false;
            }
        }
        return true;
    }

    std::unordered_map<Stretch, bool, StretchHash> newer_;
    std::unordered_map<Stretch, bool, StretchHash> older_;
};

/// The pixels that drawing the item may read: those of its source and, for the smoothing of a GPU,
/// one more on each side.
Stretch readStretch(const DrawItem& item) {
    const Bitmap& bitmap = *item.bitmap;
    const Rect read = grown(roundedOut(item.source), 1);
    const auto within = [](double edge, int size) {
        return static_cast<int>(std::clamp(edge, 0.0, static_cast<double>(size)));
    };
    return {item.revision, within(read.x, bitmap.width()), within(read.y, bitmap.height()),
            within(read.right(), bitmap.width()), within(read.bottom(), bitmap.height())};
}

bool isUpright(const Matrix& map) {
    return map.b == 0 && map.c == 0;
}

bool coversWhatLiesUnder(const DrawItem& item, KnownOpacity& known) {
    const DrawState& state = item.state;
    const bool normal = state.blend == BlendMode::Normal || state.blend == BlendMode::Inherit;
    if (!(state.alpha >= 1) || !normal || !isUpright(state.transform)) {
        return false;
    }
    return !item.bitmap || known.opaque(*item.bitmap, readStretch(item));
}

/// The whole pixels inside the rectangle, which an opaque item paints over in every renderer.
Rect wholePixelsIn(const Rect& area) {
    const double left = std::ceil(area.x);
    const double top = std::ceil(area.y);
    return {left, top, std::floor(area.right()) - left, std::floor(area.bottom()) - top};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The largest opaque areas found so far, in front of the items still to come.
class Covers {
public:
    bool hide(const Rect& bounds) const {
        return std::ranges::any_of(covers_,
                                   [&](const Rect& cover) { return inside(bounds, cover); });
    }

    void add(const Rect& cover) {
        if (cover.empty()) {
            return;
        }
        if (covers_.size() < kMostCovers) {
            covers_.push_back(cover);
            return;
        }
        const auto smallest = std::ranges::min_element(covers_, {}, areaOf);
        if (areaOf(*smallest) < areaOf(cover)) {
            *smallest = cover;
        }
    }

private:
    std::vector<Rect> covers_;
};

}  // namespace

void leaveOutCovered(DrawList& list) {
    KnownOpacity& known = perRun<KnownOpacity>();
    known.beginList();
    Covers covers;
    std::vector<bool> hidden(list.size(), false);
    for (std::size_t index = list.size(); index-- > 0;) {
        const DrawItem& item = list[index];
        const Rect bounds = item.bounds();
        if (covers.hide(bounds)) {
            hidden[index] = true;
        } else if (coversWhatLiesUnder(item, known)) {
            covers.add(wholePixelsIn(bounds));
        }
    }
    auto kept = list.begin();
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!hidden[index]) {
            if (kept != list.begin() + static_cast<std::ptrdiff_t>(index)) {
                *kept = std::move(list[index]);
            }
            ++kept;
        }
    }
    list.erase(kept, list.end());
}

}  // namespace platform
