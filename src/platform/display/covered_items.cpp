#include "platform/display/covered_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>

#include "platform/core/run.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {
namespace {

/// A backdrop or a screen covers all that lies under it at once, so a few of the largest covers
/// find nearly everything that is hidden, at a cost that the length of the list hardly changes.
constexpr std::size_t kMostCovers = 4;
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

/// What the lists of a run need to know, kept from one list to the next: which stretches of bitmaps
/// are wholly opaque. A revision names one state of the pixels for good, so an answer never goes
/// out of date; one that no list has asked for in a while is forgotten, so that the answers kept
/// are about as many as the items that a screen shows.
class KnownOpacity {
public:
    bool opaque(const Bitmap& bitmap, const Stretch& stretch) {
        const auto [found, isNew] = answers_.try_emplace(stretch);
        Answer& answer = found->second;
        if (isNew) {
            answer.opaque = scan(bitmap, stretch);
        }
        answer.lastAsked = lists_;
        return answer.opaque;
    }

    void beginList() {
        if (++lists_ % kListsBetweenSweeps == 0) {
            std::erase_if(answers_, [this](const auto& entry) {
                return entry.second.lastAsked + kListsBetweenSweeps < lists_;
            });
        }
    }

    /// Room for a flag per item of a list, kept to spare the allocation.
    std::vector<bool> hidden;

private:
    static constexpr std::uint64_t kListsBetweenSweeps = 64;

    struct Answer {
        bool opaque = false;
        std::uint64_t lastAsked = 0;
    };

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

    std::unordered_map<Stretch, Answer, StretchHash> answers_;
    std::uint64_t lists_ = 0;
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

/// Whether the item could cover what lies under it, before its pixels are looked at.
bool mayCover(const DrawItem& item) {
    const DrawState& state = item.state;
    const bool normal = state.blend == BlendMode::Normal || state.blend == BlendMode::Inherit;
    return state.alpha >= 1 && normal && isUpright(state.transform);
}

/// The largest items found so far that may cover those still to come, which lie under them. The
/// pixels of one are looked at only once something lies inside it, which in most lists is seldom.
class Covers {
public:
    explicit Covers(KnownOpacity& known) : known_(known) {}

    bool hide(const Rect& bounds) {
        const Edges item(bounds);
        for (Cover& cover : std::span(covers_).first(count_)) {
            if (cover.edges.hold(item) && isOpaque(cover)) {
                return true;
            }
        }
        return false;
    }

    void offer(const DrawItem& item, const Rect& bounds) {
        // Most offers are smaller than all that is kept, and this is the cheap way to find out.
        const bool full = count_ == covers_.size();
        if (full && !(bounds.width * bounds.height > covers_[least_].worth)) {
            return;
        }
        const Cover offered(item, bounds);
        if (!(offered.worth > 0)) {
            return;
        }
        if (!full) {
            covers_[count_++] = offered;
            findLeast();
        } else if (covers_[least_].worth < offered.worth) {
            covers_[least_] = offered;
            findLeast();
        }
    }

private:
    enum class Opacity { Unknown, Opaque, Clear };

    struct Edges {
        explicit Edges(const Rect& area)
            : left(area.x), top(area.y), right(area.right()), bottom(area.bottom()) {}

        /// An opaque item paints over every whole pixel inside it, in every renderer.
        static Edges wholePixelsIn(const Rect& area) {
            Edges edges(area);
            edges.left = std::ceil(edges.left);
            edges.top = std::ceil(edges.top);
            edges.right = std::floor(edges.right);
            edges.bottom = std::floor(edges.bottom);
            return edges;
        }

        bool hold(const Edges& inner) const {
            return inner.left >= left && inner.top >= top && inner.right <= right &&
                   inner.bottom <= bottom;
        }

        double area() const { return std::max(0.0, right - left) * std::max(0.0, bottom - top); }

        double left;
        double top;
        double right;
        double bottom;
    };

    struct Cover {
        Cover() : edges(Rect{}) {}
        Cover(const DrawItem& drawn, const Rect& bounds)
            : edges(Edges::wholePixelsIn(bounds)),
              worth(edges.area()),
              item(&drawn),
              opacity(drawn.bitmap ? Opacity::Unknown : Opacity::Opaque) {}

        Edges edges;
        /// What it is worth keeping; one known to be clear is worth nothing.
        double worth = 0;
        const DrawItem* item = nullptr;
        Opacity opacity = Opacity::Unknown;
    };

    bool isOpaque(Cover& cover) {
        if (cover.opacity == Opacity::Unknown) {
            const DrawItem& item = *cover.item;
            const bool opaque = known_.opaque(*item.bitmap, readStretch(item));
            cover.opacity = opaque ? Opacity::Opaque : Opacity::Clear;
            if (!opaque) {
                cover.worth = 0;
                findLeast();
            }
        }
        return cover.opacity == Opacity::Opaque;
    }

    /// The one that a larger offer replaces.
    void findLeast() {
        const auto kept = std::span(covers_).first(count_);
        least_ = static_cast<std::size_t>(std::ranges::min_element(kept, {}, &Cover::worth) -
                                          kept.begin());
    }

    KnownOpacity& known_;
    std::array<Cover, kMostCovers> covers_;
    std::size_t count_ = 0;
    std::size_t least_ = 0;
};

}  // namespace

void leaveOutCovered(DrawList& list) {
    KnownOpacity& known = perRun<KnownOpacity>();
    known.beginList();
    std::vector<bool>& hidden = known.hidden;
    hidden.assign(list.size(), false);
    Covers covers(known);
    for (std::size_t index = list.size(); index-- > 0;) {
        const DrawItem& item = list[index];
        const Rect bounds = item.bounds();
        if (covers.hide(bounds)) {
            hidden[index] = true;
        } else if (mayCover(item)) {
            covers.offer(item, bounds);
        }
    }
    const auto first = std::find(hidden.begin(), hidden.end(), true);
    auto kept = list.begin() + (first - hidden.begin());
    for (auto index = static_cast<std::size_t>(kept - list.begin()); index < list.size(); ++index) {
        if (!hidden[index]) {
            *kept++ = std::move(list[index]);
        }
    }
    list.erase(kept, list.end());
}

}  // namespace platform
