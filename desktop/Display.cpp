/*
 * Judges from the environment alone whether opening a window is worth trying; a variable set to
 * empty text counts as unset.
 */
#include <cstdlib>
#include <string>

#include "desktop/Window.h"

namespace desktop {
namespace {
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

std::string NoDisplayReason() {
    if (Named("DISPLAY") || Named("WAYLAND_DISPLAY")) return {};
    return "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

}  // namespace desktop
