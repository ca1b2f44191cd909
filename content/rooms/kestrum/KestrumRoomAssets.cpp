#include "content/rooms/kestrum/KestrumRoomAssets.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/art/LabelledArt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"

namespace game::content::kestrumkit {
namespace {

using engine::Color;

/// Runs an action on the animator's object when its state is entered: the placeholder's stand-in
/// for the clips that move the lid and the doors.
class OnEnter : public engine::StateMachineBehaviour {
public:
    std::function<void(engine::Animator&)> action;
    // Does nothing without an animator or while the action is still empty, since calling an empty
    // std::function would throw.
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& /*info*/, int /*layer*/) override {
        if (animator && action) action(*animator);
    }
};

// Looks the child up by name when the state is entered, so the names must match the blocks made in
// the room kit; a missing part is skipped. `move` is a plain function pointer, so the lambdas
// passed in cannot capture.
void Tween(engine::Animator& animator, const char* child, void (*move)(engine::Transform*)) {
    if (engine::Transform* part = animator.transform()->Find(child)) move(part);
}

// Either trigger leads to the one Open state. Closed carries no behaviour, so entering it moves
// nothing.
std::unique_ptr<engine::Object> BoxAnimator() {
    engine::AnimatorControllerDef def;
    def.parameters = {{"OpenFirst", engine::AnimatorControllerParameterType::Trigger},
                      {"Open", engine::AnimatorControllerParameterType::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.states.push_back({"Closed"});
    engine::AnimatorState open{"Open", 0.4f};
    open.AddBehaviour<OnEnter>([](OnEnter& behaviour) {
        behaviour.action = [](engine::Animator& animator) {
            Tween(animator, "Lid", [](engine::Transform* lid) {
                // The yoyo returns to the angle it started from, so a lid caught mid-swing by a
                // second trigger would come to rest askew without this reset. Two loops of 0.2
                // make 0.2 up and 0.2 back, the 0.4 given to the state.
                lid->SetLocalEulerAngles({0, 0, 0});
                engine::tween::LocalRotate(lid, engine::Vector3{-35, 0, 0}, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
            });
        };
    });
    // The layer takes a copy, so the behaviour has to be attached before this line.
    layer.states.push_back(open);
    // One transition for each trigger lets either act alone. They start from any state because
    // nothing leads back to Closed after the first opening.
    for (const char* trigger : {"OpenFirst", "Open"})
        layer.anyStateTransitions.push_back({.destinationState = "Open", .conditions = {{engine::AnimatorConditionMode::If, trigger}}});
    def.layers.push_back(layer);
    return engine::AnimatorController::Create(kBoxAnimator, std::move(def));
}

// There are no parameters and just one state, so the doors' movement hangs on the animator
// starting, not on a trigger.
std::unique_ptr<engine::Object> BookWallAnimator() {
    engine::AnimatorControllerDef def;
    engine::AnimatorControllerLayer layer;
    engine::AnimatorState open{"Open", 1.0f};
    open.AddBehaviour<OnEnter>([](OnEnter& behaviour) {
        behaviour.action = [](engine::Animator& animator) {
            Tween(animator, "DoorLeft", [](engine::Transform* door) {
                // The target is counted from where the door stands on entry: in a wall 4 wide the
                // left door goes from -1 to -2.2 and the right one from 1 to 2.2. Entering the
                // state again would push them a further 1.2.
                engine::tween::LocalMoveX(door, door->localPosition().x - 1.2f, 0.8f);
            });
            Tween(animator, "DoorRight", [](engine::Transform* door) {
                engine::tween::LocalMoveX(door, door->localPosition().x + 1.2f, 0.8f);
            });
        };
    });
    layer.states.push_back(open);
    def.layers.push_back(layer);
    return engine::AnimatorController::Create(kBookWallAnimator, std::move(def));
}

struct LabelDef {
    const char* key;
    const char* text;
    Color plate;
};

// Items are named in capitals on a white plate, their slots in lower case, the furniture on a
// dark plate.
constexpr Color kItemPlate{1, 1, 1, 0.85f};
constexpr Color kSlotPlate{1, 1, 0.85f, 0.7f};
// Its channels add up to 0.37, which makes LabelArt choose white text; the two plates above get
// black.
constexpr Color kFurniturePlate{0.15f, 0.12f, 0.1f, 0.75f};

// The keys are the label keys handed to the kit's Block, Slot and Item, so renaming one means
// changing its users too.
const LabelDef kLabels[] = {
    {"spr-ks-box", "BOX", kFurniturePlate},
    {"spr-ks-compass", "?", {1, 0.85f, 0.15f, 0.9f}},
    // Study (535).
    {"spr-ks-book-a", "BOOK A", kItemPlate},
    {"spr-ks-book-b", "BOOK B", kItemPlate},
    {"spr-ks-book-c", "BOOK C", kItemPlate},
    {"spr-ks-globe", "GLOBE", kItemPlate},
    {"spr-ks-lamp", "LAMP", kItemPlate},
    {"spr-ks-radio", "RADIO", kItemPlate},
    {"spr-ks-board", "BOARD", kItemPlate},
    {"spr-ks-vase", "VASE", kItemPlate},
    {"spr-ks-trophy", "TROPHY", kItemPlate},
    {"spr-ks-slot-book-a", "book a", kSlotPlate},
    {"spr-ks-slot-book-b", "book b", kSlotPlate},
    {"spr-ks-slot-book-c", "book c", kSlotPlate},
    {"spr-ks-slot-globe", "globe", kSlotPlate},
    {"spr-ks-slot-lamp", "lamp", kSlotPlate},
    {"spr-ks-slot-radio", "radio", kSlotPlate},
    {"spr-ks-slot-board", "board", kSlotPlate},
    {"spr-ks-slot-vase", "vase", kSlotPlate},
    {"spr-ks-slot-trophy", "trophy", kSlotPlate},
    {"spr-ks-book-wall", "BOOK WALL", kFurniturePlate},
    {"spr-ks-bookcase", "BOOKCASE", kFurniturePlate},
    {"spr-ks-desk", "DESK", kFurniturePlate},
    {"spr-ks-stand", "STAND", kFurniturePlate},
    {"spr-ks-divider", "DIVIDER", kFurniturePlate},
    // Bedroom (539).
    {"spr-ks-pillow", "PILLOW", kItemPlate},
    {"spr-ks-teddy", "TEDDY", kItemPlate},
    {"spr-ks-clock", "CLOCK", kItemPlate},
    {"spr-ks-shoes", "SHOES", kItemPlate},
    {"spr-ks-plant", "PLANT", kItemPlate},
    {"spr-ks-night-lamp", "NIGHT LAMP", kItemPlate},
    {"spr-ks-mirror", "MIRROR", kItemPlate},
    {"spr-ks-blanket", "BLANKET", kItemPlate},
    {"spr-ks-photo", "PHOTO", kItemPlate},
    {"spr-ks-slot-pillow", "pillow", kSlotPlate},
    {"spr-ks-slot-teddy", "teddy", kSlotPlate},
    {"spr-ks-slot-clock", "clock", kSlotPlate},
    {"spr-ks-slot-shoes", "shoes", kSlotPlate},
    {"spr-ks-slot-plant", "plant", kSlotPlate},
    {"spr-ks-slot-night-lamp", "night lamp", kSlotPlate},
    {"spr-ks-slot-mirror", "mirror", kSlotPlate},
    {"spr-ks-slot-blanket", "blanket", kSlotPlate},
    {"spr-ks-slot-photo", "photo", kSlotPlate},
    {"spr-ks-bed", "BED", kFurniturePlate},
    {"spr-ks-shelf", "SHELF", kFurniturePlate},
    {"spr-ks-rack", "SHOE RACK", kFurniturePlate},
    {"spr-ks-nightstand", "NIGHTSTAND", kFurniturePlate},
};

LabelledArtDef LabelArt(const LabelDef& def) {
    const int length = static_cast<int>(std::string(def.text).size());
    // The width grows with the text, 18 for each character plus 20 of margin: "BOX" gives 3 * 18 +
    // 20 = 74, "NIGHT LAMP" gives 200. The length is in bytes, which equals characters while the
    // texts stay ASCII.
    LabelledArtDef art{def.key, def.text, def.plate, {length * 18 + 20, 40}};
    art.textSize = 26;
    // Half of the largest possible sum, 3, divides dark plates from light ones; alpha is not
    // counted. The Compass plate sums to 2, so its text is black.
    art.text = def.plate.r + def.plate.g + def.plate.b < 1.5f ? Color::white() : Color::black();
    return art;
}

}  // namespace

void RegisterKestrumRoomAssets(engine::AssetCatalog& catalog) {
    for (const LabelDef& def : kLabels) RegisterLabelledArt(catalog, LabelArt(def));
    for (const auto& [key, seconds] : {std::pair{kPickClip, 0.2f}, std::pair{kDropClip, 0.3f}, std::pair{kBoxClip, 0.3f},
                                       std::pair{kCompassClip, 0.4f}, std::pair{kFinishClip, 1.5f},
                                       std::pair{kCorrectClip, 0.4f}, std::pair{kBookWallClip, 1.0f},
                                       std::pair{kToggleClip, 0.2f}}) {
        // The factory outlives the list of pairs, which ends with the loop, so it captures its own
        // copies of the name and length.
        const std::string name = key;
        const float length = seconds;
        catalog.Register(name, [name, length] { return engine::AudioClip::Create(name, length); });
    }
    catalog.Register(kBoxAnimator, BoxAnimator);
    catalog.Register(kBookWallAnimator, BookWallAnimator);
    catalog.Register(kSkyMaterial, [] {
        auto sky = std::make_unique<engine::Material>("Skybox/Gradient", kSkyMaterial);
        sky->SetColor("_Color", Color{0.55f, 0.7f, 0.9f});
        return sky;
    });
}

}  // namespace game::content::kestrumkit
