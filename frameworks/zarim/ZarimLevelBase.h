#pragma once
// The level controller of every Zarim room: wires the items and boxes, runs the intro (zoom in,
// boxes appear, ready), counts placed items for stars and progress, ends the room with the
// outro and the win, and does the framework's side of Hint and Compass, with the one-time dim
// that introduces the Compass. Each scripted room derives from it and overrides its slots.

#include <cstdint>
#include <map>
#include <vector>

#include "core/level/LevelRoomBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "frameworks/zarim/HLevelConfig.h"
#include "frameworks/zarim/ZarimStatic.h"

namespace game {

class ZarimLevelBase : public LevelRoomBase {
public:
    HLevelConfig levelConfig;
    /// A Compass is running (its countdown has started).
    bool isStartBoosterCompass = false;
    /// A Compass was bought and waits for, or serves, picks.
    bool isUsingBoosterCompass = false;
    /// The dim of the Compass introduction while it shows.
    engine::Ref<engine::GameObject> backgroundTutCompass;
    /// The items the running Compass marks: at most three, distinct.
    std::vector<engine::Ref<HRoomItemBase>> itemsOnBoosterCompass;
    /// Items pushed out of a box and not yet placed, in push order.
    std::vector<engine::Ref<HRoomItemBase>> listItemsFailed;
    /// What ReturnItemsFailed answers; made once and reused.
    std::map<ItemSize, int32_t> itemsFailed;
    /// The completion has been handled.
    bool isAllItemDone = false;

    [[nodiscard]] const std::vector<engine::Ref<HRoomItemBase>>& Items() const { return levelConfig.items; }
    [[nodiscard]] const std::vector<engine::Ref<HOpenBoxBase>>& Boxes() const { return levelConfig.boxes; }
    [[nodiscard]] HCameraControl* Cam() const { return levelConfig.Cam(); }
    [[nodiscard]] HPlayParticleEffect* EffectPlay() const { return levelConfig.EffectPlay(); }
    [[nodiscard]] HCompassController* Compass() const { return levelConfig.Compass(); }

    // Overrides of the level base.
    void Start() override;
    void OnDestroy() override;
    void ShowGameWin() override;
    /// Takes one eligible item at random and flies it to its place; spends the Hint only then.
    void UsingBoosterMoveTarget() override;
    void UsingBoosterCompass() override;
    void StartBoosterCompass() override;
    void EndBoosterCompass() override;
    std::map<ItemSize, int32_t> ReturnItemsFailed() override;
    std::vector<int32_t> GetAllItemsStuck() override;
    void ZoomIn() override;
    void ZoomOut() override;

    // New slots.
    virtual void SetUp();
    virtual void SetUpOpenBox();
    virtual void OnPushItem(HRoomItemBase* item);
    virtual void OnPickItem(HRoomItemBase* item);
    virtual void OnDropItem(HRoomItemBase* item);
    virtual void OnItemEndSnap(HRoomItemBase* item);
    virtual void DOAnimIntro();
    virtual void OnDoneIntro();
    virtual void OnCollectStar(HRoomItemBase* item);
    virtual void HUpdateProgress();
    virtual void DoAnimEndGame();
    /// Empty here; levels start their end scenes from it.
    virtual void OnEndCamMove() {}
    virtual void OnEndCamZoom();

    /// The handler of every item's OnFinish.
    void OnFinishSortItem(HRoomItemBase* item);
    void OnEndGame();

protected:
    /// Items of the configuration that are placed.
    [[nodiscard]] int32_t CorrectCount() const;

private:
    void ShowCompassIntroduction();
    [[nodiscard]] bool IsOnCompass(const HRoomItemBase* item) const;
};

}  // namespace game
