#pragma once
// The short rising text that tells the player something without blocking anything. The toast
// manager installs itself when it wakes; a toast asked for without one is not shown.

#include <string>

#include "engine/core/Statics.h"
#include "engine/object/InterfaceRef.h"

namespace game {

class ToastFacade {
public:
    /// The installed toast manager; null when none is or its object has been destroyed.
    [[nodiscard]] static ToastFacade* Get() { return installed.get(); }
    /// Set by the toast manager when it wakes.
    static inline engine::InterfaceRef<ToastFacade> installed;

    /// Shows one toast with the text; returns at once. Toasts shown together overlap.
    virtual void Show(std::string content) = 0;

protected:
    ToastFacade() = default;
    ToastFacade(const ToastFacade&) = default;
    ToastFacade& operator=(const ToastFacade&) = default;
    ~ToastFacade() = default;

private:
    static inline engine::StaticReset installedReset{installed};
};

}  // namespace game
