// "Level534": the gym. The deck goes up on the loft first, then the two stairs up to it; the
// dumbbells onto the two racks, each rack taking the colour of the first dumbbell it receives;
// the towels onto the two benches, two at most on each; the bottle onto the juice bar and the
// gloves into the locker. A dog lifts weights and a rabbit runs on the treadmill all along, and
// both change their moves at the end.

#include <string>
#include <vector>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/controllers/Level534.h"
#include "levels/items/HDumbbell534.h"
#include "levels/items/HGymTowel534.h"
#include "levels/items/HStair534.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Color;
using engine::Vector3;

// Items in strong colours, their places the same shape pale with the name in lower case,
// furniture muted with its name in capitals. The dumbbells wear their colour and its initial.
const LabelledArtDef kArt[] = {
    {"spr-534-floor", "", {0.75f, 0.72f, 0.65f}, {160, 160}, false, 10},
    {"spr-534-loft", "LOFT", {0.45f, 0.45f, 0.5f}, {320, 120}, false, 26, Color::white(), 0.2f},
    {"spr-534-rack", "RACK", {0.3f, 0.3f, 0.35f}, {200, 90}, false, 20, Color::white(), 0.2f},
    {"spr-534-bench", "BENCH", {0.4f, 0.3f, 0.25f}, {200, 80}, false, 20, Color::white(), 0.2f},
    {"spr-534-bar", "JUICE BAR", {0.55f, 0.65f, 0.5f}, {200, 110}, false, 20, Color::white(), 0.15f},
    {"spr-534-locker", "LOCKER", {0.45f, 0.5f, 0.65f}, {150, 200}, false, 22, Color::white(), 0.12f},
    {"spr-534-treadmill", "TREADMILL", {0.85f, 0.85f, 0.9f}, {180, 120}, false, 16, Color::black(), 0.08f},
    {"spr-534-rabbit-still", "RABBIT", {0.95f, 0.6f, 0.8f}, {100, 60}, false, 18},
    {"spr-534-runner", "RABBIT", {0, 0, 0, 0}, {160, 40}, false, 18},
    {"spr-534-dog", "DOG", {0, 0, 0, 0}, {120, 40}, false, 18, Color::white()},
    {"spr-534-deck", "DECK", {0.8f, 0.55f, 0.25f}, {180, 50}, false, 20},
    {"spr-534-place-deck", "deck", {0.8f, 0.55f, 0.25f, 0.4f}, {180, 50}, false, 20},
    {"spr-534-stair-a", "STAIR-A", {0.6f, 0.35f, 0.15f}, {90, 130}, false, 16, Color::white()},
    {"spr-534-stair-b", "STAIR-B", {0.5f, 0.25f, 0.1f}, {90, 130}, false, 16, Color::white()},
    {"spr-534-place-stair", "stair", {0.6f, 0.35f, 0.15f, 0.4f}, {90, 130}, false, 16},
    {"spr-534-dumbbell-green", "G", {0.15f, 0.75f, 0.25f}, {70, 40}, false, 20, Color::white()},
    {"spr-534-dumbbell-orange", "O", {1, 0.55f, 0.1f}, {70, 40}, false, 20, Color::white()},
    {"spr-534-place-dumbbell", "db", {0.4f, 0.4f, 0.45f, 0.4f}, {70, 40}, false, 16},
    {"spr-534-towel-a", "TWL-A", {0.95f, 0.3f, 0.4f}, {110, 45}, false, 16, Color::white()},
    {"spr-534-towel-b", "TWL-B", {0.25f, 0.45f, 0.95f}, {110, 45}, false, 16, Color::white()},
    {"spr-534-towel-c", "TWL-C", {0.95f, 0.9f, 0.3f}, {110, 45}, false, 16},
    {"spr-534-place-towel", "towel", {0.6f, 0.6f, 0.7f, 0.4f}, {110, 45}, false, 16},
    {"spr-534-bottle", "BOTTLE", {0.3f, 0.85f, 0.9f}, {50, 100}, false, 14},
    {"spr-534-place-bottle", "bottle", {0.3f, 0.85f, 0.9f, 0.4f}, {50, 100}, false, 14},
    {"spr-534-gloves", "GLOVES", {0.8f, 0.2f, 0.2f}, {110, 60}, false, 16, Color::white()},
    {"spr-534-place-gloves", "gloves", {0.8f, 0.2f, 0.2f, 0.6f}, {110, 60}, false, 16},
};

// Drops within reach of both a rack and its board.
constexpr float kRackReach = 0.8f;

// Puts a skeleton in the room with its name a little below its centre. The label is a child of the
// skeleton and moves with it. The skeleton takes furniture order +1 and the label +3, which leaves
// +2 free between them for the still rabbit.
engine::SkeletonAnimation* Character(const char* name, const char* key, const char* label, Vector3 at) {
    engine::SkeletonAnimation* skeleton = SkeletonAt(name, key, at, kFurnitureOrder + 1);
    Picture(std::string(name) + "Label", label, at + Vector3{0, -0.3f, 0}, kFurnitureOrder + 3, skeleton->transform());
    return skeleton;
}

// The dog is not an item: it has no place and no id, and the room reaches it through the returned
// component.
HDogGymerAnim534* Dog(Vector3 at) {
    engine::SkeletonAnimation* skeleton = Character("Dog", "ske-534-dog", "spr-534-dog", at);
    auto* dog = skeleton->gameObject()->AddComponent<HDogGymerAnim534>();
    dog->skeAnim = skeleton;
    dog->sfxStartAnm = Clip("sfx-534-lift");
    dog->sfxEndGame = Clip("sfx-534-cheer");
    // Two pairs of a start and a loop: lifting during the game, flexing at the end. The four names
    // must match the clips registered under ske-534-dog, where the starts last 0.8 and 0.9 seconds
    // and the loops 1 second.
    dog->animStart = "lift-start";
    dog->animLoopInGame = "lift-loop";
    dog->animStartEndGame = "flex-start";
    dog->animLoopEndGame = "flex-loop";
    return dog;
}

// Stacks four pictures around one spot, from back to front: the treadmill, the running skeleton,
// the still rabbit and the label. The still one lies over the runner, so it has to give way before
// the runner can be seen.
HRabitRunnerAnim534* Rabbit(Vector3 at) {
    Picture("Treadmill", "spr-534-treadmill", at, kFurnitureOrder);
    // The still rabbit the running one replaces from the first frame.
    engine::SpriteRenderer* still = Picture("RabbitStill", "spr-534-rabbit-still", at, kFurnitureOrder + 2);
    engine::SkeletonAnimation* skeleton = Character("Rabbit", "ske-534-rabbit", "spr-534-runner", at);
    auto* rabbit = skeleton->gameObject()->AddComponent<HRabitRunnerAnim534>();
    rabbit->skeAnim = skeleton;
    // The component holds both sides of the exchange: the still picture here and the runner's mesh
    // on the next line.
    rabbit->parentSprite = still;
    rabbit->mesh = skeleton->meshRenderer();
    rabbit->appearSfx = Clip("sfx-534-run");
    rabbit->endSfx = Clip("sfx-534-cheer");
    rabbit->animStart = "run-start";
    rabbit->animLoop = "run-loop";
    // Unlike the dog, the rabbit has a single clip for the end, with no loop after it.
    rabbit->animEnd = "wave";
    return rabbit;
}

/// A piece of furniture carrying the component T: a rack or a bench.
template <typename T>
T* Stand(const char* name, const char* art, Vector3 at) {
    // Returns the component and not the picture. The callers still reach the name and the position
    // through it, and the boards and seats are laid out from those.
    return Picture(name, art, at, kFurnitureOrder)->gameObject()->template AddComponent<T>();
}

}  // namespace

// Run this before BuildLevel534Scene, which asks for the art, skeletons and sounds by these keys.
void RegisterLevel534Assets(engine::AssetCatalog& catalog) {
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    engine::SkeletonDataAsset::Register(
        catalog, "ske-534-dog",
        HatSkeletonJson("dog-534", "0.55, 0.35, 0.2",
                        {{"lift-start", 0.8f}, {"lift-loop", 1}, {"flex-start", 0.9f}, {"flex-loop", 1}}));
    engine::SkeletonDataAsset::Register(
        catalog, "ske-534-rabbit",
        HatSkeletonJson("rabbit-534", "0.95, 0.6, 0.8", {{"run-start", 0.5f}, {"run-loop", 0.6f}, {"wave", 1}}));
    // The cheer is registered once and shared, since the dog and the rabbit both use it at the
    // end. The three sounds have the same length, 0.7 seconds.
    for (const char* key : {"sfx-534-lift", "sfx-534-run", "sfx-534-cheer"}) {
        // The lambda keeps a string of its own, because it may be called after the loop has ended.
        const std::string name = key;
        catalog.Register(name, [name] { return engine::AudioClip::Create(name, 0.7f); });
    }
}

// Builds the furniture first, then the places laid out on it, then the items that name those
// places, and last the room component that ties them together. The boards and seats read the
// positions of the racks and benches, so those must already stand.
void BuildLevel534Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.35f, 0.38f, 0.42f));
    Floor("spr-534-floor");
    Picture("Loft", "spr-534-loft", {-5.4f, 3.6f, 0}, kFurnitureOrder);
    Picture("JuiceBar", "spr-534-bar", {-1.6f, 3.8f, 0}, kFurnitureOrder);
    Picture("Locker", "spr-534-locker", {-6.6f, -1.6f, 0}, kFurnitureOrder);
    HDogGymerAnim534* dog = Dog({-1.8f, 1.4f, 0});
    HRabitRunnerAnim534* rabbit = Rabbit({1.6f, 3.4f, 0});
    auto* rackA = Stand<HDumbbellShelf534>("RackA", "spr-534-rack", {4.2f, 3.2f, 0});
    auto* rackB = Stand<HDumbbellShelf534>("RackB", "spr-534-rack", {6.6f, 3.2f, 0});
    auto* benchA = Stand<HGymTable534>("BenchA", "spr-534-bench", {4.2f, -0.6f, 0});
    auto* benchB = Stand<HGymTable534>("BenchB", "spr-534-bench", {6.6f, -0.6f, 0});

    HPlaceHolder* deckPlace = Place("DeckPlace", "spr-534-place-deck", {-5.4f, 4.0f, 0});
    // The loft is centred on x -5.4, so the stairs stand 1.3 to either side of it, at -6.7 and
    // -4.1.
    std::vector<HPlaceHolder*> stairPlaces{Place("StairPlaceA", "spr-534-place-stair", {-6.7f, 1.6f, 0}),
                                           Place("StairPlaceB", "spr-534-place-stair", {-4.1f, 1.6f, 0})};
    std::vector<HPlaceHolder*> boards;
    // Two boards on each rack, 0.45 to either side of its centre. RackA at x 4.2 gives RackALeft
    // at 3.75 and RackARight at 4.65, and RackB at 6.6 gives 6.15 and 7.05, all at y 3.3. Moving a
    // rack moves its boards.
    for (const HDumbbellShelf534* rack : {rackA, rackB})
        for (float dx : {-0.45f, 0.45f})
            boards.push_back(Place(rack->gameObject()->name() + (dx < 0 ? "Left" : "Right"), "spr-534-place-dumbbell",
                                   rack->transform()->position() + Vector3{dx, 0.1f, 0}));
    std::vector<HPlaceHolder*> seats;
    // The benches are laid out the same way with 0.5 to either side, which gives seats at x 3.7,
    // 4.7, 6.1 and 7.1. That makes four seats for three towels, so one stays empty when the room
    // is finished.
    for (const HGymTable534* bench : {benchA, benchB})
        for (float dx : {-0.5f, 0.5f})
            seats.push_back(Place(bench->gameObject()->name() + (dx < 0 ? "Left" : "Right"), "spr-534-place-towel",
                                  bench->transform()->position() + Vector3{dx, 0.15f, 0}));
    HPlaceHolder* bottlePlace = Place("BottlePlace", "spr-534-place-bottle", {-1.6f, 4.3f, 0});
    HPlaceHolder* glovesPlace = Place("GlovesInLocker", "spr-534-place-gloves", {-6.6f, -1.6f, 0}, false);
    // The slots are made once for the whole set of boards and shared by the four dumbbells, and
    // the same is done for the seats and the towels. Separate slots for each item would leave the
    // items unaware of one another.
    const std::vector<HSlotItemSort*> boardSlots = SlotsAt<HSlotItemSort>(boards);
    const std::vector<HSlotItemSort*> seatSlots = SlotsAt<HSlotItemSort>(seats);

    // Out in the room from the start.
    auto* deck = Item<HRoomItem534>("Deck", "spr-534-deck", {-3.0f, -0.4f, 0}, 1, ItemSize::Big, {deckPlace});
    // Each stair has a place of its own, unlike the dumbbells and towels: StairA goes to the left
    // of the loft and StairB to the right.
    std::vector<HStair534*> stairs{
        Item<HStair534>("StairA", "spr-534-stair-a", {-1.0f, -1.2f, 0}, 2, ItemSize::Medium, {stairPlaces[0]}),
        Item<HStair534>("StairB", "spr-534-stair-b", {-4.6f, -1.6f, 0}, 3, ItemSize::Medium, {stairPlaces[1]})};
    for (size_t i = 0; i < stairs.size(); ++i) {
        // With two stairs, 1 - i turns 0 into 1 and 1 into 0, so each stair points at the other.
        // This holds for exactly two: at i = 2 the unsigned subtraction would wrap round and index
        // far outside the vector.
        stairs[i]->otherStair = stairs[1 - i];
        // The link to the deck is what lets a stair know whether the floor it leads to is there
        // yet.
        stairs[i]->floor2 = deck;
    }
    struct Weight {
        const char* name;
        DumbbelType colour;
        Vector3 at;
    };
    // Two dumbbells of each colour, to match two boards on each rack. As a rack keeps to one
    // colour, the four fill the boards exactly; a third of one colour would find no board left.
    const Weight weights[] = {{"DumbbellGreenA", DumbbelType::Green, {0.6f, 0.4f, 0}},
                              {"DumbbellOrangeA", DumbbelType::Orange, {2.6f, 1.2f, 0}},
                              {"DumbbellGreenB", DumbbelType::Green, {1.8f, -1.4f, 0}},
                              {"DumbbellOrangeB", DumbbelType::Orange, {3.0f, -1.9f, 0}}};
    std::vector<HRoomItemBase*> dumbbells;
    // The deck and the stairs have taken ids 1 to 3. Counting on from 4 gives the dumbbells 4 to
    // 7, the towels 8 to 10, the bottle 11 and the gloves 12, so the order of creation below
    // decides the ids.
    int32_t id = 4;
    for (const Weight& weight : weights) {
        // A dumbbell is offered all four boards, whatever its colour. The choice of rack is not
        // fixed here but depends on the colour and on the shelves given below.
        auto* dumbbell = Item<HDumbbell534>(weight.name,
                                            weight.colour == DumbbelType::Green ? "spr-534-dumbbell-green"
                                                                                : "spr-534-dumbbell-orange",
                                            weight.at, id++, ItemSize::Small, boards);
        dumbbell->dumbbelType = weight.colour;
        // Both racks are handed over because the colour of a rack is not known in advance: it is
        // settled during play by the first dumbbell that lands there.
        dumbbell->shelves = {rackA, rackB};
        dumbbell->slots.assign(boardSlots.begin(), boardSlots.end());
        // Neighbouring boards on a rack are 0.9 apart, so a drop halfway between them is 0.45 from
        // each, well inside this reach. A drop near the racks can therefore be within reach of
        // more than one board.
        dumbbell->dropDistance = kRackReach;
        dumbbells.push_back(dumbbell);
    }

    // In the box.
    std::vector<HGymTowel534*> towels;
    // The one letter makes both names: "b" gives 'b' - 'a' + 'A' = 'B' for the object TowelB, and
    // spr-534-towel-b for its art. The cast is needed because the arithmetic yields an int, which
    // cannot be appended to a string as a letter.
    for (const char* colour : {"a", "b", "c"}) {
        auto* towel = BoxedItem<HGymTowel534>(std::string("Towel") + static_cast<char>(colour[0] - 'a' + 'A'),
                                              std::string("spr-534-towel-") + colour, kZarimRoomBoxAt, id++,
                                              ItemSize::Medium, seats);
        // A towel knows both benches as well as the four seats, since the limit of two belongs to
        // the bench and not to a single seat.
        towel->tables = {benchA, benchB};
        towel->slots.assign(seatSlots.begin(), seatSlots.end());
        towels.push_back(towel);
    }
    auto* bottle =
        BoxedItem<HRoomItem534>("Bottle", "spr-534-bottle", kZarimRoomBoxAt, id++, ItemSize::Small, {bottlePlace});
    auto* gloves = BoxedItem<HRoomItemDeactive534>("Gloves", "spr-534-gloves", kZarimRoomBoxAt, id++, ItemSize::Small,
                                                   {glovesPlace});
    gloves->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    // Five items in two batches, three and then two. The third towel is in the second batch.
    ItemConfig first;
    first.items = {towels[0], towels[1], bottle};
    ItemConfig second;
    second.items = {towels[2], gloves};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level534")->AddComponent<Level534>();
    room->timeLimitTemp = ZarimRoomSeconds(534);
    room->dogGymerAnim = dog;
    room->rabbitRunnerAnim = rabbit;
    HLevelConfig& config = room->levelConfig;
    // The item list is put together in the order of the ids: the deck, the stairs, the dumbbells,
    // the towels, then the bottle and the gloves. An item left out here would still stand in the
    // room but be unknown to the level's configuration.
    config.items = {deck, stairs[0], stairs[1]};
    config.items.insert(config.items.end(), dumbbells.begin(), dumbbells.end());
    config.items.insert(config.items.end(), towels.begin(), towels.end());
    config.items.insert(config.items.end(), {bottle, gloves});
    config.boxes = {box};
    ConfigureShared(config, cam);
    // Set after the shared configuration, so this value is the one that stands. The gym is a
    // single room, and the outro ends on its middle.
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
