/*
 * Assembles a playable home room for tests. MakeBox builds one box around a registered test
 * skeleton, and BoxRoom uses it inside the shelf level's setup callback to connect the queue, one
 * or two boxes and the tutorial. A test then calls Ready to end the intro and Step to let time
 * pass, and reads the outcome through Animation, Released or the public pointers.
 */
#pragma once
// The home room's box, its queue and its tutorial in a shelf level, with a skeleton whose five
// animations last: pack idle 1 s (looping), unpack 0.5 s, click 0.3 s, open loop 1 s, end 0.6 s.

#include <array>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/home/BoxUnpackControll.h"
#include "frameworks/home/BoxUnpackManager.h"
#include "frameworks/home/TutorialControll.h"
#include "tests/frameworks/corvad/ShelfRoom.h"

namespace game::testing {

// Each timeline's last key sits at the animation's stated duration, so change the two together.
// The zero mix makes one animation replace another without a blend.
inline constexpr std::string_view kTestBoxJson = R"json({
  "name": "box", "defaultMix": 0,
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "0-pack-idle", "duration": 1.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 1}]}]},
    {"name": "1-unpack", "duration": 0.5, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 1}]}]},
    {"name": "2-unpack-done-click", "duration": 0.3, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 1}]}]},
    {"name": "2-unpack-done-loop", "duration": 1.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 1}]}]},
    {"name": "3-unpack-end", "duration": 0.6, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 1}]}]}
  ]
})json";

inline BoxUnpackControll* MakeBox(const char* name, BoxUnpackManager* manager, bool first) {
    // A chained room calls MakeBox twice against the same catalog, so the asset is registered only
    // when it is absent. This has to come before the skeleton looks it up below.
    if (!engine::AssetCatalog::Current().Has("ske-test-box"))
        engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "ske-test-box", kTestBoxJson);
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, -5, 0});
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-test-box");
    auto* box = go->AddComponent<BoxUnpackControll>();
    box->itemName = name;
    box->boxUnpackManager = manager;
    box->skeBox = skeleton;
    box->isFirstBox = first;
    auto* appear = engine::GameObject::Create("Appear", go->transform());
    // One unit above the box at y -5 gives a world height of -4, the height at which BoxRoom
    // places the queued objects. The appear and jump points share this transform.
    appear->transform()->SetLocalPosition({0, 1, 0});
    box->trPointItemAppear = appear->transform();
    box->trPointItemJump = appear->transform();
    return box;
}

/// A level whose room has `count` queued objects named Item1... behind one first box (and,
/// when asked, a second box the first wakes, sharing the queue), and the four-step tutorial
/// over the box and the first two objects.
struct BoxRoom {
    explicit BoxRoom(int count, bool chained = false)
        : shelf([=, this](ShelfLevelRoom& room) {
              manager = engine::GameObject::Create("Manager")->AddComponent<BoxUnpackManager>();
              for (int i = 1; i <= count; ++i) {
                  items.push_back(MakeItem("Item" + std::to_string(i), {0, -4, 1}));
                  // Items and queue are filled in the same order, so items[0] is the first to come
                  // out, which the tutorial's steps rely on.
                  manager->itemUnpacks.emplace_back(items.back()->gameObject());
              }
              box = MakeBox("Box", manager, true);
              if (chained) {
                  second = MakeBox("SecondBox", manager, false);
                  // The second box gets the same manager, so both draw on one queue, and it is not
                  // marked as a first box.
                  box->gobNextBoxOpens.emplace_back(second->gameObject());
              }
              background = engine::GameObject::Create("Background");
              // Starts both transparent and inactive, so a test that finds it active knows the
              // tutorial turned it on.
              background->AddComponent<engine::SpriteRenderer>()->color.a = 0;
              background->SetActive(false);
              engine::GameObject* go = engine::GameObject::Create("Tutorial");
              tutorial = go->AddComponent<TutorialControll>();
              tutorial->gobBackgroundTut = background;
              hand = engine::GameObject::Create("Hand", go->transform());
              hand->SetActive(false);
              tutorial->gobHandTut = hand;
              // Only the drag steps have a target: step 2 at x -2 and step 4 at x 2.
              for (int step : {2, 4}) {
                  targets.push_back(engine::GameObject::Create("Target" + std::to_string(step), go->transform()));
                  targets.back()->transform()->SetPosition({step == 2 ? -2.0f : 2.0f, 4, 0});
                  targets.back()->SetActive(false);
              }
              // With fewer than two objects the missing steps get null instead of an index past
              // the end of the list.
              engine::GameObject* firstOut = count > 0 ? items[0]->gameObject() : nullptr;
              engine::GameObject* secondOut = count > 1 ? items[1]->gameObject() : nullptr;
              // Steps count from 1 while these arrays count from 0: entries 0 and 2 are the taps
              // on the box, entries 1 and 3 the drags. The tap entries of the target list stay
              // null to keep both arrays aligned.
              tutorial->gobTutorialItemStep = {box->gameObject(), firstOut, box->gameObject(), secondOut};
              tutorial->gobPointTargetStep = {nullptr, targets[0], nullptr, targets[1]};
              room.gobBoxUnpack = box->gameObject();
          }) {}

    /// The room's intro ends.
    void Ready() { shelf.room().CallGameReady(); }
    void Step(double seconds) { shelf.level.world.StepSeconds(seconds); }
    [[nodiscard]] std::string Animation(const BoxUnpackControll* which = nullptr) const {
        // Without an argument it looks at the first box. A skeleton that has no state yet, or
        // nothing on track 0, yields an empty name instead of a crash.
        const BoxUnpackControll* b = which ? which : box;
        const auto* state = b->skeBox->AnimationState();
        const auto* entry = state ? state->GetCurrent(0) : nullptr;
        return entry ? entry->animation().name : std::string();
    }
    /// Objects that have left the box (their unpack hover is waiting).
    [[nodiscard]] int Released() const {
        int n = 0;
        // Counts routines running right now, so an object whose hover has ended is no longer
        // included.
        for (const ShelfItem* item : items) n += item->hoverRoutine ? 1 : 0;
        return n;
    }

    BoxUnpackManager* manager = nullptr;
    BoxUnpackControll* box = nullptr;
    BoxUnpackControll* second = nullptr;
    TutorialControll* tutorial = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* hand = nullptr;
    std::vector<engine::GameObject*> targets;
    std::vector<ShelfItem*> items;
    // Kept last so that the pointers and lists above exist before the setup callback fills them.
    ShelfLevel shelf;
};

}  // namespace game::testing
