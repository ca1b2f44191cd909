#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t* active = nullptr;

}  // namespace

// Replaces the program's allocation functions; the array and sized forms forward to these.
void* operator new(size_t size) {
    if (active) ++*active;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace engine::test {

AllocationCounter::AllocationCounter() : outer_(active) {
    active = &count_;
}

AllocationCounter::~AllocationCounter() {
    active = outer_;
}

}  // namespace engine::test
