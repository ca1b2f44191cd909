#pragma once
// The local SDK stand-ins deliver the answers that a real SDK may give off the main thread on a
// thread of their own. The main loop waits for such a delivery to finish, so runs stay
// reproducible while the handlers really run on another thread.

#include <functional>

namespace platform {

/// Runs `work` on a new thread and waits for it; an exception it throws is rethrown here.
void RunOnOtherThread(const std::function<void()>& work);

}  // namespace platform
