#include "engine/object/CachedCast.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Tapped {
    virtual ~Tapped() = default;
    virtual int Taps() const = 0;
};
struct Dragged {
    virtual ~Dragged() = default;
    virtual int Drags() const = 0;
};

// The interfaces sit at different offsets in the two classes, so an offset remembered for one
// class and reused for the other points at the wrong part of the object.
struct TapThenDrag : Behaviour, Tapped, Dragged {
    int Taps() const override { return 1; }
    int Drags() const override { return 2; }
};
struct DragThenTap : Behaviour, Dragged, Tapped {
    int padding[5] = {};
    int Taps() const override { return 3; }
    int Drags() const override { return 4; }
};
struct Plain : Behaviour {};

TEST(CachedCast, AnswersAsDynamicCastForEveryClassAskedRepeatedly) {
    World world;
    GameObject* go = GameObject::Create("mixed");
    Component* parts[] = {go->AddComponent<TapThenDrag>(), go->AddComponent<DragThenTap>(),
                          go->AddComponent<Plain>(), go->transform()};
    // Twice round, so that the second answers come from what the first remembered.
    for (int round = 0; round < 2; ++round)
        for (Component* c : parts) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", " << typeid(*c).name());
            EXPECT_EQ(CachedCast<Tapped>(c), dynamic_cast<Tapped*>(c));
            EXPECT_EQ(CachedCast<Dragged>(c), dynamic_cast<Dragged*>(c));
            EXPECT_EQ(CachedCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
            const Component* constant = c;
            EXPECT_EQ(CachedCast<const Tapped>(constant), dynamic_cast<const Tapped*>(constant));
        }
    EXPECT_EQ(CachedCast<Tapped>(parts[0])->Taps(), 1);
    EXPECT_EQ(CachedCast<Tapped>(parts[1])->Taps(), 3);
    EXPECT_EQ(CachedCast<Dragged>(parts[1])->Drags(), 4);
    EXPECT_EQ(CachedCast<Tapped>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(CachedCast, GetComponentFindsInterfacesOfEachClass) {
    World world;
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Plain>();
    first->AddComponent<DragThenTap>();
    GameObject* second = GameObject::Create("second");
    second->AddComponent<TapThenDrag>();
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(first->GetComponent<Tapped>(), nullptr);
        EXPECT_EQ(first->GetComponent<Tapped>()->Taps(), 3);
        ASSERT_NE(second->GetComponent<Dragged>(), nullptr);
        EXPECT_EQ(second->GetComponent<Dragged>()->Drags(), 2);
        EXPECT_EQ(first->GetComponents<Dragged>().size(), 1u);
    }
}

// More classes than the table has places, each with the interface at its own offset, so that
// classes share places and an answer kept for one would misplace the other's interface.
template <int N>
struct Numbered : Behaviour, Dragged, Tapped {
    char padding[N * 8 + 1] = {};
    int Taps() const override { return N; }
    int Drags() const override { return -N; }
};

template <int... N>
std::vector<Component*> AddNumbered(GameObject* go, std::integer_sequence<int, N...>) {
    return {go->AddComponent<Numbered<N>>()...};
}

TEST(CachedCast, ClassesThatShareAPlaceInTheTableKeepTheirOwnAnswers) {
    World world;
    GameObject* go = GameObject::Create("many");
    std::vector<Component*> parts = AddNumbered(go, std::make_integer_sequence<int, 40>{});
    parts.push_back(go->transform());
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < parts.size(); ++i) {
            // Forwards, then backwards, then every seventh, so that places change hands.
            const size_t k = round == 0 ? i : round == 1 ? parts.size() - 1 - i : (i * 7) % parts.size();
            Component* c = parts[k];
            SCOPED_TRACE(::testing::Message() << "round " << round << ", part " << k);
            ASSERT_EQ(CachedCast<Tapped>(c), dynamic_cast<Tapped*>(c));
            ASSERT_EQ(CachedCast<Dragged>(c), dynamic_cast<Dragged*>(c));
            if (auto* tapped = CachedCast<Tapped>(c)) {
                EXPECT_EQ(tapped->Taps(), static_cast<int>(k));
            }
        }
}

}  // namespace
}  // namespace engine::test
