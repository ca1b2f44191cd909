#pragma once
// The common make of a popup template: a root filling the popup parent, and a panel with its
// title whose canvas group starts clear, so that the popup's show fades it in.

#include <string>

#include "content/scenes/UiBuild.h"

namespace engine {
class RectTransform;
}

namespace game {
class PopupBase;
}

namespace game::content {

struct Shell {
    engine::RectTransform* root;
    engine::RectTransform* panel;
};

/// Canvas units from the panel's middle down to button row `index`.
[[nodiscard]] Place Row(int index);
/// The root and panel (800 x 900 unless `size` says otherwise), titled.
[[nodiscard]] Shell PopupShell(const std::string& key, const std::string& title, engine::Vector2 size = {800, 900});
/// Points the popup's panel animation at the shell's panel.
void AnchorPanel(PopupBase& popup, const Shell& shell);

}  // namespace game::content
