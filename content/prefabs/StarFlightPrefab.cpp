/*
 * Builds the flying star as a root that fills its parent, a moving node below it, and a trail and
 * a star inside that node. The StarFlyController on the root gets references to these three parts,
 * so it moves and shows them without searching. The root stays active while the parts start
 * hidden.
 */
#include "content/prefabs/StarFlightPrefab.h"

#include "content/scenes/UiBuild.h"
#include "core/display/StarFlyController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::content {
namespace {

// The moving element and its parts start hidden; the flight shows them where it starts.
engine::GameObject* BuildStarFlight() {
    engine::RectTransform* root = Node("StarRewardFlyVFX", nullptr, {.size = {0, 0}});
    // Anchors at opposite corners together with a size of zero make the root match its parent's
    // rectangle.
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    engine::RectTransform* moving = Node("StarFly", root, {.size = {80, 80}});
    engine::Image* trail = ImageNode("Trail", moving, {.size = {40, 40}}, "spr-star-trail");
    trail->raycastTarget = false;
    engine::Image* star = ImageNode("Star", moving, {.size = {80, 80}}, "spr-star");
    star->raycastTarget = false;
    auto* flight = root->gameObject()->AddComponent<StarFlyController>();
    flight->parStarFly = trail->gameObject();
    flight->starFlyParent = moving;
    flight->rectStar = star->rectTransform();
    // Each part is switched off by itself, so activating the moving node alone shows neither trail
    // nor star.
    trail->gameObject()->SetActive(false);
    star->gameObject()->SetActive(false);
    moving->gameObject()->SetActive(false);
    return root->gameObject();
}

}  // namespace

void RegisterStarFlightPrefab(engine::AssetCatalog& catalog) { catalog.RegisterPrefab("StarRewardFlyVFX", BuildStarFlight); }

}  // namespace game::content
