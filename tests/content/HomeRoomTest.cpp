/*
 * Plays the home room in the booted game and checks its first visit as the tutorial, its win in
 * place, and its later life as the menu's backdrop. A HomeRoom fixture boots on construction,
 * swaps in an analytics recorder and listens for state and completion events, so reports and
 * events land in one list in the order they happen. Tests then drop objects straight onto slots
 * through ItemDrop. Revisit restarts the game over the stored data, which is how the tests reach
 * the backdrop of a later session and the animals earned in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/data/GeneralData.h"
#include "core/facades/AnalyticsFacade.h"
#include "core/levelmap/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "frameworks/home/BoxUnpackManager.h"
#include "frameworks/home/Leve495.h"
#include "frameworks/home/Level495Item.h"
#include "tests/content/GameHarness.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/PopupTimeOut.h"

namespace game {
namespace {

using testing::GameHarness;

// Notes the room's reports in order, among the other notes of a test.
class RecordingAnalytics : public engine::Behaviour, public AnalyticsFacade {
public:
    // Stays null until Boot assigns it, which happens after AddComponent has returned; Note drops
    // reports until then.
    std::vector<std::string>* notes = nullptr;
    // Takes the place of whichever facade was installed before, so the game's reports come here
    // from now on.
    void Awake() override { AnalyticsFacade::installed = this; }
    void StartTutorial() override { Note("StartTutorial"); }
    void CompletedTutorial() override { Note("CompletedTutorial"); }
    void LevelStart(int32_t retryTime) override { Note("LevelStart " + std::to_string(retryTime)); }
    // The boosters are noted by the number of map entries, not by their amounts: three entries
    // give a trailing 3 whatever they hold.
    void LevelComplete(int32_t retryTime, int32_t duration, const engine::OrderedMap<CurrencyType, int32_t>& boosters) override {
        Note("LevelComplete " + std::to_string(retryTime) + " " + std::to_string(duration) + " " + std::to_string(boosters.size()));
    }
    void LevelLose(int32_t, int32_t) override { Note("LevelLose"); }
    void CurrencyEarn(CurrencyType, int32_t, std::string_view) override {}
    void CurrencySpend(CurrencyType, int32_t, std::string_view) override {}

private:
    void Note(std::string text) {
        if (notes) notes->push_back(std::move(text));
    }
};

// The recorder keeps a pointer to `notes` and the event listeners capture `this`, so a HomeRoom
// has to stay at one address while its game runs.
struct HomeRoom {
    HomeRoom() { Boot(); }

    /// The game from its first scene to the menu with the home room past its intro, reports
    /// noted from the first scene's facades on.
    void Boot() {
        // Steps one frame, so the first scene's own facades exist before the recorder is installed
        // over them.
        game.LoadFirstScene();
        engine::GameObject* kept = engine::GameObject::Create("RecordingAnalytics");
        // The boot goes on to other scenes; without this the recorder would go away with the first
        // one.
        engine::Object::DontDestroyOnLoad(kept);
        kept->AddComponent<RecordingAnalytics>()->notes = &notes;
        HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState), [this](const std::vector<std::any>& args) {
            notes.push_back(std::string("state ") + std::string(ToString(std::any_cast<GameState>(args.at(0)))));
        });
        // Notes whether the camera is still zoomed in at the moment of the event, which fixes the
        // order of the completion and the zooming out.
        HEvent::AddListener(ToString(KeyAction::Evt_LevelCompleted), [this](const std::vector<std::any>&) {
            notes.push_back(room() && room()->isCameraZoomIn ? "completed, zoomed in" : "completed");
        });
        // A passed room turns into the backdrop and may not be ready to play yet, so this first
        // wait asks just for the end of loading; the next one accepts either outcome within 3 s.
        EXPECT_TRUE(game.StepUntil([] { return GameHarness::Loaded(content::kHomeRoomScene) && GameHarness::RoomState() != GameState::Loading; }));
        EXPECT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay || (room() && room()->isBackdrop()); }, 3));
        // The condition never holds, so this simply runs 0.3 s of frames; its false result is
        // expected and ignored.
        game.StepUntil([] { return false; }, 0.3);
    }
    /// A second run of the game over the same data.
    void Revisit() {
        game.world.StepFrames(2);  // the progress record is written a frame after it changes
        game.world.Restart();
        game.Register();
        // Cleared before booting, so that counts after a revisit speak of the second run alone.
        notes.clear();
        Boot();
    }

    /// A level of the map passed, as its win records it.
    static void Pass(int32_t levelId) {
        LevelData& levels = *GameData::ins->GetData()->levelData;
        levels.dictLevelsData[levelId].PassLevel();
        // The save comes a frame late; the two frames at the start of Revisit let it reach storage
        // before the restart.
        levels.CallDelaySave();
    }
    static Leve495* room() { return dynamic_cast<Leve495*>(LevelRoomBase::instance.get()); }
    // The pointers belong to the room that is loaded now, so the list has to be taken again after
    // a Revisit.
    static std::vector<Level495Item*> Objects() {
        std::vector<Level495Item*> objects;
        for (const auto& go : BoxUnpackManager::instance->itemUnpacks) objects.push_back(go->GetComponent<Level495Item>());
        return objects;
    }
    // The first slot that counts the object's name as right, or null if there is none;
    // PlaceOnItsSlot relies on finding one.
    static SlotBase* SlotOf(const Level495Item& item) {
        for (const auto& slot : room()->slotBases)
            if (slot->slotConfig.isNameTrue(item.itemName)) return slot.get();
        return nullptr;
    }
    /// The object let go over its slot, as a finger would leave it.
    static void PlaceOnItsSlot(Level495Item& item) {
        const engine::Vector3 at = SlotOf(item)->transform()->position();
        item.transform()->SetPosition({at.x, at.y, -1});
        // Calls the room's drop handling directly, so everything it does at once has happened when
        // this returns, without a frame being stepped.
        room()->ItemDrop(item.gameObject());
    }
    // Compares whole notes, arguments included: "LevelStart 0" does not count a "LevelStart 1".
    [[nodiscard]] size_t Count(const std::string& note) const { return static_cast<size_t>(std::count(notes.begin(), notes.end(), note)); }

    GameHarness game;
    std::vector<std::string> notes;
};

TEST(HomeRoom, ANewPlayersFirstVisitIsTheTutorialWithTheBoxShown) {
    HomeRoom home;
    Leve495* room = HomeRoom::room();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isBackdrop());
    EXPECT_TRUE(room->gobBoxUnpack->activeSelf());
    EXPECT_TRUE(room->tutorialControll->gobBackgroundTut->activeSelf());
    EXPECT_EQ(home.Count("StartTutorial"), 1u);
    EXPECT_EQ(home.Count("LevelStart 0"), 1u);
    EXPECT_TRUE(LevelManager::ins->isLevelTutorial);
    // The six objects behind the later counts: five placed leave the room open, the sixth wins it.
    EXPECT_EQ(BoxUnpackManager::GetTotalItem(), 6);
    ASSERT_NE(HomeScreen::Get(), nullptr);
    // The menu's camera waits for the room to be passed.
    EXPECT_FALSE(static_cast<MenuManager*>(HomeScreen::Get())->camera->gameObject()->activeSelf());
    for (const auto& slot : room->slotBases)
        EXPECT_FALSE(slot->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled()) << "no placed picture yet";
}

TEST(HomeRoom, EachPlacementIsASixthOfTheProgressAndTheLastWinsInPlaceInItsOrder) {
    HomeRoom home;
    // Drops the notes of the boot, so the list compared below holds just what the placements
    // cause.
    home.notes.clear();
    std::vector<Level495Item*> objects = HomeRoom::Objects();
    // Stops one short of the end: with six objects, i runs from 0 to 4 and the sixth is kept for
    // the win.
    for (size_t i = 0; i + 1 < objects.size(); ++i) HomeRoom::PlaceOnItsSlot(*objects[i]);
    EXPECT_EQ(HomeRoom::room()->itemTrue, 5);
    EXPECT_TRUE(home.notes.empty());
    HomeRoom::PlaceOnItsSlot(*objects.back());
    // The last note reads as retry 0, duration 0 and three booster entries. No frame is stepped
    // between the drop and the comparison, so the whole sequence has to run inside ItemDrop.
    const std::vector<std::string> expected{"state PrepairEnd", "completed, zoomed in", "LevelComplete 0 0 3", "CompletedTutorial"};
    EXPECT_EQ(home.notes, expected);
    EXPECT_FALSE(HomeRoom::room()->isCameraZoomIn) << "zoomed out after the completion";
    EXPECT_FALSE(AudioManager::ins->audioMusic->isPlaying());
    EXPECT_TRUE(GameData::isPassLevel(1, 0));
    // No popup, no stars: the room turns into the backdrop in place.
    ASSERT_TRUE(home.game.StepUntil([] { return HomeRoom::room()->isBackdrop(); }, 1));
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_FALSE(HomeRoom::room()->gobBoxUnpack->activeSelf());
    // Compared as exact text, so the key order and the spacing count too. Zero means that the
    // animal has not come in yet; the horse's turns to 1 in a later test.
    EXPECT_EQ(engine::Prefs::GetString("495Data"),
              R"({"dicrItemAddMore":{"Horse":0,"Wumba":0,"Cat":0,"Pig":0,"Duck":0,"Snake":0}})");
}

TEST(HomeRoom, AWinAfterTheTutorialHasGoneAndWithoutAnalyticsCallsNothingThatIsGone) {
    HomeRoom home;
    engine::Object::Destroy(HomeRoom::room()->tutorialControll->gameObject());
    // AnalyticsFacade is a base beside Behaviour, not derived from it, so the search goes over the
    // behaviours and casts across to the facade.
    for (engine::Behaviour* facade : engine::GameObject::FindObjectsOfType<engine::Behaviour>())
        if (dynamic_cast<AnalyticsFacade*>(facade)) engine::Object::Destroy(facade);
    // Lets the destruction go through before the win; the assertion below makes sure that no
    // facade is left.
    home.game.world.Step();
    ASSERT_EQ(AnalyticsFacade::Get(), nullptr);
    engine::LogCapture log;
    for (Level495Item* object : HomeRoom::Objects()) HomeRoom::PlaceOnItsSlot(*object);
    ASSERT_TRUE(home.game.StepUntil([] { return HomeRoom::room()->isBackdrop(); }, 1));
    // Three more seconds, so that anything the win has put off also runs while the log is being
    // captured.
    home.game.StepUntil([] { return false; }, 3);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(GameData::isPassLevel(1, 0));
}

TEST(HomeRoom, AnObjectTakenWhereItDoesNotCountRaisesTheProgressAndGivesWayToTheOneThatCounts) {
    HomeRoom home;
    std::vector<Level495Item*> objects = HomeRoom::Objects();
    // The name has to be among the objects, since the search result is dereferenced directly.
    auto named = [&](const char* name) {
        return *std::find_if(objects.begin(), objects.end(), [&](Level495Item* o) { return o->itemName == name; });
    };
    Level495Item* plant = named("Plant");
    Level495Item* vase = named("Vase");
    SlotBase* vaseSlot = HomeRoom::SlotOf(*vase);
    const engine::Vector3 at = vaseSlot->transform()->position();
    // The plant goes over the vase's slot: the slot takes it and the progress rises to 1, although
    // it is not the object that counts there.
    plant->transform()->SetPosition({at.x, at.y, -1});
    HomeRoom::room()->ItemDrop(plant->gameObject());
    ASSERT_EQ(vaseSlot->slotConfig.gobItemFill, plant->gameObject());
    EXPECT_EQ(HomeRoom::room()->itemTrue, 1);
    HomeRoom::PlaceOnItsSlot(*vase);
    EXPECT_EQ(vaseSlot->slotConfig.gobItemFill, vase->gameObject());
    // The vase adds one and the plant, pushed out, takes one away: 1 + 1 - 1 = 1.
    EXPECT_EQ(HomeRoom::room()->itemTrue, 1) << "the plant came loose again";
    EXPECT_FALSE(plant->isItemTrue);
    // Skips the vase, which is already in place, and drops the plant and the four others: 1 + 5 =
    // 6, the win.
    for (Level495Item* object : objects)
        if (!object->isItemTrue) HomeRoom::PlaceOnItsSlot(*object);
    EXPECT_TRUE(GameData::isPassLevel(1, 0));
    EXPECT_EQ(HomeRoom::room()->itemTrue, 6);
}

TEST(HomeRoom, OncePassedTheRoomIsTheBackdropAndTheMenuCameraRisesAfterItsEffect) {
    HomeRoom home;
    for (Level495Item* object : HomeRoom::Objects()) HomeRoom::PlaceOnItsSlot(*object);
    home.Revisit();
    Leve495* room = HomeRoom::room();
    ASSERT_TRUE(room->isBackdrop());
    EXPECT_FALSE(room->gobBoxUnpack->activeSelf());
    EXPECT_EQ(home.Count("StartTutorial"), 0u);
    for (const auto& slot : room->slotBases)
        EXPECT_TRUE(slot->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled()) << "its placed picture";
    auto* menu = static_cast<MenuManager*>(HomeScreen::Get());
    EXPECT_TRUE(menu->camera->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(menu->camera->transform()->position().y, 0) << "not yet risen";
    // 1 s, the 0.5 s effect, 0.5 s without new animals; then 1.5 s of rising.
    home.game.StepUntil([] { return false; }, 2.5);
    EXPECT_NEAR(menu->camera->orthographicSize, room->cameraFunction.cameraZoomConfig.GetZoomEndOnMenu(), 1e-3f);
    EXPECT_GT(menu->camera->transform()->position().y, 1);
}

TEST(HomeRoom, TheBackdropNeverTimesTheHomeScreenOut) {
    HomeRoom home;
    for (Level495Item* object : HomeRoom::Objects()) HomeRoom::PlaceOnItsSlot(*object);
    // Without ads no remove-ads offer covers the home screen of a later session.
    GameData::BuyRemoveAds();
    home.Revisit();
    // Boot may return as soon as the room is a backdrop, so readiness is waited for here before
    // the tap.
    ASSERT_TRUE(home.game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; }, 3));
    engine::InputDriver::Current().Tap({540, 300});
    home.game.world.StepFrames(3);
    ASSERT_EQ(GameHarness::RoomState(), GameState::Playing) << "a touch on the home screen starts the clock";
    // Runs two seconds past the room's own time limit, so a clock that could end the room would
    // have done so.
    home.game.world.StepSeconds(HomeRoom::room()->gameState().levelTime + 2, 0.25);
    EXPECT_EQ(GameHarness::RoomState(), GameState::Playing);
    EXPECT_EQ(GameHarness::TopPopup<PopupTimeOut>(), nullptr);
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
}

TEST(HomeRoom, AnimalsEarnedSinceTheLastVisitComeInOnceAndThenStandInPlace) {
    HomeRoom home;
    for (Level495Item* object : HomeRoom::Objects()) HomeRoom::PlaceOnItsSlot(*object);
    HomeRoom::Pass(422);  // earns the horse
    home.Revisit();
    const ItemAddMoreConfig& horse = HomeRoom::room()->itemAddMoreConfigs.front();
    ASSERT_EQ(horse.itemName, Level495ItemAddMoreName::Horse);
    const engine::GameObject* piece = horse.itemAddmoreControll->itemRewardChapterConfigs.front().item.get();
    EXPECT_FALSE(piece->activeSelf());
    // 1 s, the menu effect's 0.5 s, 0.5 s more, then the horse's effect and 0.5 s to show.
    home.game.StepUntil([] { return false; }, 2.4);
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_NE(engine::Prefs::GetString("495Data").find(R"("Horse":1)"), std::string::npos);
    // The win recorded above earns the horse alone, so the next animal has to stay hidden.
    const ItemAddMoreConfig& wumba = HomeRoom::room()->itemAddMoreConfigs[1];
    EXPECT_FALSE(wumba.itemAddmoreControll->itemRewardChapterConfigs.front().item->activeSelf());

    home.Revisit();
    // Looked up afresh, because the references taken above point into the room of the run before
    // the restart.
    const ItemAddMoreConfig& again = HomeRoom::room()->itemAddMoreConfigs.front();
    EXPECT_TRUE(again.itemAddmoreControll->itemRewardChapterConfigs.front().item->activeSelf()) << "in place at once";
}

TEST(HomeRoom, LeavingTheHomeScreenDuringTheRevealLeavesNothingBehind) {
    HomeRoom home;
    for (Level495Item* object : HomeRoom::Objects()) HomeRoom::PlaceOnItsSlot(*object);
    HomeRoom::Pass(422);
    HomeRoom::Pass(532);
    home.Revisit();
    // Capturing starts after the boot, so the errors counted come from the reveal and from leaving
    // it.
    engine::LogCapture log;
    home.game.StepUntil([] { return false; }, 1.9);  // the horse is coming in
    engine::SceneManager::LoadScene(content::kTestRoomScene);
    // Time for any delayed step of the interrupted reveal to fire after its scene has gone.
    home.game.StepUntil([] { return false; }, 3);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
    EXPECT_NE(engine::Prefs::GetString("495Data").find(R"("Horse":1)"), std::string::npos) << "stored before it showed";
}

}  // namespace
}  // namespace game
