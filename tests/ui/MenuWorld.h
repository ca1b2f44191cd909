#pragma once
// The level world of the core tests with what the menus add: the popup host's gold and star bar,
// popups with animated panels, and small builders of the menu's parts. Every popup template is
// a recorder unless a test registers a real one.

#include <string>
#include <utility>

#include "engine/app/Time.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/level/LevelWorld.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/DialogCanvasTop.h"

namespace game::testing {

namespace menu_detail {

inline engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
}

/// A recorder (so tests see its arguments) whose panel animates like a real popup's.
inline engine::GameObject* PanelPopup(const std::string& key, std::vector<OpenedPopup>* log) {
    engine::GameObject* root = Node(key);
    auto* popup = root->AddComponent<RecordedPopup>();
    popup->key = key;
    popup->log = log;
    engine::GameObject* panel = Node("Panel", root);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    popup->forceAnchor.cgDialog = group;
    popup->forceAnchor.rectPanel = static_cast<engine::RectTransform*>(panel->transform());
    return root;
}

}  // namespace menu_detail

class MenuWorld : public LevelWorld {
public:
    explicit MenuWorld(LevelOptions options = {}) : LevelWorld(std::move(options)) {
        DialogCanvas& host = *DialogCanvas::Instance;
        {
            engine::BuildScope build;
            engine::GameObject* bar = menu_detail::Node("TopBar", host.gameObject());
            top = host.gameObject()->AddComponent<DialogCanvasTop>();
            top->cvgroup = bar->AddComponent<engine::CanvasGroup>();
            top->cvgroup->alpha = 0;
            top->txtGold = menu_detail::Node("Gold", bar)->AddComponent<engine::Text>();
            top->txtStar = menu_detail::Node("Star", bar)->AddComponent<engine::Text>();
        }
        host.dialogCanvasTop = top;
    }

    /// Replaces the template of `key` with a recorder whose panel animates.
    void PanelTemplate(const std::string& key) {
        engine::AssetCatalog::Current().RegisterPrefab(key, [this, key] { return menu_detail::PanelPopup(key, &popups); });
    }
    DialogCanvas& host() { return *DialogCanvas::Instance; }
    engine::Image& dimmer() { return *host().imgBG; }
    /// Steps frames of `seconds` each until the host is free (at most `limit` seconds).
    void Settle(double limit = 5) {
        for (double t = 0; t < limit && host().isBlockBack; t += engine::testing::World::kFrame) world.Step();
    }

    engine::Ref<DialogCanvasTop> top;
};

}  // namespace game::testing
