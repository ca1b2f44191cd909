#include "content/rooms/bexo/BexoRoomAssets.h"

#include <string>
#include <utility>

#include "content/art/LabelledArt.h"
#include "content/assets/SoundClips.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

using engine::Color;

// World units at 100 pixels each. Furniture is muted with its name in capitals; objects are strong
// colours, the first group of a room rectangles and the second discs; a holder is its object's
// shape in a pale tint with the object's name in lower case.
const LabelledArtDef kArt[] = {
    // Santorini: the first half, a terrace.
    {"spr-bx-sky", "", {0.62f, 0.82f, 0.97f}, {100, 100}, false, 10},
    {"spr-bx-sea", "", {0.1f, 0.35f, 0.7f}, {100, 100}, false, 10},
    {"spr-bx-wall", "", {0.97f, 0.96f, 0.92f}, {100, 100}, false, 10},
    {"spr-bx-terrace", "", {0.88f, 0.8f, 0.66f}, {600, 100}, false, 10},
    {"spr-bx-dome", "DOME", {0.15f, 0.35f, 0.85f}, {300, 200}, true, 30, Color::white(), 0.6f},
    {"spr-bx-door", "DOOR", {0.2f, 0.45f, 0.85f}, {130, 230}, false, 20, Color::white(), 0.8f},
    {"spr-bx-shelf", "PLANT SHELF", {0.6f, 0.45f, 0.3f}, {180, 20}, false, 10, Color::white()},
    {"spr-bx-railing", "RAILING", {0.92f, 0.92f, 0.95f, 0.85f}, {200, 45}, false, 20, Color::black(), 0.5f},
    {"spr-bx-bench", "BENCH", {0.35f, 0.55f, 0.8f}, {220, 60}, false, 20, Color::white()},
    {"spr-bx-table", "TABLE", {0.6f, 0.45f, 0.3f}, {260, 40}, false, 20, Color::white()},
    {"spr-bx-shadow", "", {0, 0, 0, 0.35f}, {90, 24}, true, 10},
    // Santorini: the second half, a roof terrace.
    {"spr-bx-roof", "", {0.93f, 0.85f, 0.72f}, {900, 100}, false, 10},
    {"spr-bx-sunbed", "SUNBED", {0.35f, 0.6f, 0.85f}, {200, 50}, false, 20, Color::white()},
    {"spr-bx-hook", "HOOK", {0.5f, 0.5f, 0.55f}, {60, 30}, false, 10, Color::white()},
    {"spr-bx-side-table", "SIDE TABLE", {0.6f, 0.45f, 0.3f}, {160, 30}, false, 10, Color::white()},
    {"spr-bx-bell-tower", "BELL TOWER", {0.97f, 0.96f, 0.92f}, {180, 360}, false, 20, Color::black(), 0.15f},
    {"spr-bx-mast", "PARASOL STAND", {0.5f, 0.4f, 0.3f}, {30, 200}, false, 10, Color::white()},
    // Santorini objects, first half (rectangles) and second half (discs), and their holders.
    {"spr-bx-cactus", "CACTUS", {0.2f, 0.65f, 0.25f}, {80, 90}, false, 20, Color::white()},
    {"spr-bx-geranium", "GERANIUM", {0.9f, 0.15f, 0.2f}, {100, 90}, false, 20, Color::white()},
    {"spr-bx-lantern", "LANTERN", {1, 0.85f, 0.2f}, {90, 100}, false, 20},
    {"spr-bx-cushion", "CUSHION", {0.6f, 0.3f, 0.8f}, {110, 60}, false, 20, Color::white()},
    {"spr-bx-vase", "VASE", {0.1f, 0.7f, 0.7f}, {70, 100}, false, 20},
    {"spr-bx-jug", "JUG", {0.95f, 0.55f, 0.15f}, {70, 90}, false, 20},
    {"spr-bx-dog-bed", "DOG BED", {0.55f, 0.3f, 0.15f}, {130, 50}, false, 20, Color::white()},
    {"spr-bx-parasol", "PARASOL", {1, 0.45f, 0.4f}, {120, 120}, true, 20},
    {"spr-bx-towel", "TOWEL", {0.95f, 0.95f, 1}, {110, 110}, true, 20},
    {"spr-bx-sunhat", "SUNHAT", {0.9f, 0.8f, 0.5f}, {110, 110}, true, 20},
    {"spr-bx-bowl", "BOWL", {0.6f, 0.8f, 1}, {110, 110}, true, 20},
    {"spr-bx-lemons", "LEMONS", {1, 0.95f, 0.1f}, {100, 100}, true, 20},
    {"spr-bx-bell", "BELL", {0.85f, 0.65f, 0.1f}, {100, 100}, true, 20},
    {"spr-bx-place-cactus", "cactus", {0.2f, 0.65f, 0.25f, 0.35f}, {80, 90}, false, 20},
    {"spr-bx-place-geranium", "geranium", {0.9f, 0.15f, 0.2f, 0.3f}, {100, 90}, false, 20},
    {"spr-bx-place-lantern", "lantern", {1, 0.85f, 0.2f, 0.4f}, {90, 100}, false, 20},
    {"spr-bx-place-cushion", "cushion", {0.6f, 0.3f, 0.8f, 0.35f}, {110, 60}, false, 20},
    {"spr-bx-place-vase", "vase", {0.1f, 0.7f, 0.7f, 0.35f}, {70, 100}, false, 20},
    {"spr-bx-place-jug", "jug", {0.95f, 0.55f, 0.15f, 0.35f}, {70, 90}, false, 20},
    {"spr-bx-place-dog-bed", "dog bed", {0.55f, 0.3f, 0.15f, 0.35f}, {130, 50}, false, 20},
    {"spr-bx-place-parasol", "parasol", {1, 0.45f, 0.4f, 0.35f}, {120, 120}, true, 20},
    {"spr-bx-place-towel", "towel", {0.7f, 0.7f, 0.8f, 0.45f}, {110, 110}, true, 20},
    {"spr-bx-place-sunhat", "sunhat", {0.9f, 0.8f, 0.5f, 0.4f}, {110, 110}, true, 20},
    {"spr-bx-place-bowl", "bowl", {0.6f, 0.8f, 1, 0.4f}, {110, 110}, true, 20},
    {"spr-bx-place-lemons", "lemons", {1, 0.95f, 0.1f, 0.4f}, {100, 100}, true, 20},
    {"spr-bx-place-bell", "bell", {0.85f, 0.65f, 0.1f, 0.4f}, {100, 100}, true, 20},
    // Room 501: a pool deck.
    {"spr-p5-deck", "", {0.85f, 0.8f, 0.72f}, {100, 100}, false, 10},
    {"spr-p5-pool", "POOL", {0.3f, 0.8f, 0.95f}, {800, 300}, false, 40, Color::white(), 0.85f},
    {"spr-p5-party-table", "PARTY TABLE", {0.8f, 0.4f, 0.6f}, {260, 40}, false, 20, Color::white()},
    {"spr-p5-bar", "BAR", {0.45f, 0.3f, 0.2f}, {240, 140}, false, 30, Color::white(), 0.25f},
    {"spr-p5-dj", "DJ STAND", {0.25f, 0.25f, 0.3f}, {220, 140}, false, 20, Color::white(), 0.25f},
    {"spr-p5-palm", "PALM", {0.2f, 0.6f, 0.3f}, {200, 200}, true, 30, Color::white()},
    {"spr-p5-lounger", "LOUNGER", {0.95f, 0.6f, 0.2f}, {220, 60}, false, 20},
    {"spr-p5-cloth", "CLOTH", {1, 0.75f, 0.85f}, {140, 60}, false, 20},
    {"spr-p5-cake", "CAKE", {0.95f, 0.95f, 0.8f}, {100, 80}, false, 20},
    {"spr-p5-cocktail", "COCKTAIL", {1, 0.3f, 0.5f}, {110, 90}, false, 20, Color::white()},
    {"spr-p5-speaker", "SPEAKER", {0.15f, 0.15f, 0.15f}, {110, 110}, false, 20, Color::white()},
    {"spr-p5-ball", "BALL", {1, 0.2f, 0.2f}, {100, 100}, true, 20, Color::white()},
    {"spr-p5-ring", "RING", {1, 0.6f, 0.1f}, {110, 110}, true, 20},
    {"spr-p5-flamingo", "FLAMINGO", {1, 0.5f, 0.7f}, {120, 120}, true, 20},
    {"spr-p5-goggles", "GOGGLES", {0.2f, 0.3f, 0.9f}, {110, 110}, true, 20, Color::white()},
    {"spr-p5-shades", "SHADES", {0.1f, 0.1f, 0.1f}, {100, 100}, true, 20, Color::white()},
    {"spr-p5-place-cloth", "cloth", {1, 0.75f, 0.85f, 0.4f}, {140, 60}, false, 20},
    {"spr-p5-place-cake", "cake", {0.95f, 0.95f, 0.8f, 0.45f}, {100, 80}, false, 20},
    {"spr-p5-place-cocktail", "cocktail", {1, 0.3f, 0.5f, 0.35f}, {110, 90}, false, 20},
    {"spr-p5-place-speaker", "speaker", {0.5f, 0.5f, 0.5f, 0.45f}, {110, 110}, false, 20},
    {"spr-p5-place-ball", "ball", {1, 0.2f, 0.2f, 0.35f}, {100, 100}, true, 20},
    {"spr-p5-place-ring", "ring", {1, 0.6f, 0.1f, 0.35f}, {110, 110}, true, 20},
    {"spr-p5-place-flamingo", "flamingo", {1, 0.5f, 0.7f, 0.35f}, {120, 120}, true, 20},
    {"spr-p5-place-goggles", "goggles", {0.2f, 0.3f, 0.9f, 0.3f}, {110, 110}, true, 20},
    {"spr-p5-place-shades", "shades", {0.4f, 0.4f, 0.4f, 0.4f}, {100, 100}, true, 20},
    // Both rooms.
    {"spr-bx-box1-label", "BOX 1", {0, 0, 0, 0}, {120, 40}, false, 30, Color::white()},
    {"spr-bx-box2-label", "BOX 2", {0, 0, 0, 0}, {120, 40}, false, 30, Color::white()},
    {"spr-p5-box-label", "PARTY BOX", {0, 0, 0, 0}, {180, 40}, false, 30, Color::white()},
    {"spr-bx-dog-label", "SHIBA", {0, 0, 0, 0}, {100, 30}, false, 20, Color::black()},
    {"spr-bx-compass", "?", {1, 0.85f, 0.2f, 0.9f}, {70, 70}, true, 40},
};

// A box: a body and a lid, in world units. Track 1 loops a slow breathing; the first tap throws
// the lid open and one object out, each later tap shakes one more out; it sinks away when empty.
std::string BoxJson(const std::string& name, const std::string& body, const std::string& lid) {
    // The arguments are pasted into the JSON as they are. `name` must hold no quote or backslash,
    // and each colour must be exactly three numbers with commas, because the template adds the
    // alpha: "0.2, 0.4, 0.8" becomes [0.2, 0.4, 0.8, 1]. With a defaultMix of 0 nothing blends
    // between animations, so their poses have to meet: box-open leaves the lid at angle 25 and
    // offset (-0.5, 0.4), and box-click holds it at just those values. The lid's bone hangs from
    // the body's, so it follows the breathing, the shaking and the sinking without keys of its
    // own.
    return R"({"name": ")" + name + R"(", "defaultMix": 0,
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "lid", "parent": "body", "y": 0.75}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": [)" + body + R"(, 1]},
            {"name": "lid", "bone": "lid", "attachment": "lid", "color": [)" + lid + R"(, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 2.0, "height": 1.3},
                                                {"slot": "lid", "name": "lid", "width": 2.2, "height": 0.3}]}],
  "animations": [
    {"name": "box-setup", "duration": 1.6,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.8, "x": 0, "y": 0.05}, {"time": 1.6, "x": 0, "y": 0}]}]},
    {"name": "box-open", "duration": 0.6,
     "events": [{"time": 0.3, "name": "Item-A"}],
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 35}, {"time": 0.6, "angle": 25}],
                               "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": -0.5, "y": 0.4}]}]},
    {"name": "box-click", "duration": 0.4,
     "events": [{"time": 0.15, "name": "Item-A"}],
     "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": 5}, {"time": 0.25, "angle": -5}, {"time": 0.4, "angle": 0}]},
               {"bone": "lid", "rotate": [{"time": 0, "angle": 25}], "translate": [{"time": 0, "x": -0.5, "y": 0.4}]}]},
    {"name": "box-end", "duration": 0.5,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": -8}]}]}
  ]})";
}

// The dog: it hops onto its bed, then wags its tail or tilts its head.
constexpr std::string_view kDogJson = R"json({
  "name": "shiba", "defaultMix": 0,
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "head", "parent": "body", "x": 0.55, "y": 0.4},
            {"name": "tail", "parent": "body", "x": -0.6, "y": 0.2}],
  "slots": [{"name": "tail", "bone": "tail", "attachment": "tail", "color": [0.85, 0.55, 0.25, 1]},
            {"name": "body", "bone": "body", "attachment": "body", "color": [0.9, 0.6, 0.3, 1]},
            {"name": "head", "bone": "head", "attachment": "head", "color": [0.95, 0.7, 0.4, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 1.2, "height": 0.55},
                                                {"slot": "head", "name": "head", "width": 0.5, "height": 0.5},
                                                {"slot": "tail", "name": "tail", "width": 0.35, "height": 0.12}]}],
  "animations": [
    {"name": "dog-drop", "duration": 0.6,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": -0.8, "y": 0}, {"time": 0.3, "x": -0.4, "y": 0.9},
                                             {"time": 0.5, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0.05}]}]},
    {"name": "dog-idle-1", "duration": 0.8,
     "bones": [{"bone": "tail", "rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 30}, {"time": 0.6, "angle": -30},
                                          {"time": 0.8, "angle": 0}]}]},
    {"name": "dog-idle-2", "duration": 1.6,
     "bones": [{"bone": "head", "rotate": [{"time": 0, "angle": 0}, {"time": 0.8, "angle": 14}, {"time": 1.6, "angle": 0}]}]}
  ]
})json";

// The bougainvillea that shows in the vase: it springs up, then sways or nods.
constexpr std::string_view kFlowersJson = R"json({
  "name": "bougainvillea", "defaultMix": 0,
  "bones": [{"name": "root"}, {"name": "stem", "parent": "root"}, {"name": "bloom", "parent": "stem", "y": 0.45}],
  "slots": [{"name": "stem", "bone": "stem", "attachment": "stem", "color": [0.2, 0.55, 0.2, 1]},
            {"name": "bloom", "bone": "bloom", "attachment": "bloom", "color": [0.85, 0.2, 0.6, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "stem", "name": "stem", "width": 0.1, "height": 0.6},
                                                {"slot": "bloom", "name": "bloom", "width": 0.7, "height": 0.4}]}],
  "animations": [
    {"name": "flower-drop", "duration": 0.5,
     "bones": [{"bone": "stem", "translate": [{"time": 0, "x": 0, "y": -0.6}, {"time": 0.4, "x": 0, "y": 0.08}, {"time": 0.5, "x": 0, "y": 0}]}]},
    {"name": "flower-idle-1", "duration": 2.0,
     "bones": [{"bone": "stem", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}, {"time": 1.5, "angle": -5}, {"time": 2.0, "angle": 0}]}]},
    {"name": "flower-idle-2", "duration": 2.4,
     "bones": [{"bone": "bloom", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1.2, "x": 0, "y": 0.06}, {"time": 2.4, "x": 0, "y": 0}]}]}
  ]
})json";

}  // namespace

// Call this before a room that uses these keys is built, since a lookup can only find what has
// been registered. The three groups don't depend on one another here, so their order is free. A
// new picture needs only a row in kArt and a new sound only a pair in the list below, while a new
// skeleton needs its own Register call.
void RegisterBexoRoomAssets(engine::AssetCatalog& catalog) {
    // An object and its holder are two separate rows that agree only by hand. "spr-bx-cactus" and
    // "spr-bx-place-cactus" are both 80 by 90 pixels, or 0.8 by 0.9 world units, so a resized
    // object needs its holder resized too. Most holders repeat the object's colour with a lower
    // alpha, but the towel, speaker and shades use a different grey, so a changed colour can't
    // simply be copied across. The box and dog labels have a fill alpha of 0, which leaves just
    // their text to be seen.
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // The first argument after the catalog is the key that rooms look up; "santorini-box-1" is
    // only the name written inside the JSON. All three boxes get the same bones, animations and
    // event, so code that plays box-setup, box-open, box-click and box-end and listens for Item-A
    // can drive any of them. Item-A fires 0.3 seconds into box-open and 0.15 seconds into
    // box-click, once per play, and a change to that timing in BoxJson moves it for every box.
    engine::SkeletonDataAsset::Register(catalog, std::string(kSantoriniBox1Skeleton), BoxJson("santorini-box-1", "0.2, 0.4, 0.8", "0.1, 0.25, 0.6"));
    // The colours are text, so the compiler can't check them: a missing comma or a fourth number
    // still builds and spoils only the JSON. The body's colour comes first and the darker lid's
    // second.
    engine::SkeletonDataAsset::Register(catalog, std::string(kSantoriniBox2Skeleton), BoxJson("santorini-box-2", "0.85, 0.55, 0.2", "0.65, 0.4, 0.1"));
    // The pool room has this single box, where Santorini has two, one for each half. A change
    // meant for the party box alone can't go into BoxJson, which would alter the Santorini boxes
    // as well.
    engine::SkeletonDataAsset::Register(catalog, std::string(kPartyBoxSkeleton), BoxJson("party-box", "0.85, 0.25, 0.55", "0.6, 0.15, 0.4"));
    // Head and tail hang from the body's bone, so dog-drop moves the whole dog by keying the body
    // alone: it starts 0.8 to the left, peaks at 0.9 halfway across and comes down on its spot at
    // 0.5 seconds. Each idle turns one part only, the tail in dog-idle-1 and the head in
    // dog-idle-2, and begins and ends at angle 0. They can therefore repeat or follow each other
    // without that part jumping, even though nothing is blended.
    engine::SkeletonDataAsset::Register(catalog, std::string(kDogSkeleton), kDogJson);
    // The stem starts 0.6 below its place, which is its own height, rises 0.08 too far at 0.4
    // seconds and settles at 0 by 0.5. That is also its resting pose, so either idle can follow
    // without a jump. The bloom hangs from the stem and sways with it in flower-idle-1, while
    // flower-idle-2 lifts the bloom alone by 0.06. Neither the flowers nor the dog define events,
    // so code that waits for them has to go by the end or the length of an animation.
    engine::SkeletonDataAsset::Register(catalog, std::string(kFlowersSkeleton), kFlowersJson);
    // Every pair must have the same type for the braced list to compile, so each length needs its
    // f: a plain 12.0 would make a pair with a double beside pairs with floats.
    for (const auto& [key, seconds] : {std::pair{"sfx-bexo-pick", 0.2f}, std::pair{"sfx-bexo-place", 0.3f},
                                       std::pair{"sfx-bexo-box-tap", 0.2f}, std::pair{"sfx-bexo-box-appear", 0.6f},
                                       std::pair{"sfx-bexo-box-leave", 0.5f}, std::pair{"sfx-bexo-phase2", 1.2f},
                                       std::pair{"sfx-bexo-pool-party", 12.0f}}) {
        // The key and the length are all that is passed on, so the length is what sets one clip
        // apart from another. Anything timed to a sound, such as the 12 seconds of the pool party,
        // depends on the numbers in this list.
        RegisterClip(catalog, key, seconds);
    }
}

}  // namespace game::content
