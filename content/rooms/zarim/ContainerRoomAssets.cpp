// The art, skeletons and clips of the rooms with tap-toggled furniture: the bathroom (467), the
// bedroom (468) and the kitchen (471). Furniture that opens and shuts has a picture for each
// state, told apart by its label ("OPEN" / "SHUT") and its shade.

#include <string>
#include <utility>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

using engine::Color;

// Supplies three rooms with pictures, skeletons and sounds from plain data, which one function
// hands to the catalogue. Room builders reach the entries by key, so renaming a key here breaks
// its users there. An item and its slot share a size; the slot's picture has a lower-case label
// and an alpha below 1. Sizes are in pixels, a hundred to a world unit: the 90 by 40 flush button
// gets a 0.9 by 0.4 tap area in its room. Skeleton and animation names are likewise agreed only
// through matching strings.
const LabelledArtDef kArt[] = {
    // 467: the bathroom.
    {"spr-467-floor", "", {0.75f, 0.88f, 0.9f}, {160, 160}, false, 10},
    {"spr-467-bathtub", "BATHTUB", {0.92f, 0.94f, 0.97f}, {340, 170}, false, 28, Color::black(), 0.2f},
    {"spr-467-curtain-open", "CURTAIN OPEN", {0.55f, 0.75f, 0.95f, 0.5f}, {80, 260}, false, 14, Color::black()},
    {"spr-467-curtain-shut", "CURTAIN SHUT", {0.35f, 0.55f, 0.9f}, {340, 260}, false, 26, Color::white(), 0.8f},
    {"spr-467-window-open", "WINDOW OPEN", {0.7f, 0.9f, 1}, {220, 160}, false, 22, Color::black()},
    {"spr-467-window-shut", "WINDOW SHUT", {0.85f, 0.55f, 0.65f}, {220, 160}, false, 22, Color::white()},
    {"spr-467-cabinet-open", "CABINET OPEN", {0.6f, 0.45f, 0.35f}, {240, 200}, false, 20, Color::white(), 0.9f},
    {"spr-467-cabinet-shut", "CABINET SHUT", {0.45f, 0.35f, 0.3f}, {240, 200}, false, 20, Color::white(), 0.1f},
    {"spr-467-sink", "SINK", {0.85f, 0.9f, 0.95f}, {200, 110}, false, 24, Color::black(), 0.2f},
    {"spr-467-wc", "WC", {0.95f, 0.95f, 0.92f}, {140, 180}, false, 28, Color::black(), 0.3f},
    {"spr-467-flush", "FLUSH", {0.6f, 0.6f, 0.65f}, {90, 40}, false, 14, Color::white()},
    {"spr-467-soap-cake", "SOAP", {0.95f, 0.75f, 0.85f}, {60, 40}, false, 12},
    {"spr-467-tub-shelf", "RACK", {0.6f, 0.6f, 0.6f}, {90, 24}, false, 12, Color::white()},
    {"spr-467-duck", "DUCK", {1, 0.85f, 0.1f}, {100, 90}, true, 20},
    {"spr-467-cup", "CUP", {0.3f, 0.7f, 0.95f}, {60, 80}, false, 16, Color::white()},
    {"spr-467-place-cup", "cup", {0.3f, 0.7f, 0.95f, 0.4f}, {60, 80}, false, 16},
    {"spr-467-sponge", "SPONGE", {0.95f, 0.9f, 0.3f}, {90, 60}, false, 16},
    {"spr-467-place-sponge", "sponge", {0.95f, 0.9f, 0.3f, 0.45f}, {90, 60}, false, 16},
    {"spr-467-shampoo", "SHAMPOO", {0.3f, 0.8f, 0.5f}, {60, 110}, false, 12, Color::white()},
    {"spr-467-place-shampoo", "shampoo", {0.3f, 0.8f, 0.5f, 0.4f}, {60, 110}, false, 12},
    {"spr-467-paste", "PASTE", {0.9f, 0.3f, 0.3f}, {70, 70}, false, 14, Color::white()},
    {"spr-467-cream", "CREAM", {0.6f, 0.35f, 0.85f}, {70, 70}, false, 14, Color::white()},
    {"spr-467-place-box", "box", {0.75f, 0.5f, 0.6f, 0.45f}, {70, 70}, false, 16},
    {"spr-467-glass", "MIRROR GLASS", {0.8f, 0.95f, 1}, {200, 150}, false, 16, Color::black()},
    {"spr-467-place-glass", "glass", {0.8f, 0.95f, 1, 0.4f}, {200, 150}, false, 16},
    // 468: the bedroom.
    {"spr-468-floor", "", {0.85f, 0.78f, 0.68f}, {160, 160}, false, 10},
    {"spr-468-bed", "BED", {0.45f, 0.55f, 0.75f}, {320, 200}, false, 28, Color::white(), 0.12f},
    {"spr-468-desk", "DESK", {0.6f, 0.45f, 0.3f}, {220, 100}, false, 22, Color::white(), 0.2f},
    {"spr-468-wardrobe-open", "WARDROBE OPEN", {0.75f, 0.6f, 0.45f}, {260, 340}, false, 18, Color::black(), 0.93f},
    {"spr-468-wardrobe-shut", "WARDROBE SHUT", {0.5f, 0.35f, 0.25f}, {260, 340}, false, 18, Color::white()},
    {"spr-468-suitcase-shut", "SUITCASE SHUT", {0.7f, 0.25f, 0.2f}, {200, 130}, false, 16, Color::white()},
    {"spr-468-suitcase-open", "SUITCASE OPEN", {0.9f, 0.45f, 0.35f}, {200, 160}, false, 16, Color::white()},
    {"spr-468-poof", "POOF", {1, 1, 0.8f, 0.7f}, {180, 180}, true, 26},
    {"spr-468-pig-out", "PIG 2", {0, 0, 0, 0}, {120, 40}, false, 18},
    {"spr-468-teddy", "TEDDY", {0.65f, 0.45f, 0.25f}, {100, 110}, true, 20, Color::white()},
    {"spr-468-place-teddy", "teddy", {0.65f, 0.45f, 0.25f, 0.4f}, {100, 110}, true, 20},
    {"spr-468-pig", "PIG", {0.98f, 0.65f, 0.75f}, {120, 100}, true, 22},
    {"spr-468-place-pig", "pig", {0.98f, 0.65f, 0.75f, 0.4f}, {120, 100}, true, 22},
    {"spr-468-tablet", "TABLET", {0.25f, 0.28f, 0.35f}, {120, 80}, false, 14, Color::white(), 0.85f},
    {"spr-468-place-tablet", "tablet", {0.25f, 0.28f, 0.35f, 0.4f}, {120, 80}, false, 18},
    {"spr-468-shirt", "SHIRT", {0.95f, 0.95f, 0.35f}, {110, 100}, false, 20},
    {"spr-468-place-shirt", "shirt", {0.95f, 0.95f, 0.35f, 0.6f}, {110, 100}, false, 20},
    {"spr-468-shoebox", "SHOES", {0.3f, 0.65f, 0.9f}, {110, 70}, false, 18, Color::white()},
    {"spr-468-place-shoebox", "shoes", {0.3f, 0.65f, 0.9f, 0.6f}, {110, 70}, false, 18},
    {"spr-468-cap", "CAP", {0.9f, 0.35f, 0.6f}, {90, 60}, false, 18, Color::white()},
    {"spr-468-place-cap", "cap", {0.9f, 0.35f, 0.6f, 0.6f}, {90, 60}, false, 18},
    // 471: the kitchen.
    {"spr-471-floor", "", {0.9f, 0.85f, 0.7f}, {160, 160}, false, 10},
    {"spr-471-fridge-open", "FRIDGE OPEN", {0.85f, 0.95f, 1}, {240, 360}, false, 20, Color::black(), 0.93f},
    {"spr-471-fridge-shut", "FRIDGE SHUT", {0.75f, 0.78f, 0.82f}, {240, 360}, false, 20, Color::black()},
    {"spr-471-stove", "STOVE", {0.3f, 0.3f, 0.32f}, {240, 140}, false, 26, Color::white(), 0.2f},
    {"spr-471-counter", "COUNTER", {0.65f, 0.5f, 0.35f}, {300, 110}, false, 24, Color::white(), 0.2f},
    {"spr-471-rabbit", "BIG RABBIT", {0, 0, 0, 0}, {200, 40}, false, 18},
    {"spr-471-pan", "PAN", {0.2f, 0.2f, 0.25f}, {130, 60}, false, 18, Color::white()},
    {"spr-471-place-pan", "pan", {0.2f, 0.2f, 0.25f, 0.4f}, {130, 60}, false, 18},
    {"spr-471-milk", "MILK", {0.97f, 0.97f, 1}, {60, 100}, false, 14},
    {"spr-471-place-milk", "milk", {0.5f, 0.5f, 0.9f, 0.5f}, {60, 100}, false, 14},
    {"spr-471-cheese", "CHEESE", {1, 0.8f, 0.2f}, {90, 60}, false, 14},
    {"spr-471-place-cheese", "cheese", {1, 0.8f, 0.2f, 0.5f}, {90, 60}, false, 14},
    {"spr-471-kettle", "KETTLE", {0.85f, 0.3f, 0.25f}, {90, 90}, true, 16, Color::white()},
    {"spr-471-place-kettle", "kettle", {0.85f, 0.3f, 0.25f, 0.4f}, {90, 90}, true, 16},
    {"spr-471-bowl", "BOWL", {0.4f, 0.75f, 0.45f}, {100, 60}, false, 16, Color::white()},
    {"spr-471-place-bowl", "bowl", {0.4f, 0.75f, 0.45f, 0.4f}, {100, 60}, false, 16},
};

// The tub: water and a duck animated on the basin, and a soap cake and a rack that only its
// joined skin shows.
constexpr const char* kBathtubJson = R"json({
  "name": "bathtub-467",
  "bones": [{"name": "root"}, {"name": "water", "parent": "root", "y": 0.2},
            {"name": "cake", "parent": "root", "x": -1.2, "y": 0.7}, {"name": "shelf", "parent": "root", "x": 1.2, "y": 0.7}],
  "slots": [{"name": "water", "bone": "water", "attachment": "water", "color": [0.3, 0.6, 0.95, 0.8]},
            {"name": "cake", "bone": "cake", "attachment": "cake", "color": [0.95, 0.75, 0.85, 1]},
            {"name": "shelf", "bone": "shelf", "attachment": "shelf", "color": [0.6, 0.6, 0.6, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "water", "name": "water", "width": 2.8, "height": 0.5}]},
            {"name": "cake", "attachments": [{"slot": "cake", "name": "cake", "width": 0.6, "height": 0.4}]},
            {"name": "shelf", "attachments": [{"slot": "shelf", "name": "shelf", "width": 0.9, "height": 0.24}]}],
  "animations": [
    {"name": "fill-water", "duration": 1.2, "bones": [{"bone": "water", "translate": [{"time": 0, "x": 0, "y": -0.4}, {"time": 1.2, "x": 0, "y": 0}]}]},
    {"name": "water-idle", "duration": 1.5, "bones": [{"bone": "water", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.75, "x": 0, "y": 0.05}, {"time": 1.5, "x": 0, "y": 0}]}]},
    {"name": "add-duck", "duration": 2.7, "bones": [{"bone": "water", "rotate": [{"time": 0, "angle": 0}, {"time": 1.35, "angle": 4}, {"time": 2.7, "angle": 0}]}]},
    {"name": "duck-idle", "duration": 1.5, "bones": [{"bone": "water", "rotate": [{"time": 0, "angle": 0}, {"time": 0.75, "angle": -3}, {"time": 1.5, "angle": 0}]}]}
  ]
})json";

}  // namespace

// Must run before one of these rooms is built: TapArea, for one, reads the bounds of a picture at
// once while the furniture is being set up. Pictures, skeletons and clips are independent of each
// other here, so the order of the three groups does not matter.
void RegisterContainerRoomAssets(engine::AssetCatalog& catalog) {
    // Adding a row to the table is enough to register a new picture. Rows are filled by position,
    // so a field inserted in the middle of LabelledArtDef would shift the values after it. The
    // label colour and the last number may be left out: the duck's row stops at 20, while the
    // bathtub's goes on with black and 0.2.
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // The default skin holds the water alone; the cake and the rack sit in skins of their own and
    // stay unseen until those are joined to it. Their sizes match the loose pictures, 60 by 40
    // becoming 0.6 by 0.4. Each animation ends on the pose where its follower starts: fill-water
    // rises from -0.4 to 0, where water-idle begins, and add-duck tilts to 4 degrees and back to
    // 0, where duck-idle begins. Both idles also end as they start, so they can loop without a
    // jump. The duck's two animations rotate the water bone.
    engine::SkeletonDataAsset::Register(catalog, "ske-467-bathtub", kBathtubJson);
    // The colour goes in as text, three comma-separated numbers without brackets, and each clip as
    // a name with its length in seconds. This pig has a one-second idle besides its 0.6 second
    // pig_up.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-468-pig", zarim::HatSkeletonJson("pig-468", "0.95, 0.45, 0.6", {{"idle", 1}, {"pig_up", 0.6f}}));
    // A separate skeleton with its own name and colour and no idle clip. Its single clip is called
    // pig1_up, not pig_up, so the two pigs' animation names cannot be swapped; both last 0.6
    // seconds.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-468-pig-out", zarim::HatSkeletonJson("pig-out-468", "0.6, 0.3, 0.9", {{"pig1_up", 0.6f}}));
    // The two attacks differ in length, 1.2 seconds for the failed one and 1.4 for the other, so
    // code that waits for them cannot share one fixed delay. The attack sound registered below
    // lasts 0.9 seconds and ends before either.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-471-rabbit",
        zarim::HatSkeletonJson("rabbit-471", "0.9, 0.9, 0.95",
                               {{"attack-fail", 1.2f}, {"attack-done", 1.4f}, {"win", 1}}));
    // All the pairs must have the same type for the braced list to be deduced. The keys become
    // const char* whatever their length, but each number needs its f: a plain 0.4 would make a
    // pair with a double and stop the build.
    for (const auto& [key, seconds] :
         {std::pair{"sfx-467-curtain-open", 0.4f}, std::pair{"sfx-467-curtain-close", 0.4f},
          std::pair{"sfx-467-mirror-open", 0.3f}, std::pair{"sfx-467-mirror-close", 0.3f},
          std::pair{"sfx-467-flush", 1.2f}, std::pair{"sfx-467-throw", 0.4f}, std::pair{"sfx-467-splash", 0.5f},
          std::pair{"sfx-468-door-open", 0.4f}, std::pair{"sfx-468-door-close", 0.4f},
          std::pair{"sfx-468-appear", 0.8f}, std::pair{"sfx-468-happy", 0.7f}, std::pair{"sfx-468-jump", 0.3f},
          std::pair{"sfx-468-shake", 0.5f}, std::pair{"sfx-471-fridge-open", 0.4f},
          std::pair{"sfx-471-fridge-close", 0.4f}, std::pair{"sfx-471-attack", 0.9f}}) {
        // The loop's key is only a name for part of an element in a temporary list. Copying it
        // into a string, and the seconds into a float, gives the lambda below ordinary variables
        // to capture.
        const std::string name = key;
        const float length = seconds;
        // Captures by value because the catalogue may call this after the loop has ended, when
        // references to name and length would dangle. The clip is created when the lambda is
        // called, not while registering, and it bears the same name as its key.
        catalog.Register(name, [name, length] { return engine::AudioClip::Create(name, length); });
    }
}

}  // namespace game::content
