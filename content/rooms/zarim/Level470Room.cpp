// "Level470": the cat's living room. The three paper balls go into the bobbing bin first; then
// the camera moves to the sorting side, the box comes, and a hint shows how to pan. The fish and
// the rockery go into the tank (which then comes alive), the cushion on the sofa, the remote by
// the television, the yarn into the cat's basket. At the end the window, the curtain and the
// door open and the cat comes home.

#include <string>
#include <vector>

#include "content/rooms/zarim/MiniGameKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "levels/controllers/Level470.h"
#include "levels/decor/HActionDoneTank.h"
#include "levels/decor/HDisplayTVScreen.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

// The x of 3 is the same as in newPosCame below, which puts the box in the middle of the view once
// the camera has moved. Change the two together.
constexpr Vector3 kBoxAt{3, -3.6f, 0};


// Builds one paper ball together with its hidden picture in the bin. The index starts at 1 and
// serves both the object names and the spread of the pictures; target and bin are shared by the
// three balls.
HPaperTrash* Paper(int index, Vector3 at, engine::Transform* target, engine::Transform* bin) {
    const std::string n = std::to_string(index);
    auto* paper = Piece<HPaperTrash>("Paper" + n, "spr-470-paper", at, HPaperTrash::kFirstLayer, "Draggable");
    paper->InitCollAndSprite();
    paper->target = target;
    // The offset spreads the pictures about the bin's centre: index 1 gives -0.35, index 2 gives 0
    // and index 3 gives +0.35, so with the bin at x -0.6 they stand at -0.95, -0.6 and -0.25.
    // Being children of the bin they bob along with it, and their order is one above the bin's own
    // +5.
    paper->placeHolder = Picture("PaperInBin" + n, "spr-470-paper-in",
                                 bin->position() + Vector3{-0.35f + 0.35f * static_cast<float>(index - 1), 0.2f, 0},
                                 kFurnitureOrder + 6, bin)
                             ->gameObject();
    paper->placeHolder->SetActive(false);
    paper->pickSfx = Clip("sfx-zt-pick");
    paper->placeSfx = Clip("sfx-zt-place");
    return paper;
}

}  // namespace

// The room has two stages, and they are wired apart: the papers reach the controller through
// trashes, while the items to be sorted go through levelConfig and the box.
void BuildLevel470Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.35f, 0.3f, 0.25f));
    Floor("spr-470-floor");
    Picture("Sofa", "spr-470-sofa", {4.6f, -0.9f, 0}, kFurnitureOrder);
    Picture("Television", "spr-470-tv", {1.6f, 2.8f, 0}, kFurnitureOrder);
    Picture("Basket", "spr-470-basket", {2.0f, -1.9f, 0}, kFurnitureOrder);
    engine::GameObject* defaultTank = Picture("Tank", "spr-470-tank", {5.0f, 2.6f, 0}, kFurnitureOrder)->gameObject();
    // It shares the tank's position but lies three orders higher, so it covers the plain tank when
    // shown.
    engine::GameObject* liveTank = HiddenPicture("LiveTank", "spr-470-tank-live", {5.0f, 2.6f, 0}, kFurnitureOrder + 3);

    engine::SpriteRenderer* screen = Picture("GameOverScreen", "spr-470-screen", {1.6f, 2.9f, 0}, kFurnitureOrder + 1);
    // The component is put on the screen picture's own object and is handed that same renderer.
    screen->gameObject()->AddComponent<HDisplayTVScreen>()->gameOver = screen;

    engine::GameObject* windowDefault = Picture("Window", "spr-470-window", {-4.6f, 3.2f, 0}, kFurnitureOrder)->gameObject();
    // Window and curtain are each a pair at one point, with one picture shown and the other
    // hidden. Both halves of a pair have the same order, and the curtain stays one above the
    // window whether open or closed.
    engine::GameObject* windowEndGame = HiddenPicture("WindowOpen", "spr-470-window-open", {-4.6f, 3.2f, 0}, kFurnitureOrder);
    engine::GameObject* closeCurtain =
        Picture("Curtain", "spr-470-curtain", {-4.6f, 3.2f, 0}, kFurnitureOrder + 1)->gameObject();
    engine::GameObject* openCurtain = HiddenPicture("CurtainOpen", "spr-470-curtain-open", {-4.6f, 3.2f, 0}, kFurnitureOrder + 1);
    engine::Transform* door = Picture("Door", "spr-470-door", {-6.4f, 0.6f, 0}, kFurnitureOrder)->transform();
    engine::GameObject* shadow = Picture("Shadow", "spr-470-shadow", {-4.6f, -0.6f, 0}, kFurnitureOrder - 1)->gameObject();

    // The bin bobs about its rest: local height -2.901, height scale 1.2.
    engine::Transform* stand = Point("BinStand", {-0.6f, 0, 0});
    // The stand is at height 0, so the bin's height of -2.901 is the same in the world and
    // relative to its parent. Moving the stand up or down would break that match with the resting
    // height.
    engine::Transform* bin = Picture("Bin", "spr-470-bin", {-0.6f, -2.901f, 0}, kFurnitureOrder + 5, stand)->transform();
    bin->SetLocalScale({1, 1.2f, 1});
    // A child of the bin, so the point the balls are sent to follows the bobbing. It starts 1.301
    // above the bin's origin, from -2.901 to -1.6.
    engine::Transform* target = Point("BinTarget", {-0.6f, -1.6f, 0}, bin);
    std::vector<engine::Ref<HPaperTrash>> papers{Paper(1, {-3.1f, -0.4f, 0}, target, bin),
                                                 Paper(2, {-2.0f, 1.9f, 0}, target, bin),
                                                 Paper(3, {0.7f, 0.4f, 0}, target, bin)};

    HPlaceHolder* fishPlace = Place("FishPlace", "spr-470-place-fish", {4.6f, 2.8f, 0});
    HPlaceHolder* rockeryPlace = Place("RockeryPlace", "spr-470-place-rockery", {5.5f, 2.3f, 0});
    HPlaceHolder* cushionPlace = Place("CushionPlace", "spr-470-place-cushion", {4.6f, -0.5f, 0});
    HPlaceHolder* remotePlace = Place("RemotePlace", "spr-470-place-remote", {1.6f, 1.5f, 0});
    HPlaceHolder* yarnPlace = Place("YarnPlace", "spr-470-place-yarn", {2.0f, -1.6f, 0});

    auto* fish = BoxedItem<HRoomItem470>("Fish", "spr-470-fish", kBoxAt, 1, ItemSize::Small, {fishPlace});
    auto* rockery = BoxedItem<HRoomItem470>("Rockery", "spr-470-rockery", kBoxAt, 2, ItemSize::Small, {rockeryPlace});
    auto* cushion = BoxedItem<HRoomItem470>("Cushion", "spr-470-cushion", kBoxAt, 3, ItemSize::Medium, {cushionPlace});
    auto* remote = BoxedItem<HRoomItem470>("Remote", "spr-470-remote", kBoxAt, 4, ItemSize::Small, {remotePlace});
    auto* yarn = BoxedItem<HRoomItem470>("Yarn", "spr-470-yarn", kBoxAt, 5, ItemSize::Small, {yarnPlace});
    HSpineBox* box = Box(cam, kBoxAt);
    ItemConfig first;
    first.items = {fish, rockery};
    ItemConfig second;
    second.items = {cushion, remote, yarn};
    // Two items and then three cover the five boxed ones; an item left out of both sets would
    // never be offered by this box.
    box->itemConfigs = {first, second};
    // Needed because the sorting must wait until the paper balls are in the bin.
    HoldBack(box);

    // The component lives on the plain tank, the same object it receives as defaultTank, so
    // deactivating that object also deactivates the one this component sits on.
    auto* tank = defaultTank->AddComponent<HActionDoneTank>();
    tank->fish = fish;
    tank->rockery = rockery;
    tank->spineTank = liveTank;
    tank->defaultTank = defaultTank;
    // The rockery is passed twice, as the item above and as its bare game object here; both must
    // name the same one.
    tank->rockeryItem = rockery->gameObject();

    engine::GameObject* tutorial = engine::GameObject::Create("TutMoveCamera");
    auto* tut = tutorial->AddComponent<HTutMoveCamera>();
    // The hint is a separate hidden object, so the component's own object stays active while the
    // hint is off. Its x of 3 matches the camera's new position.
    tut->canvas = HiddenPicture("TutMoveCameraHint", "spr-470-tut", {3, 4.8f, 0}, 500);

    auto* room = engine::GameObject::Create("Level470")->AddComponent<Level470>();
    room->timeLimitTemp = ZarimRoomSeconds(470);
    room->tutMoveCamera = tut;
    room->trashes = papers;
    room->bin = bin;
    engine::GameObject* stars = Point("StarEffect", {3, 1, 0})->gameObject();
    room->starEffect = stars->AddComponent<engine::ParticleSystem>();
    // With looping and play on awake both off, the stars stay still until code plays them, and
    // then they run once.
    room->starEffect->main().loop = false;
    room->starEffect->main().playOnAwake = false;
    room->blinkSfx = Clip("sfx-470-blink");
    room->newPosCame = {3, 0};
    engine::SkeletonAnimation* cat = SkeletonAt("Cat", "ske-470-cat", {-4.2f, -1.2f, 0}, kFurnitureOrder + 4);
    // The label is a child of the cat, so the single SetActive below hides both.
    Picture("CatLabel", "spr-470-cat", {-4.2f, -1.2f, 0}, kFurnitureOrder + 5, cat->transform());
    cat->gameObject()->SetActive(false);
    room->catAnim = cat;
    room->closeCurtain = closeCurtain;
    room->openCurtain = openCurtain;
    room->windowEndGame = windowEndGame;
    room->windowDefault = windowDefault;
    // What goes in here is the shadow picture's object, whatever the field's name suggests.
    room->bgmTemp2 = shadow;
    room->heartEffect = HiddenPicture("Hearts", "spr-470-hearts", {-4.2f, 0.4f, 0}, kFurnitureOrder + 6);
    room->meowSfx = Clip("sfx-470-meow");
    room->doorSfx = Clip("sfx-470-door");
    room->curtainSfx = Clip("sfx-470-curtain");
    room->door = door;
    // The door starts at (-6.4, 0.6), so this moves it 1.0 to the left at the same height.
    room->endPosDoor = {-7.4f, 0.6f};

    HLevelConfig& config = room->levelConfig;
    // The paper balls are left out on purpose of this list: they are tracked by trashes and have
    // no place holders of the sorting kind.
    config.items = {fish, rockery, cushion, remote, yarn};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // Six units left of newPosCame, back towards the window, the door and the cat, which stand
    // between x -6.4 and -4.2.
    config.endPosCamOutro = {-3, 0};
}

}  // namespace game::content
