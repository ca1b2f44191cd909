// "Level508": the flooded bedroom. The three window panes are tapped to pieces first; then the
// bin comes and the three bits of trash go into it; then the box brings the pillow, the lamp,
// the book and the teddy for the bed, the desk and the wardrobe. At the end it rains in, the
// room fills with water, the seaweed sways and the fish swims.

#include <vector>

#include "content/rooms/zarim/MiniGameKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "levels/controllers/Level508.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;



// Prepares a level of several stages by building all of them up front and keeping the later ones
// out of sight. The panes are live from the start, the bin is switched off, and the box is held
// back. Panes and trash go straight to the controller, while only the four boxed items count as
// items in the level config. The flood parts, namely rain, water, seaweed, bubbles and fish, are
// layered by fixed draw orders and handed to the controller for the ending.
HSeaweed508* Seaweed(const char* name, Vector3 at) {
    engine::SkeletonAnimation* skeleton = SkeletonAt(name, "ske-508-seaweed", at, 210);
    Picture(std::string(name) + "Label", "spr-508-seaweed", at, 211, skeleton->transform());
    auto* seaweed = skeleton->gameObject()->AddComponent<HSeaweed508>();
    seaweed->skeAnim = skeleton;
    seaweed->scaleY = 1;
    seaweed->animStart = "sway-start";
    seaweed->animIdleLoop = "sway-loop";
    // Starts at a fifth of its height, while the component is told a full height of 1. The label
    // is already attached by now, so it is squashed along with the plant.
    skeleton->transform()->SetLocalScale({1, 0.2f, 1});
    return seaweed;
}

}  // namespace

// Builds in the order the pointers demand: the bin before the trash that is thrown into it, the
// places before the items, the items before the box, and the controller after them all.
void BuildLevel508Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.25f, 0.3f, 0.4f));
    Floor("spr-508-floor");
    Picture("Window", "spr-508-window", {-1.5f, 3.6f, 0}, kFurnitureOrder);
    Picture("Bed", "spr-508-bed", {-2.2f, 0.3f, 0}, kFurnitureOrder);
    Picture("Desk", "spr-508-desk", {2.4f, -0.2f, 0}, kFurnitureOrder);
    Picture("Wardrobe", "spr-508-wardrobe", {2.6f, 3.2f, 0}, kFurnitureOrder);
    engine::GameObject* quilt = Picture("Quilt", "spr-508-quilt", {-2.2f, 0.1f, 0}, kFurnitureOrder + 1)->gameObject();

    std::vector<engine::Ref<HBreakGlass508>> glasses;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Glass" + std::to_string(i + 1);
        // The panes land at x -2.6, -1.5 and -0.4, centred on the window at -1.5. Names and
        // pictures count from 1 although the loop counts from 0.
        auto* glass = Piece<HBreakGlass508>(name, "spr-508-glass-" + std::to_string(i + 1),
                                            {-2.6f + 1.1f * static_cast<float>(i), 3.6f, 0}, kFurnitureOrder + 2,
                                            "Interactable");
        // Both parts are looked up on the pane's own object, so this relies on the piece having
        // been made with a sprite and a collider.
        glass->sprite = glass->gameObject()->GetComponent<engine::SpriteRenderer>();
        glass->coll2d = glass->gameObject()->GetComponent<engine::Collider2D>();
        glass->pickSfx = Clip("sfx-508-glass");
        glasses.emplace_back(glass);
    }

    const Bin bin = MakeBin("spr-508-bin", {2.6f, -2.6f, 0}, {1.4f, 0.8f}, 0.8f);
    // Switched off but already built, because the trash below needs it now and the sparkle later
    // reads its position.
    bin.body->gameObject()->SetActive(false);
    std::vector<engine::Ref<HTrash508>> trashes{Trash<HTrash508>("Can", "spr-508-can", {-3.0f, -1.4f, 0}, bin),
                                                Trash<HTrash508>("Peel", "spr-508-peel", {-0.6f, -2.6f, 0}, bin),
                                                Trash<HTrash508>("Wrapper", "spr-508-wrapper", {0.6f, 1.6f, 0}, bin)};

    HPlaceHolder* pillowPlace = Place("PillowPlace", "spr-508-place-pillow", {-3.1f, 0.9f, 0});
    HPlaceHolder* teddyPlace = Place("TeddyPlace", "spr-508-place-teddy", {-1.3f, 0.9f, 0});
    HPlaceHolder* lampPlace = Place("LampPlace", "spr-508-place-lamp", {1.8f, 0.5f, 0});
    HPlaceHolder* bookPlace = Place("BookPlace", "spr-508-place-book", {3.1f, 0.4f, 0});

    auto* pillow =
        BoxedItem<HRoomItem508>("Pillow", "spr-508-pillow", kZarimRoomBoxAt, 1, ItemSize::Medium, {pillowPlace});
    auto* teddy = BoxedItem<HRoomItem508>("Teddy", "spr-508-teddy", kZarimRoomBoxAt, 2, ItemSize::Small, {teddyPlace});
    auto* lamp = BoxedItem<HRoomItem508>("Lamp", "spr-508-lamp", kZarimRoomBoxAt, 3, ItemSize::Small, {lampPlace});
    auto* book = BoxedItem<HRoomItem508>("Book", "spr-508-book", kZarimRoomBoxAt, 4, ItemSize::Small, {bookPlace});
    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    // Each batch pairs something for the bed with something for the desk: pillow and lamp first,
    // then teddy and book.
    first.items = {pillow, lamp};
    ItemConfig second;
    second.items = {teddy, book};
    box->itemConfigs = {first, second};
    HoldBack(box);

    auto* room = engine::GameObject::Create("Level508")->AddComponent<Level508>();
    room->timeLimitTemp = ZarimRoomSeconds(508);
    room->glasses = glasses;
    room->trashes = trashes;
    room->bin = bin.body;
    // Takes its position from the bin, so it stays on it if the bin is moved. Order 300 puts it
    // above all the flood layers.
    room->appearEffect = HiddenPicture("AppearEffect", "spr-508-sparkle", bin.body->position(), 300);
    room->appearSfx = Clip("sfx-508-appear");
    room->girlCorrect = Clip("sfx-508-girl");
    room->rainySfx = Clip("sfx-508-rain");
    room->rainyEffect = HiddenPicture("Rain", "spr-508-rain", {0, 1, 0}, 220);
    room->maskWater = Point("WaterMask", {0, 0, 0})->gameObject();
    room->maskWater->SetActive(false);
    // Active but fully transparent, and far below the room at y -14. At order 200 it is the lowest
    // flood layer: seaweed takes 210 and 211, bubbles 215, rain 220 and the fish 230 and 231, so
    // they all show in front of the water.
    engine::SpriteRenderer* water = Picture("Water", "spr-508-water", {0, -14, 0}, 200);
    water->color.a = 0;
    room->waterSprite = water;
    room->posY = -3;
    room->seaweeds = {Seaweed("SeaweedLeft", {-3.0f, -4.5f, 0}), Seaweed("SeaweedRight", {3.0f, -4.5f, 0})};
    // Three bubbles at x -1.5, 0 and 1.5. They share one name, so the controller's list is what
    // tells them apart.
    for (int i = 0; i < 3; ++i)
        room->bubbles.emplace_back(
            HiddenPicture("Bubble", "spr-508-bubble", {-1.5f + 1.5f * static_cast<float>(i), -1.5f, 0}, 215));
    room->bedItems = {quilt};
    engine::SkeletonAnimation* fish = SkeletonAt("Fish", "ske-508-fish", {0, -3.5f, 0}, 230);
    Picture("FishLabel", "spr-508-fish", {0, -3.5f, 0}, 231, fish->transform());
    // Hides the fish's label too, as that is its child.
    fish->gameObject()->SetActive(false);
    room->skeAnimFish = fish;

    HLevelConfig& config = room->levelConfig;
    // The panes and the trash are left out on purpose of this list; they are tracked through the
    // controller's own lists above.
    config.items = {pillow, teddy, lamp, book};
    config.boxes = {box};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
