#pragma once
// The common make of a popup template: a root filling the popup parent, and a panel with its
// title whose canvas group starts clear, so that the popup's show fades it in.

#include <string>

#include "content/scenes/UiBuild.h"

#include "engine/object/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {
class PopupBase;
}

namespace game::content {

struct Shell {
    engine::RectTransform* root;
    engine::RectTransform* panel;
    engine::Text* title;
};

/// Canvas units from the panel's middle down to button row `index`.
[[nodiscard]] Place Row(int index);
/// The root and panel (800 x 900 unless `size` says otherwise), titled.
[[nodiscard]] Shell PopupShell(const std::string& key, const std::string& title, engine::Vector2 size = {800, 900});
/// The root and panel, titled by the string `titleKey` of the player's language.
[[nodiscard]] Shell LocalizedShell(const std::string& key, const std::string& titleKey, engine::Vector2 size = {800, 900});
/// Shows the string `key` of the player's language in `text`, and follows a change of language.
void Localize(engine::Text* text, const std::string& key);
/// A text showing the string `key`.
engine::Text* LocalizedText(const std::string& name, engine::Transform* parent, const Place& place, const std::string& key,
                            int fontSize, engine::Color color = engine::Color::white());
/// A labelled button whose label is the string `key`.
engine::Button* LocalizedButton(const std::string& name, engine::Transform* parent, const Place& place, const std::string& key);
/// A switch of the pause and settings popups at height `y`: its button, the label `key` and its
/// on/off picture, which goes to `status`.
engine::RectTransform* SwitchRow(const std::string& name, engine::Transform* parent, float y, const std::string& key,
                                 engine::Ref<engine::Image>& status);
/// Points the popup's panel animation at the shell's panel.
void AnchorPanel(PopupBase& popup, const Shell& shell);

}  // namespace game::content
