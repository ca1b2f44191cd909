#pragma once
// An environment variable set or unset for the scope of a test.

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::testing {

class ScopedEnv {
public:
    /// Sets `name` to `value`, or unsets it when `value` is null; the old value comes back at the end.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace engine::testing
