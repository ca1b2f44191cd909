/*
 * Replaces the base pick with a bare log line, so picking gives no haptic or sound and leaves a
 * waiting hover running; the jump and the placing throw when called.
 */
#include "frameworks/corvad/CorvadItemDrag.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace game {

namespace {
constexpr const char* kTrace = "dgfdfgdfgdfgdfg";
}  // namespace

void CorvadItemDrag::BeginDrag(const std::vector<std::any>& /*args*/) { engine::Log::Info(kTrace); }

void CorvadItemDrag::Drop() { engine::Log::Info(kTrace); }

void CorvadItemDrag::ItemJumpUnpack(engine::Vector3 /*point*/) {
    throw std::logic_error("CorvadItemDrag::ItemJumpUnpack is not implemented");
}

void CorvadItemDrag::SetItemTrueSlot() { throw std::logic_error("CorvadItemDrag::SetItemTrueSlot is not implemented"); }

}  // namespace game
