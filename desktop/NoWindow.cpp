// Built in place of the SDL window when SDL2 was not there at build time.

#include <memory>
#include <string>

#include "desktop/Window.h"

namespace desktop {

std::unique_ptr<Window> OpenWindow(const WindowSpec& /*spec*/, std::string& problem) {
    problem = NoDisplayReason();
    if (problem.empty())
        problem = "this build has no window: SDL2 (libsdl2-dev) was missing when it was built; scripts/setup installs it";
    return nullptr;
}

}  // namespace desktop
