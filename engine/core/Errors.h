#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when a Ref to a destroyed object is used.
struct MissingReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown when an unassigned Ref is used.
struct NullReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown into a task whose bound owner died or whose token was cancelled.
struct OperationCanceledError : std::runtime_error {
    OperationCanceledError() : std::runtime_error("operation canceled") {}
};

}  // namespace engine
