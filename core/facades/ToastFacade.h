#pragma once
// The short rising text that tells the player something without blocking anything. The toast
// manager installs itself when it wakes; a toast asked for without one is not shown.

#include <string>

#include "core/facades/Installable.h"

namespace game {

class ToastFacade : public Installable<ToastFacade> {
public:
    /// Shows one toast with the text; returns at once. Toasts shown together overlap.
    virtual void Show(std::string content) = 0;

protected:
    ~ToastFacade() = default;
};

}  // namespace game
