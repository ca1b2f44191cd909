#pragma once
// What a purchase request's callback is told.

namespace game {

struct PurchaseCallBack {
    /// The purchase completed and its goods have been granted.
    bool success = false;
    /// Always false: failures and cancellations are not reported to the callback.
    bool cancel = false;
};

}  // namespace game
