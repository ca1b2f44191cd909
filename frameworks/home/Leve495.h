#pragma once
// The home room, level 0 of chapter 1, loaded into the menu scene on every visit. Until it has
// been passed it is the first tutorial: the objects come out of the unpacking box one per tap
// and go onto their slots, and when every slot holds an object that counts there the room wins
// in place (no popup, no stars). Once passed it is the home screen's backdrop: every slot shows
// its placed picture, the add-on animals earned by passed levels come in, the menu's camera takes
// over and the stars won since the last visit fly to the chest.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/facades/StarFlight.h"
#include "engine/object/InterfaceRef.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/home/ItemAddMoreConfig.h"
#include "frameworks/home/Level495Data.h"
#include "frameworks/home/TutorialControll.h"

namespace game {

class Leve495 : public CorvadLevelBase {
public:
    engine::Ref<TutorialControll> tutorialControll;
    /// The add-on animals, in reveal order.
    std::vector<ItemAddMoreConfig> itemAddMoreConfigs;
    /// The home screen's star-flight component in the room.
    engine::InterfaceRef<StarFlight> levelMenuExtension;
    /// The stored add-on record, once the reveal has loaded it.
    std::optional<Level495Data> level495Data;
    /// Objects of the room: the divisor of the progress.
    float totalItem = 6;
    /// Objects placed so far.
    int32_t itemTrue = 0;
    /// The reveal's one-second wait has been made.
    bool isFirstOpenMenu = false;

    /// The framework's creation, then the camera's set-up (its intro starts now).
    void Awake() override;
    /// The framework's first frame, then the room check.
    void Start() override;
    /// The framework's, then every routine of the room ends.
    void OnDestroy() override;
    /// Only the star effect's load and a fresh booster tally: the room stays Loading until its
    /// intro ends.
    void LoadingState() override;
    /// Counts the placement and wins once every slot holds an object that counts there.
    void CheckWin() override;
    void ItemLeftSlot(ItemBase& item) override;
    /// The home screen never times out: behind the menu the clock may run but asks nothing.
    void ShowGameTimeOut() override;

    /// Whether the room stands behind the home screen (passed) rather than running the tutorial.
    [[nodiscard]] bool isBackdrop() const { return isBackdrop_; }

private:
    /// Waits for the data and the display, hides the level interface, then starts the tutorial
    /// or turns the room into the backdrop.
    engine::Routine CheckRoom();
    engine::Routine RevealAddOns();
    void Win();
    void UpdateProgress();
    [[nodiscard]] static int32_t RetryTime();

    bool isBackdrop_ = false;
};

}  // namespace game
