// The update passes call every hook a behaviour has, however its class came by it, while
// skipping the behaviours that leave a hook as Behaviour has it.

#include <gtest/gtest.h>

#include <array>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Counts {
    int update = 0, late = 0, fixed = 0;
    bool operator==(const Counts&) const = default;
};

struct Counting : Behaviour {
    Counts counts;
};

struct AllThree : Counting {
    void Update() override { ++counts.update; }
    void LateUpdate() override { ++counts.late; }
    void FixedUpdate() override { ++counts.fixed; }
};
struct Inherited : AllThree {};  // its hooks come from its base
struct LateOnly : Counting {
    void LateUpdate() override { ++counts.late; }
};
class Hidden : public Counting {  // hooks declared out of reach of the engine
    void Update() override { ++counts.update; }
    void FixedUpdate() override { ++counts.fixed; }
};
struct Replaced : AllThree {  // overrides again, and still counts
    void Update() override { counts.update += 10; }
};
struct None : Counting {};

TEST(UpdatePasses, EveryHookABehaviourHasRunsOncePerPass) {
    World world;
    GameObject* go = GameObject::Create("holder");
    const std::array<Counting*, 6> behaviours{go->AddComponent<AllThree>(), go->AddComponent<Inherited>(),
                                              go->AddComponent<LateOnly>(), go->AddComponent<Hidden>(),
                                              go->AddComponent<Replaced>(), go->AddComponent<None>()};
    world.Step(0.02);  // Start, then one of each pass
    world.Step(0.02);
    const int fixed = behaviours[0]->counts.fixed;
    ASSERT_GT(fixed, 0);
    const std::array<Counts, 6> expected{Counts{2, 2, fixed}, Counts{2, 2, fixed}, Counts{0, 2, 0},
                                         Counts{2, 0, fixed}, Counts{20, 2, fixed}, Counts{0, 0, 0}};
    const std::array<const char*, 6> names{"all three", "inherited", "late only", "hidden", "replaced", "none"};
    for (size_t i = 0; i < behaviours.size(); ++i) {
        const Counts& got = behaviours[i]->counts;
        EXPECT_EQ(got, expected[i]) << names[i] << ": " << got.update << " " << got.late << " " << got.fixed;
    }
}

}  // namespace
}  // namespace engine::test
