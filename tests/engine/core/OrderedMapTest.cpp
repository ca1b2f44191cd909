/*
 * Checks that iteration follows the order in which keys were first inserted, through an update and
 * an erase, and how absent keys are answered.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndErases) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    map["c"] = 3;
    map["b"] = 10;  // an update keeps the key's place
    map.erase("a");
    std::string order;
    for (const auto& [key, value] : map) order += key + std::to_string(value) + " ";
    EXPECT_EQ(order, "b10 c3 ");
    // The key is already gone, so erase returns false.
    EXPECT_FALSE(map.erase("a"));
    EXPECT_THROW((void)map.at("a"), std::out_of_range);
}

}  // namespace
}  // namespace engine
