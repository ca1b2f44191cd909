#pragma once
// Counts the allocations made through operator new on this thread while a counter lives (the
// engine's own containers and strings; C libraries' malloc is not seen).

#include <cstddef>

namespace engine::test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    [[nodiscard]] size_t count() const { return count_; }

private:
    size_t count_ = 0;
    size_t* outer_;
};

}  // namespace engine::test
