#pragma once
// Plain objects that hand out routines (pools, modifiers) cannot be reached through a Ref; their
// routines watch a Lifetime instead and end quietly once the object is gone.

#include <memory>

namespace game {

class Lifetime {
public:
    Lifetime() = default;
    /// A copy is another object with a lifetime of its own.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// Expires when the owner is destroyed.
    [[nodiscard]] std::weak_ptr<const char> Watch() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

}  // namespace game
