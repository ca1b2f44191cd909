#pragma once
// The base of every popup: shown by the popup host after it is created from its template, closed
// (and destroyed) when the host pops it.

#include <any>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

namespace game {

class PopupBase : public engine::Behaviour {
public:
    /// Completes once the popup is on screen (one frame after the call). The arguments are the
    /// opener's; the base does not read them.
    virtual engine::Task<> Show(std::vector<std::any> args);
    /// Destroys the popup's object; completes a frame later, with the popup gone.
    virtual engine::Task<> Close();
    /// Destroys the popup's object at once.
    virtual void CloseImmediate();

protected:
    /// Set when the base Show completes; buttons answer only from then on, since before it the
    /// host would ignore the close they ask for.
    [[nodiscard]] bool isShown() const { return isShown_; }

private:
    bool isShown_ = false;
};

}  // namespace game
