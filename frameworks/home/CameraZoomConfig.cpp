/*
 * Fits the authored sizes through Static and applies the minimums after fitting: a close size
 * fitted to 7 becomes 8.
 */
#include "frameworks/home/CameraZoomConfig.h"

#include <algorithm>

#include "core/statics/Static.h"

namespace game {

float CameraZoomConfig::GetZoomStart() const { return Static::GetOthorSize(zoomStart); }

float CameraZoomConfig::GetZoomEnd() const { return std::max(Static::GetOthorSize(zoomEnd), kMinZoomEnd); }

float CameraZoomConfig::GetZoomEndOnMenu() const {
    return std::max(Static::GetOthorSizeOnMenu(zoomEnd), kMinZoomEndOnMenu);
}

}  // namespace game
