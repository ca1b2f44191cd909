#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t* active = nullptr;

void* Allocate(size_t size) noexcept {
    if (active) ++*active;
    return std::malloc(size ? size : 1);
}

}  // namespace

// Replaces every plain form of the program's allocation functions, so that each pair matches
// (a sanitizer's runtime would otherwise supply the forms left out). Aligned forms stay as they
// are: they pair with each other.
void* operator new(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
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
