/*
 * Checks that CorvadItemDrag writes the same log line from BeginDrag and from Drop, two lines in
 * all, and that ItemJumpUnpack and SetItemTrueSlot throw std::logic_error instead of returning, so
 * a caller cannot rely on either.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "frameworks/corvad/CorvadItemDrag.h"

namespace game {
namespace {

TEST(CorvadItemDrag, ItsPickAndReleaseOnlyLogAndItsUnwrittenOperationsThrow) {
    engine::testing::World world;
    auto* item = engine::GameObject::Create("Stub")->AddComponent<CorvadItemDrag>();
    engine::LogCapture log;
    item->BeginDrag({std::any(-0.501f)});
    item->Drop();
    EXPECT_EQ(log.Count("dgfdfgdfgdfgdfg"), 2u);
    EXPECT_THROW(item->ItemJumpUnpack({0, 0, 0}), std::logic_error);
    EXPECT_THROW(item->SetItemTrueSlot(), std::logic_error);
}

}  // namespace
}  // namespace game
