/*
 * Takes the clinic through its phases by events and delays. SetUp attaches the handlers and starts
 * the bob, the end of the intro frees the trash, the last throw brings the broom, and the broom's
 * finish starts the camera turn and then the boxes. The animal items are watched separately: each
 * snap checks whether the whole list is placed, whatever the order. Missing pieces count as done
 * in both list checks.
 */
#include "levels/controllers/Level533.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/ScriptedCameraMove.h"
#include "levels/common/Sounds.h"

namespace game {
namespace {

// The bin settles here once the first trash is in.
constexpr float kBinRestY = 0;
constexpr float kBinRestScaleY = 1;

// Places the effect before activating and playing it, so it starts at the given point; a null
// effect is skipped.
void Show(engine::ParticleSystem* effect, engine::Vector3 at) {
    if (!effect) return;
    effect->transform()->SetPosition(at);
    effect->gameObject()->SetActive(true);
    effect->Play();
}

}  // namespace

void Level533::SetUp() {
    ZarimLevelBase::SetUp();
    SetUpCleaning();
    SetUpPigAndDog();
    // The bob starts at set-up, while the trash is still blocked, so the bin already moves during
    // the intro.
    DOBinAnim();
}

void Level533::SetUpCleaning() {
    for (const auto& trash : trashes) {
        if (!trash) continue;
        trash->BlockControl(true);
        trash->OnThrowTrash.Add(engine::Action<>::Bind(this, &Level533::OnThrowTrash));
    }
    if (broom) broom->OnDoneClean.Add(engine::Action<>::Bind(this, &Level533::OnDoneCleanBroom));
}

void Level533::SetUpPigAndDog() {
    for (const auto& item : pigAndDog)
        if (item) item->OnEndSnap.Add(engine::Action<HRoomItemBase*>::Bind(this, &Level533::OnFinishPigAndDog));
}

void Level533::OnDoneIntro() {
    isCameraZoomIn = true;
    ReadyState();
    for (const auto& trash : trashes)
        if (trash) trash->BlockControl(false);
}

void Level533::OnThrowTrash() {
    // Called at each throw, but the base class's flag lets only the first one settle the bin.
    StopBobAtFirstThrow(kBinRestY, kBinRestScaleY);
    const bool allIn = std::all_of(trashes.begin(), trashes.end(), [](const auto& t) { return !t || t->IsDone(); });
    if (allIn) StartCoroutine(IEDelayStartPhase2());
}

engine::Routine Level533::IEDelayStartPhase2() {
    co_await engine::Seconds(0.8f);
    PlayOneShot(appearSfx.get());
    if (broom) Show(appearEffect.get(), broom->transform()->position());
    // The effect leads by 0.1 s, so the broom appears out of it, 0.9 s after the last throw.
    co_await engine::Seconds(0.1f);
    if (broom) broom->OnAppear();
}

void Level533::OnDoneCleanBroom() { StartCoroutine(IEDelayStartPhase3()); }

engine::Routine Level533::IEDelayStartPhase3() {
    co_await engine::Seconds(0.5f);
    // The turn happens even where the room forbids panning, and grants no pan it did not allow.
    if (HCameraControl* cam = Cam()) ScriptedCameraMove(cam, startPosSortRoom, 1, cam->allowMoveCamera);
    // Lets the 1 s turn finish before the stars. Counted from the end of the sweeping, the stars
    // play at 1.5 s and the boxes come at 0.5 + 1 + 1 + 0.1 = 2.6 s.
    co_await engine::Seconds(1);
    PlayOneShot(blinkSfx.get());
    if (starEffect) starEffect->Play();
    co_await engine::Seconds(1);
    PlayOneShot(appearSfx.get());
    co_await engine::Seconds(0.1f);
    for (const auto& box : levelConfig.boxes)
        if (box) box->OnAppear();
}

void Level533::OnFinishPigAndDog(HRoomItemBase* /*item*/) {
    const bool allPlaced =
        std::all_of(pigAndDog.begin(), pigAndDog.end(), [](const auto& item) { return !item || item->IsCorrect(); });
    // With one animal placed and the other not, nothing changes yet; the second one's snap runs
    // the check again.
    if (!allPlaced) return;
    if (crySfx) AudioManager::PlaySFXLoop(crySfx.get(), -1, 1);
    SetTrack0(skeAnimDog.get(), "idle2_chair", true);
    SetTrack0(skeAnimPig.get(), "cry", true);
}

}  // namespace game
