// "Level542": the bedroom at night. The pillow and the teddy go on the bed, the lamp on the night
// table, the pyjamas into the drawer, the two books onto either end of the shelf. A bird calls
// from the window sill; at the end the camera closes in on the window, where the moon and the
// clouds come out and the clouds drift apart.

#include <vector>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/controllers/Level542.h"
#include "levels/decor/HBirdAnim543.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Color;

// Items in strong colours, their places the same shape pale with the name in lower case,
// furniture muted with its name in capitals.
const LabelledArtDef kArt[] = {
    {"spr-542-floor", "", {0.2f, 0.22f, 0.38f}, {160, 160}, false, 10},
    {"spr-542-bed", "BED", {0.35f, 0.3f, 0.55f}, {320, 200}, false, 28, Color::white(), 0.12f},
    {"spr-542-night-table", "NIGHT TABLE", {0.45f, 0.35f, 0.3f}, {160, 110}, false, 16, Color::white(), 0.15f},
    {"spr-542-drawer", "DRAWER", {0.5f, 0.4f, 0.3f}, {200, 130}, false, 22, Color::white(), 0.15f},
    {"spr-542-shelf", "SHELF", {0.45f, 0.35f, 0.28f}, {240, 70}, false, 20, Color::white(), 0.2f},
    {"spr-542-window", "WINDOW", {0.08f, 0.1f, 0.25f}, {300, 220}, false, 22, Color::white(), 0.1f},
    {"spr-542-moon", "MOON", {1, 0.95f, 0.6f}, {90, 90}, true, 18},
    {"spr-542-cloud-a", "CLOUD-A", {0.85f, 0.88f, 0.95f}, {130, 60}, false, 16},
    {"spr-542-cloud-b", "CLOUD-B", {0.75f, 0.8f, 0.92f}, {130, 60}, false, 16},
    {"spr-542-bird", "BIRD", {0, 0, 0, 0}, {90, 40}, false, 18, Color::white()},
    {"spr-542-pillow", "PILLOW", {0.95f, 0.95f, 1}, {130, 70}, false, 20},
    {"spr-542-place-pillow", "pillow", {0.95f, 0.95f, 1, 0.45f}, {130, 70}, false, 20},
    {"spr-542-teddy", "TEDDY", {0.7f, 0.45f, 0.2f}, {90, 100}, true, 18, Color::white()},
    {"spr-542-place-teddy", "teddy", {0.7f, 0.45f, 0.2f, 0.45f}, {90, 100}, true, 18},
    {"spr-542-lamp", "LAMP", {1, 0.85f, 0.3f}, {70, 100}, false, 18},
    {"spr-542-place-lamp", "lamp", {1, 0.85f, 0.3f, 0.4f}, {70, 100}, false, 18},
    {"spr-542-pyjamas", "PYJAMAS", {0.4f, 0.8f, 0.9f}, {130, 70}, false, 16},
    {"spr-542-place-pyjamas", "pyjamas", {0.4f, 0.8f, 0.9f, 0.6f}, {130, 70}, false, 16},
    {"spr-542-book-a", "BK-A", {0.9f, 0.25f, 0.3f}, {60, 90}, false, 18, Color::white()},
    {"spr-542-book-b", "BK-B", {0.3f, 0.8f, 0.35f}, {60, 90}, false, 18, Color::white()},
    {"spr-542-place-book", "book", {0.6f, 0.5f, 0.5f, 0.4f}, {60, 90}, false, 18},
};

// The moon, the clouds, the ends of their drift and the camera's last position are all reckoned
// from this point, so the window can be moved here alone. The bird on the sill has coordinates of
// its own and must be moved by hand.
constexpr engine::Vector3 kWindowAt{3.8f, 3.6f, 0};

// The bird runs by its own component: the room is given no reference to it, so its calls do not
// depend on the progress of the sorting.
engine::SkeletonAnimation* Bird(engine::Vector3 at) {
    engine::SkeletonAnimation* skeleton = SkeletonAt("Bird", "ske-542-bird", at, kFurnitureOrder + 2);
    engine::GameObject* go = skeleton->gameObject();
    Picture("BirdLabel", "spr-542-bird", at, kFurnitureOrder + 3, go->transform());
    auto* bird = go->AddComponent<HBirdAnim543>();
    bird->skeAnim = skeleton;
    bird->sfxAppear = Clip("sfx-542-bird");
    // Both names must match the clips registered under ske-542-bird, where the start lasts 0.8
    // seconds and the loop 1 second.
    bird->animStart = "start";
    bird->animLoop = "loop";
    return skeleton;
}

// Out of sight until the end scene fades it in.
engine::SpriteRenderer* NightSky(const char* name, const char* art, engine::Vector3 at) {
    engine::SpriteRenderer* sky = Picture(name, art, at, kFurnitureOrder + 1);
    // Only the alpha is cleared. The object stays active and keeps its tint, so raising the alpha
    // again is enough to show it.
    sky->color.a = 0;
    return sky;
}

}  // namespace

// Run this before BuildLevel542Scene, which asks for the art, the bird's skeleton and its call by
// these keys.
void RegisterLevel542Assets(engine::AssetCatalog& catalog) {
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    engine::SkeletonDataAsset::Register(catalog, "ske-542-bird",
                                        HatSkeletonJson("bird-542", "0.3, 0.6, 0.95", {{"start", 0.8f}, {"loop", 1}}));
    catalog.Register("sfx-542-bird", [] { return engine::AudioClip::Create("sfx-542-bird", 0.6f); });
}

// Lays out the furniture and the hidden sky, then the places, then the items that name those
// places, and last the room component. An item takes its places when it is created, so they have
// to exist first.
void BuildLevel542Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.08f, 0.08f, 0.2f));
    Floor("spr-542-floor");
    Picture("Window", "spr-542-window", kWindowAt, kFurnitureOrder);
    Picture("Bed", "spr-542-bed", {-4.4f, 0.4f, 0}, kFurnitureOrder);
    Picture("NightTable", "spr-542-night-table", {-1.4f, 1.6f, 0}, kFurnitureOrder);
    Picture("Drawer", "spr-542-drawer", {5, -1.2f, 0}, kFurnitureOrder);
    Picture("Shelf", "spr-542-shelf", {4.6f, 1.8f, 0}, kFurnitureOrder);
    Bird({2.8f, 2.7f, 0});
    // The moon stands at (4.4, 4.1), up and to the right of the window's centre. The clouds start
    // close together, at x 3.6 and 4.2, on either side of that centre.
    engine::SpriteRenderer* moon = NightSky("Moon", "spr-542-moon", kWindowAt + engine::Vector3{0.6f, 0.5f, 0});
    engine::SpriteRenderer* cloud1 = NightSky("Cloud1", "spr-542-cloud-a", kWindowAt + engine::Vector3{-0.2f, 0.1f, 0});
    engine::SpriteRenderer* cloud2 = NightSky("Cloud2", "spr-542-cloud-b", kWindowAt + engine::Vector3{0.4f, -0.5f, 0});

    HPlaceHolder* pillowPlace = Place("PillowPlace", "spr-542-place-pillow", {-5.4f, 1.2f, 0});
    HPlaceHolder* teddyPlace = Place("TeddyPlace", "spr-542-place-teddy", {-3.6f, 0.2f, 0});
    HPlaceHolder* lampPlace = Place("LampPlace", "spr-542-place-lamp", {-1.4f, 2.4f, 0});
    HPlaceHolder* pyjamasPlace = Place("PyjamasInDrawer", "spr-542-place-pyjamas", {5, -1.2f, 0}, false);
    // The shelf is centred on x 4.6, so its ends lie 0.6 to the left and right of it, at 4.0 and
    // 5.2.
    HPlaceHolder* shelfA = Place("BookPlaceA", "spr-542-place-book", {4.0f, 2.1f, 0});
    HPlaceHolder* shelfB = Place("BookPlaceB", "spr-542-place-book", {5.2f, 2.1f, 0});
    // One pair of slots serves both books, so that an end taken by one can be known to the other.
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({shelfA, shelfB});

    // Out in the room from the start.
    auto* lamp = Item<HRoomItem542>("Lamp", "spr-542-lamp", {0.4f, 2.0f, 0}, 1, ItemSize::Medium, {lampPlace});
    // Both books list both ends, so either may go to either end and neither order of placing them
    // leads to a dead end.
    std::vector<HRoomItemWithSlot542*> books{
        Item<HRoomItemWithSlot542>("BookA", "spr-542-book-a", {1.6f, 0.8f, 0}, 2, ItemSize::Small, {shelfA, shelfB}),
        Item<HRoomItemWithSlot542>("BookB", "spr-542-book-b", {-0.6f, -0.4f, 0}, 3, ItemSize::Small, {shelfA, shelfB})};
    // The slots name the same two ends as the places given to the books above. Both lists have to
    // be changed together.
    for (HRoomItemWithSlot542* book : books) book->slots = {ends[0], ends[1]};

    // In the box.
    auto* pillow =
        BoxedItem<HRoomItem542>("Pillow", "spr-542-pillow", kZarimRoomBoxAt, 4, ItemSize::Medium, {pillowPlace});
    auto* teddy = BoxedItem<HRoomItem542>("Teddy", "spr-542-teddy", kZarimRoomBoxAt, 5, ItemSize::Medium, {teddyPlace});
    auto* pyjamas = BoxedItem<HRoomItemDeactive542>("Pyjamas", "spr-542-pyjamas", kZarimRoomBoxAt, 6, ItemSize::Small,
                                                    {pyjamasPlace});
    pyjamas->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    // Three items in two batches: the two for the bed come together, and the pyjamas are alone in
    // the second.
    ItemConfig first;
    first.items = {pillow, teddy};
    ItemConfig second;
    second.items = {pyjamas};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level542")->AddComponent<Level542>();
    room->timeLimitTemp = ZarimRoomSeconds(542);
    // All three parts of the sky are listed here for the fade, while the two clouds are also given
    // by their transforms below, because they move and the moon does not.
    room->cloudAndMoons = {moon, cloud1, cloud2};
    room->cloud1 = cloud1->transform();
    room->cloud2 = cloud2->transform();
    room->othorViewStar = 4;
    // The ends are world positions, not distances. The first cloud goes from x 3.6 to 2.8 and the
    // second from 4.2 to 4.9, so the gap between their centres grows from 0.6 to 2.1. Exchanging
    // the two values would make them cross.
    room->endXCloud1 = kWindowAt.x - 1;
    room->endXCloud2 = kWindowAt.x + 1.1f;
    HLevelConfig& config = room->levelConfig;
    // Boxed and unboxed items are listed together, in the order of their ids, 1 to 6.
    config.items = {lamp, books[0], books[1], pillow, teddy, pyjamas};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // Set after the shared configuration, so this value is the one that stands. The camera ends
    // level with the window in x but at y 3, which is 0.6 below its centre, so the sill and the
    // bird stay nearer the middle of the view.
    config.endPosCamOutro = {kWindowAt.x, 3};
}

}  // namespace game::content
