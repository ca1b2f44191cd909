#pragma once
// The level controller of the Bexo rooms: prepares the objects, plays the intro zoom, counts
// stars (every third placed object, from its holder) and progress, completes the room group by
// group, answers Hint and Compass, and plays the outro before the win. Its two rooms derive from
// it. Creating one makes the tweening library's default ease linear (see Awake).

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/level/LevelRoomBase.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "frameworks/bexo/BexoRoomCompass.h"
#include "frameworks/bexo/BexoRoomItemBase.h"
#include "frameworks/bexo/BexoRoomMoveCam.h"
#include "frameworks/bexo/BexoRoomParticle.h"
#include "frameworks/bexo/BexoRoomSpawnBoxBase.h"
#include "frameworks/bexo/StepSort.h"

namespace game {

class BexoLevelRoomBase : public LevelRoomBase {
public:
    /// The running room's controller; null once it is destroyed.
    static inline engine::Ref<BexoLevelRoomBase> Ins;

    /// Objects marked by one Compass use.
    static constexpr int32_t MAX_ITEM_ON_BOOSTER_COMPASS = 3;
    /// A star for every third placed object.
    static constexpr int32_t NUM_ITEMS_TO_COLLECT_STAR = 3;

    engine::Ref<BexoRoomMoveCam> cam;
    /// Every object of the room.
    std::vector<engine::Ref<BexoRoomItemBase>> items;
    std::vector<engine::Ref<BexoRoomSpawnBoxBase>> boxes;
    /// The placement effect.
    engine::Ref<BexoRoomParticle> correctVfx;
    engine::Ref<BexoRoomCompass> compass;
    /// The highest sorting order of the room's holders; lifted objects go above it.
    int32_t layerHolderMax = 0;
    /// The player may pan the camera.
    bool allowMoveCam = true;
    /// The engine's multi-touch switch from the room's start on.
    bool allowMultiTouch = false;
    /// Orthographic half-heights for play, zoomed out and the end scene (world units), for a 9:16
    /// screen; OnInit widens them for narrower screens.
    float orthoZoomIn = 7.1f;
    float orthoZoomOut = 9.6f;
    float orthoZoomEndGame = 12.5f;
    /// Seconds of the outro's camera move, and of the pause after it.
    float camMoveDuration = 1;
    float delayEndGame = 0;
    /// Where the outro moves the camera.
    engine::Vector2 endPosCamOutro;
    /// The shader name handed to every object for its outline.
    std::string outLineShader = engine::Material::kOutlineShader;
    /// The groups in completion order; at least one.
    std::vector<StepSort> stepsSort;
    /// Group index to the group's done-event (filled by OnInit).
    std::map<int32_t, engine::AuthoredEvent<>*> dictOnStepDone;
    int32_t currentStep = 0;
    /// Per size, the objects that can be hinted; the Hint and Compass buttons read the total.
    std::map<ItemSize, int32_t> dictItemsFailed;
    BoosterUsingType boosterUsing = BoosterUsingType::None;
    /// The Compass countdown runs.
    bool isStartedBooster = false;
    /// Marked in the current Compass use: at most three, distinct.
    std::vector<engine::Ref<BexoRoomItemBase>> itemsOnBoosterCompass;
    /// The first-Compass dim while it shows.
    engine::Ref<engine::GameObject> backgroundTutCompass;
    /// The last group is complete.
    bool isAllItemDone = false;

    /// Plain values that nothing acts on.
    [[nodiscard]] bool IsMouseDown() const { return isMouseDown_; }
    void SetIsMouseDown(bool value) { isMouseDown_ = value; }
    [[nodiscard]] int32_t CurrentOrder() const { return currentOrder_; }
    void SetCurrentOrder(int32_t value) { currentOrder_ = value; }
    /// The object being dragged, or null; set and cleared by the objects.
    [[nodiscard]] BexoRoomItemBase* ItemDragging() const { return itemDragging_.get(); }
    void SetItemDragging(BexoRoomItemBase* item) { itemDragging_ = item; }
    /// The game state allows no interaction.
    [[nodiscard]] bool IsBlocked() const { return !gameState().isAllowInteract; }
    /// The clock has run out: nothing placed now counts.
    [[nodiscard]] bool IsTimedOut() const { return gameState().state == GameState::TimeOut; }

    // Overrides of the level base.
    /// Registers as Ins, makes the default ease linear and listens to state changes.
    void Awake() override;
    void Start() override;
    /// Stops listening and empties the framework's caches.
    void OnDestroy() override;
    void ShowGameWin() override;
    /// Spends a Hint only when an object can take it; never the one under the finger.
    void UsingBoosterMoveTarget() override;
    void UsingBoosterCompass() override;
    void StartBoosterCompass() override;
    void EndBoosterCompass() override;
    std::map<ItemSize, int32_t> ReturnItemsFailed() override;
    std::vector<int32_t> GetAllItemsStuck() override;
    void ZoomIn() override;
    void ZoomOut() override;

    // New virtual operations.
    virtual void OnInit();
    /// Adds `value` to the hintable count of the object's size.
    virtual void OnItemFailed(BexoRoomItemBase* item, int32_t value);
    virtual void OnPickItem(BexoRoomItemBase* item);
    virtual void OnDropItem(BexoRoomItemBase* item);
    virtual void OnCollectStar(BexoRoomItemBase* item);
    /// The sort report: an object was accepted by a holder.
    virtual void OnSortItem(BexoRoomItemBase* item);
    virtual void OnItemEndSnap(BexoRoomItemBase* item);
    virtual void UpdateProgress();
    /// Raises the current group's done-event and moves on (or ends the room after the last).
    virtual void NextStep();
    /// Starts the outro.
    virtual void DoAnimEndGame();
    virtual engine::Routine IEDOAnimOutro();
    virtual engine::Routine IEDOAnimIntro();
    virtual void OnDoneIntro();

    /// Plays the placement effect at a world point.
    void PlayEffect(engine::Vector3 pos);
    /// The handler of "Evt_GamePlayChangeState".
    void OnGamePlayChangeState(const std::vector<std::any>& args);

protected:
    [[nodiscard]] int32_t CorrectCount() const;
    [[nodiscard]] bool IsOnCompass(const BexoRoomItemBase* item) const;
    [[nodiscard]] bool IsStepComplete(size_t step) const;
    void BlockItems();

private:
    void ShowCompassIntroduction();

    bool isMouseDown_ = false;
    int32_t currentOrder_ = 0;
    engine::Ref<BexoRoomItemBase> itemDragging_;

    static inline engine::StaticReset insReset{Ins};
};

}  // namespace game
