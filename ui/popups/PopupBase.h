#pragma once
// The base of every popup: shown by the popup host after it is created from its template, closed
// (and destroyed) when the host pops it. Subclasses that override Show or Close do their own work
// and then call the base, whose panel animation is part of every popup.

#include <any>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"
#include "ui/popups/ForceAnchorByAds.h"

namespace game {

class PopupBase : public engine::Behaviour {
public:
    /// The panel and where it stands; set on the template.
    ForceAnchorByAds forceAnchor;

    /// Waits a frame, shows the panel and plays the popup sound; completes then, while the panel
    /// still animates in. The arguments are the opener's; the base does not read them.
    virtual engine::Task<> Show(std::vector<std::any> args);
    /// Animates the panel out, destroys the popup's object and completes a frame later, with the
    /// popup gone.
    virtual engine::Task<> Close();
    /// Destroys the popup's object at once.
    virtual void CloseImmediate();
    /// Whether the back key closes this popup when it is on top; false for the popups that end a
    /// level, whose close alone would leave the player nothing to go on with.
    [[nodiscard]] virtual bool TakesBackKey() const { return true; }

protected:
    /// Set when the base Show completes; buttons answer only from then on, since before it the
    /// host would ignore the close they ask for.
    [[nodiscard]] bool isShown() const { return isShown_; }

private:
    bool isShown_ = false;
};

}  // namespace game
