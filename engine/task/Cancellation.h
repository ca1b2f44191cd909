#pragma once
// Cancellation of waiting work: a token is cancelled when its source is, or when the object it
// is bound to has been destroyed.

#include <memory>

#include "engine/object/Ref.h"

namespace engine {

class CancellationTokenSource;

class CancellationToken {
public:
    CancellationToken() = default;
    /// Cancelled once the object is destroyed.
    static CancellationToken BoundTo(Object* owner) {
        CancellationToken token;
        token.owner_ = owner;
        return token;
    }

    [[nodiscard]] bool IsCancellationRequested() const {
        if (state_ && *state_) return true;
        return !owner_.IsUnassigned() && !owner_;
    }
    [[nodiscard]] bool CanBeCanceled() const { return state_ || !owner_.IsUnassigned(); }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<const bool> state_;
    Ref<Object> owner_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<bool>(false)) {}
    void Cancel() { *state_ = true; }
    [[nodiscard]] bool IsCancellationRequested() const { return *state_; }
    [[nodiscard]] CancellationToken Token() const {
        CancellationToken token;
        token.state_ = state_;
        return token;
    }

private:
    std::shared_ptr<bool> state_;
};

}  // namespace engine
