#pragma once
// The class-wide slot of a facade interface: its implementation installs itself when it wakes
// (`PopupHost::installed = this;`) and callers reach it through `PopupHost::Get()`, which answers
// null while none is installed or once its object has been destroyed.

#include "engine/core/Statics.h"
#include "engine/object/InterfaceRef.h"

namespace game {

template <typename I>
class Installable {
public:
    /// The installed implementation; null when none is or its object has been destroyed.
    [[nodiscard]] static I* Get() { return installed.get(); }
    /// Set by the implementation when it wakes; the latest to wake wins.
    static inline engine::InterfaceRef<I> installed;

protected:
    // Naming the reset here makes it exist as soon as any implementation is built.
    Installable() { (void)&installedReset; }
    ~Installable() = default;

private:
    static inline engine::StaticReset<engine::InterfaceRef<I>> installedReset{installed};
};

}  // namespace game
