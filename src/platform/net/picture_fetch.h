#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/codec/picture.h"
#include "platform/core/bitmap.h"
#include "platform/core/callback.h"

namespace platform {

/// The most hosts and reasons for which refused pictures are said in a run, each in one line;
/// past them one more line says that the rest go unsaid.
inline constexpr std::size_t kMostRefusalsSaid = 16;

/// Fetches a picture that the portal or a catalogue names, from any host that `TrustPolicy` lets
/// a picture come from: a plain GET with no cookie, credential or session. Its answer is only
/// read as a picture, wholly on the picture decoder's workers, its header included, and no more
/// of it is kept than `fit` allows: the largest size at which it can be drawn. Calls back exactly
/// once, never inside this call and on the run's thread, with the picture or with null. A picture
/// that is too large, or cannot be decoded, says so in one line for its host and that reason. It
/// ends with the callback's owner.
void fetchPicture(std::string url, const PictureFit& fit, Callback<std::shared_ptr<Bitmap>> done);

}  // namespace platform
