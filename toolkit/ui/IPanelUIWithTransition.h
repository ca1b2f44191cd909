#pragma once
// A panel that shows and hides with a transition: Hide → Showing → Show → Hiding → Hide, or
// straight to Show or Hide. A new transition interrupts the running one, whose completion (and
// callback) then never comes.

#include <functional>

namespace game {

enum class ShowState { Hide = 0, Show = 1, Showing = 2, Hiding = 3 };

class IPanelUIWithTransition {
public:
    virtual ~IPanelUIWithTransition() = default;
    [[nodiscard]] virtual ShowState State() const = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
    /// onComplete (may be empty) runs when the panel is fully shown.
    virtual void ShowWithTransition(std::function<void()> onComplete) = 0;
    virtual void HideWithTransition(std::function<void()> onComplete) = 0;
};

}  // namespace game
