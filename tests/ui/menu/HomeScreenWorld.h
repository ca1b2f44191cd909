/*
 * Assembles the home screen by hand so that widget and menu tests need no authored scene. The
 * constructor registers what the screen may load (the home room, thumbnails, an effect and sounds)
 * and makes an audio object that outlives scene changes. BuildHome then creates camera, canvas,
 * list and widgets in the open scene, wires them together and keeps references for the tests.
 * Progress and currencies are usually set before BuildHome or before a widget is activated, since
 * the widgets read them then. Pass, Music and WaitForHomeRoom are shortcuts for tests that go on
 * to run the screen.
 */
#pragma once
// The home screen as the menu scene holds it, built small: a menu camera, the level list with
// its cells, the five widgets and the MenuManager, over the level world of the core tests, whose
// map has the home room (Level100, a test room here) and levels 1 to 6. An AudioManager with the
// menu music lets tests hear it.

#include <string>
#include <utility>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/CommonSound.h"
#include "foundation/host/HEvent.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "tests/ui/MenuWorld.h"
#include "ui/menu/MenuCanvas.h"
#include "ui/menu/MenuManager.h"

namespace game::testing {

namespace home_detail {

using menu_detail::Node;

// The cast is unchecked, so the object must have been created with a RectTransform and not with a
// plain transform.
inline engine::RectTransform* Rect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// Builds one level cell, inactive and fully transparent, so whatever shows it must both activate
// it and raise its alpha. A null content gives a cell without a parent, which is what the prefab
// needs.
inline engine::GameObject* Cell(engine::GameObject* content) {
    engine::GameObject* root = Node("Cell", content);
    // Both anchors sit at the top centre of the content, so x is measured from the middle and
    // cells further down have a more negative y.
    Rect(root)->SetAnchorMin({0.5f, 1});
    Rect(root)->SetAnchorMax({0.5f, 1});
    Rect(root)->SetSizeDelta({180, 180});
    root->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* cell = root->AddComponent<LevelButton>();
    cell->imgCloud = Node("Cloud", root)->AddComponent<engine::Image>();
    cell->imgCloudBorder = Node("Border", root)->AddComponent<engine::Image>();
    cell->imgIcon = Node("Icon", root)->AddComponent<engine::Image>();
    cell->imgIcon->gameObject()->SetActive(false);
    cell->txtLevel = Node("Number", root)->AddComponent<engine::Text>();
    cell->gobCommingSoon = Node("Soon", root);
    // Two separate sprites, so that the cloud's two states can be told apart by comparing them.
    cell->sprCloudActive = detail::MakeSprite();
    cell->sprCloudDeactive = detail::MakeSprite();
    root->SetActive(false);
    return root;
}

}  // namespace home_detail

struct HomeOptions {
    // Two more than the six levels of the map, so by default there are cells with no level behind
    // them.
    int cells = 8;
    /// Whether cells are made for levels beyond the authored ones.
    bool cellPrefab = true;
};

class HomeScreenWorld : public MenuWorld {
public:
    explicit HomeScreenWorld(LevelOptions options = {}) : MenuWorld(std::move(options)) {
        world.app().scenes().Register("Level100", 20, [] { engine::GameObject::Create("HomeRoom")->AddComponent<CorvadLevelBase>(); });
        engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
        // The range takes in the home room's 100 and runs past 106, the last level's id. The
        // factories run after the loop has ended, so they copy the id.
        for (int id = 100; id <= 112; ++id)
            catalog.Register("thumb-level-" + std::to_string(id), [id] {
                return engine::PlaceholderSprites::Rectangle("thumb-level-" + std::to_string(id), {});
            });
        // The shelf room's landing effect.
        catalog.RegisterPrefab("VFXStarTrueItem", [] { return engine::GameObject::Create("VFXStarTrueItem"); });
        // Capturing the bare pointer works because string literals live as long as the program.
        for (const char* clip : {"sfx_bgm_home_1", "sfx_bgm_home_2"})
            catalog.Register(clip, [clip] { return engine::AudioClip::Create(clip, 90); });
        for (CommonSound sound : AllValues(CommonSound::Click)) {
            // A local string that ends with its loop pass, so the factory below holds a copy of
            // it, unlike the literals above.
            const std::string clip = "sfx-" + std::string(ToString(sound));
            catalog.Register(clip, [clip] { return engine::AudioClip::Create(clip, 0.5f); });
        }
        // Lives to the end of the constructor, so the manager's two sources are assigned while the
        // scope is still open.
        engine::BuildScope build;
        engine::GameObject* audio = home_detail::Node("Audio");
        auto* manager = audio->AddComponent<AudioManager>();
        manager->audioMusic = home_detail::Node("Music", audio)->AddComponent<engine::AudioSource>();
        manager->audioSfx = home_detail::Node("Sfx", audio)->AddComponent<engine::AudioSource>();
        // Loading another scene destroys the objects of the old one. The audio object, with both
        // sources below it, must survive so that Music() can still be asked after a change from
        // menu to level.
        engine::Object::DontDestroyOnLoad(audio);
    }

    /// Builds the home screen in the open scene; the MenuManager starts on the next frame.
    void BuildHome(HomeOptions options = {}) {
        using home_detail::Node;
        using home_detail::Rect;
        engine::BuildScope build;
        engine::GameObject* eye = engine::GameObject::Create("MenuCamera");
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // An orthographic size is half the visible height, so this camera shows 19.2 units from
        // top to bottom.
        camera->orthographicSize = 9.6f;
        eye->transform()->SetPosition({0, 0, -10});
        // Starts switched off, so a test can tell whether the menu has turned its camera on.
        eye->SetActive(false);

        engine::GameObject* root = Node("MenuCanvas");
        root->AddComponent<engine::Canvas>();
        canvas = root->AddComponent<MenuCanvas>();
        canvas->roomCamera = camera;
        canvas->gobTop = Node("Top", root);
        canvas->gobSetting = Node("Setting", root);
        canvas->gobAvatar = Node("Avatar", root);
        for (engine::GameObject* hidden : {canvas->gobTop.get(), canvas->gobSetting.get(), canvas->gobAvatar.get()})
            hidden->SetActive(false);

        engine::GameObject* view = Node("List", root);
        Rect(view)->SetSizeDelta({1080, 980});
        engine::GameObject* viewport = Node("Viewport", view);
        // Anchors at opposite corners with a zero size delta stretch the viewport over its parent,
        // which makes it 1080 by 980 as well.
        Rect(viewport)->SetAnchorMin({0, 0});
        Rect(viewport)->SetAnchorMax({1, 1});
        Rect(viewport)->SetSizeDelta({0, 0});
        engine::GameObject* content = Node("Content", viewport);
        // Content is tied to the viewport's top edge and has its pivot there, so it extends
        // downwards and position 0 means scrolled to the top.
        Rect(content)->SetAnchorMin({0, 1});
        Rect(content)->SetAnchorMax({1, 1});
        Rect(content)->SetPivot({0.5f, 1});
        Rect(content)->SetAnchoredPosition({0, 0});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = Rect(content);
        scroll->viewport = Rect(viewport);
        list = view->AddComponent<ScrollLevel>();
        list->scrollRect = scroll;
        list->rectViewPort = Rect(viewport);
        // Without the prefab the list has nothing to make further cells from and must manage with
        // those built below.
        if (options.cellPrefab) list->cellPrefab = engine::Prefab{"Cell", [] { return home_detail::Cell(nullptr); }};
        for (int i = 0; i < options.cells; ++i) {
            engine::GameObject* cell = home_detail::Cell(content);
            // Sets the cells in a zigzag: cell 0 at (-200, -100), cell 1 at (200, -210), cell 2 at
            // (-200, -320). Neighbours in one column are 220 apart and 180 high, so they do not
            // overlap.
            Rect(cell)->SetAnchoredPosition({i % 2 == 0 ? -200.0f : 200.0f, -100.0f - 110.0f * static_cast<float>(i)});
            list->levelButtons.emplace_back(cell->GetComponent<LevelButton>());
        }
        canvas->scrollLevel = list;

        UIGold& gold = canvas->uiGold;
        gold.gobUIGold = Node("Gold", canvas->gobTop.get());
        // The button is added, but btnGold is not assigned here. The widget fills that field
        // itself, so tests use it after Active().
        gold.gobUIGold->AddComponent<engine::Button>();
        gold.txtGold = Node("Count", gold.gobUIGold.get())->AddComponent<engine::Text>();
        // Both counters hang below Top, which is inactive. Tests therefore ask for activeSelf, the
        // object's own flag, which does not depend on its parents.
        canvas->uiStar.gobUIStar = Node("Stars", canvas->gobTop.get());
        canvas->uiStar.txtStar = Node("Count", canvas->uiStar.gobUIStar.get())->AddComponent<engine::Text>();
        UIChestStar& chest = canvas->uiChestStar;
        chest.ChestParent = Node("Chest", root);
        chest.chest = Node("Box", chest.ChestParent.get());
        chest.btnChest = chest.chest->AddComponent<engine::Button>();
        chest.chestNoti = Node("Ready", chest.ChestParent.get());
        chest.txtStarOpenChest = Node("Count", chest.ChestParent.get())->AddComponent<engine::Text>();
        chest.imgProgress = Node("Fill", chest.ChestParent.get())->AddComponent<engine::Image>();
        UIButtonShop& shop = canvas->uiButtonShop;
        shop.gobIconShopParent = Node("Shop", root);
        shop.btnShop = shop.gobIconShopParent->AddComponent<engine::Button>();
        shop.gobNoti = Node("Dot", shop.gobIconShopParent.get());
        UIButtonRemoveAds& noAds = canvas->uiButtonRemoveAds;
        noAds.gobRemoveAds = Node("NoAds", root);
        noAds.btnRemoveAds = noAds.gobRemoveAds->AddComponent<engine::Button>();
        // Hidden at the start, so that a widget seen active in a test was shown by its own code.
        // The chest's marker and the shop's dot are switched separately from their parents.
        for (engine::GameObject* hidden : {chest.ChestParent.get(), chest.chestNoti.get(), shop.gobIconShopParent.get(),
                                           shop.gobNoti.get(), noAds.gobRemoveAds.get()})
            hidden->SetActive(false);

        // Made last and given its canvas and camera at once, so both are in place, with the
        // widgets wired, when its first frame comes.
        menu = engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
        menu->menuCanvas = canvas;
        menu->camera = camera;
    }

    /// Passes a level of chapter 1 as the game does at a win.
    static void Pass(int32_t level) {
        // Tests pass the levels in ascending order from 1, which makes the number of completed
        // levels equal to the last one passed.
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = level;
        LevelManager::modeCurrent = GameMode::Campaign;
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, level);
        // Raised last, so that listeners already find the current level and the saved progress up
        // to date.
        HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
    }
    /// The music playing, "" for none.
    static std::string Music() {
        // A missing manager, a source without a clip and a stopped source all give the empty
        // string, so a test can call this at any moment.
        const engine::AudioSource* music = AudioManager::ins ? AudioManager::ins->audioMusic.get() : nullptr;
        return music && music->clip && music->isPlaying() ? music->clip->name() : std::string();
    }
    /// Runs until the home room's controller runs in its scene (its first frame).
    void WaitForHomeRoom() {
        // Gives up after 120 steps, so a test should still check that the room is there. The step
        // after the loop is the room's first frame.
        for (int i = 0; i < 120 && !engine::SceneManager::GetSceneByName("Level100").isLoaded(); ++i) world.Step();
        world.Step();
    }

    // Empty until BuildHome. As Refs they test false once the menu scene and its objects are gone,
    // where plain pointers would dangle.
    engine::Ref<engine::Camera> camera;
    engine::Ref<MenuCanvas> canvas;
    engine::Ref<ScrollLevel> list;
    engine::Ref<MenuManager> menu;
};

}  // namespace game::testing
