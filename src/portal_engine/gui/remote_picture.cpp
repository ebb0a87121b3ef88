/*
 * Clears the holder before requesting the new image; an empty address ends after the clearing, so
 * no request is made for it.
 */
#include "portal_engine/gui/remote_picture.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/modules/gallery/gallery_manager.h"

namespace portal_engine {

using namespace platform;

void showRemotePicture(Sprite& holder, std::string_view address) {
    GalleryManager& gallery = EngineGlobal::gallery_manager();
    gallery.clear(holder);
    if (!address.empty()) {
        gallery.getImage(holder, address);
    }
}

}  // namespace portal_engine
