#pragma once
// Where the home room's parts stand and what they are: world units, the camera looking at the
// origin; at the close zoom a 9:16 screen shows about ±4.7 by ±8.4.

#include <array>
#include <cstdint>

#include "core/vocabulary/GameEnums.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frameworks/home/Level495Data.h"

namespace game {
class BoxUnpackControll;
class Leve495;
class TutorialControll;
}  // namespace game

namespace engine {
class GameObject;
}

namespace game::content::home {

/// One object of the room, in the order the box gives them out, with its slot.
struct ObjectDef {
    const char* name;
    const char* art;
    ItemSize size;
    /// Size of its picture and collider.
    engine::Vector2 extent;
    /// World point of its slot.
    engine::Vector2 slot;
    /// The slot takes objects from the start; otherwise a filled slot readies it.
    bool slotReady = true;
    /// Another object's name the slot takes without counting it, or "".
    const char* alsoTaken = "";
};

/// The first two come out in the tutorial's drag steps. The lamp's slot readies the frame's
/// (the frame hangs where the lamp lights it); the vase's spot also takes the plant, which does
/// not count there.
inline constexpr std::array<ObjectDef, 6> kObjects{{
    {"Teddy", "spr-home-teddy", ItemSize::Small, {1.2f, 1.2f}, {-2.6f, 3.6f}},
    {"Books", "spr-home-books", ItemSize::Medium, {1.3f, 1.0f}, {-0.4f, 5.9f}},
    {"Lamp", "spr-home-lamp", ItemSize::Big, {0.9f, 1.7f}, {2.8f, 1.6f}},
    {"Plant", "spr-home-plant", ItemSize::Medium, {1.3f, 1.3f}, {-0.4f, 3.75f}},
    {"Frame", "spr-home-frame", ItemSize::Medium, {1.4f, 1.1f}, {2.8f, 5.7f}, false},
    {"Vase", "spr-home-vase", ItemSize::Small, {1.0f, 1.3f}, {-2.6f, 5.95f}, true, "Plant"},
}};
/// The lamp's slot readies the frame's.
inline constexpr size_t kLampIndex = 2;
inline constexpr size_t kFrameIndex = 4;

/// World y of the two shelves' boards.
inline constexpr std::array<float, 2> kShelfBoards{2.9f, 5.2f};
inline constexpr float kShelfX = -1.5f;

inline constexpr engine::Vector3 kBoxPosition{0, -5.2f, 0};
/// Where a waiting object sits: behind the box, invisible until it leaves.
inline constexpr float kWaitingDepth = 1;

/// One add-on animal: its pieces' pictures and places (local to the animal), the level that
/// earns it, and whether it shows one of two versions by level 422.
struct AddOnDef {
    Level495ItemAddMoreName name;
    int32_t levelRequired;
    engine::Vector2 position;
    std::array<const char*, 3> pieces;
    std::array<engine::Vector2, 3> offsets;
    bool twoVersions = false;
};

/// Levels 1 to 6 of chapter 1 earn them in turn (by the identifiers of their rooms).
inline constexpr std::array<AddOnDef, 6> kAddOns{{
    {Level495ItemAddMoreName::Horse, 422, {-3.0f, 0.7f}, {"spr-addon-horse", "spr-addon-hay"}, {{{0, 0}, {1.3f, -0.3f}}}},
    {Level495ItemAddMoreName::Wumba, 532, {-0.2f, 0.9f}, {"spr-addon-wumba"}, {}},
    {Level495ItemAddMoreName::Cat, 544, {2.7f, 0.3f}, {"spr-addon-cat", "spr-addon-kitten"}, {}, true},
    {Level495ItemAddMoreName::Pig, 503, {-3.0f, -1.5f}, {"spr-addon-pig"}, {}},
    {Level495ItemAddMoreName::Duck, 506, {0, -1.6f},
     {"spr-addon-duck", "spr-addon-duckling", "spr-addon-duckling"}, {{{0, 0}, {0.9f, -0.2f}, {1.5f, -0.2f}}}},
    {Level495ItemAddMoreName::Snake, 501, {2.8f, -1.7f}, {"spr-addon-snake"}, {}},
}};

// Drawing order: floor, shelves and slot marks, the tutorial's dimming, the box, the objects,
// the tutorial's marker and hand.
inline constexpr int kFloorOrder = -10;
inline constexpr int kShelfOrder = -6;
inline constexpr int kMarkOrder = -4;
inline constexpr int kAddOnOrder = -2;
inline constexpr int kDimOrder = 1;
inline constexpr int kBoxOrder = 4;
inline constexpr int kObjectOrder = 6;
inline constexpr int kTargetOrder = 30;
inline constexpr int kHandOrder = 50;

// Builders of the room's parts, each called once by the scene.
BoxUnpackControll* BuildBox(const std::array<engine::GameObject*, kObjects.size()>& objects);
TutorialControll* BuildTutorial(BoxUnpackControll* box, const std::array<engine::GameObject*, kObjects.size()>& objects);
void BuildAddOns(Leve495& room);

}  // namespace game::content::home
