/*
 * Gates the room in stages by blocking and freeing its pieces. SetUp blocks glass and trash, the
 * end of the intro frees the glass, the last broken pane frees the trash and brings the bin, and
 * the last throw sends the bin off and brings the box. The glass and trash handlers run for each
 * piece and go on to the next stage only when AllDone holds for their list. The end scene is a
 * separate coroutine paced by waits that match its tweens.
 */
#include "levels/controllers/Level508.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {
namespace {

template <typename T>
bool AllDone(const std::vector<engine::Ref<T>>& pieces) {
    // Empty references count as done, so a missing piece does not hold a stage back.
    return std::all_of(pieces.begin(), pieces.end(), [](const engine::Ref<T>& piece) { return !piece || piece->IsDone(); });
}

}  // namespace

void Level508::SetUp() {
    ZarimLevelBase::SetUp();
    SetUpGlass();
    SetUpTrash();
}

void Level508::SetUpGlass() {
    for (const auto& glass : glasses) {
        if (!glass) continue;
        glass->BlockCtrl(true);
        glass->OnBreakGlass.Add(engine::Action<>::Bind(this, &Level508::OnBreakGlass));
    }
    for (const auto& trash : trashes)
        if (trash) trash->BlockControl(true);
}

void Level508::SetUpTrash() {
    for (const auto& trash : trashes) {
        if (!trash) continue;
        trash->BlockControl(true);
        trash->OnThrowTrash.Add(engine::Action<>::Bind(this, &Level508::OnThrowTrash));
    }
}

void Level508::OnDoneIntro() {
    for (const auto& glass : glasses)
        if (glass) glass->BlockCtrl(false);
    isCameraZoomIn = true;
    ReadyState();
}

void Level508::OnBreakGlass() {
    // With two of three panes broken this returns, leaving the trash blocked and the bin unshown.
    if (!AllDone(glasses)) return;
    for (const auto& trash : trashes)
        if (trash) trash->BlockControl(false);
    PlayOneShot(appearSfx.get());
    if (!bin) return;
    if (appearEffect) {
        // Moved before it is activated, so the effect shows up at the bin and not at its old
        // place.
        appearEffect->transform()->SetPosition(bin->position());
        appearEffect->SetActive(true);
    }
    bin->gameObject()->SetActive(true);
    DOBinAnim();
}

void Level508::OnThrowTrash() {
    // The rest values are fixed because the throw may catch the bob anywhere in its swing, when
    // the bin's present height and scale are not those of rest.
    StopBobAtFirstThrow(0, 1);
    if (AllDone(trashes)) StartCoroutine(IEDelay());
}

engine::Routine Level508::IEDelay() {
    co_await engine::Seconds(0.5f);
    if (bin) {
        // The callback runs 2.5 s later, so it holds its own reference to the object and tests it
        // again.
        engine::Ref<engine::GameObject> binObject = bin->gameObject();
        engine::tween::MoveX(bin.get(), -20, 2.5f).OnComplete([binObject] {
            if (binObject) binObject->SetActive(false);
        });
    }
    // The box comes 1 s after the last throw, while the bin, which set off at 0.5 s, is hidden at
    // 3 s.
    co_await engine::Seconds(0.5f);
    PlayOneShot(appearSfx.get());
    if (!Boxes().empty() && Boxes()[0]) Boxes()[0]->OnAppear();
}

void Level508::OnEndCamMove() { StartCoroutine(IEDelayAnimEndGame()); }

// Rain, fade and rise take 4 + 1.5 + 2.5 = 8 s, which leaves 4 of the outro's 12 s for the fish.
engine::Routine Level508::IEDelayAnimEndGame() {
    if (rainyEffect) rainyEffect->SetActive(true);
    if (maskWater) maskWater->SetActive(true);
    PlayOneShot(rainySfx.get());
    co_await engine::Seconds(4);
    if (waterSprite) engine::tween::Fade(waterSprite.get(), 1, 1.5f);
    co_await engine::Seconds(1.5f);
    if (waterSprite) engine::tween::MoveY(waterSprite->transform(), posY, 2.5f);
    co_await engine::Seconds(2.5f);
    for (const auto& seaweed : seaweeds)
        if (seaweed) seaweed->OnPlayAnim();
    for (const auto& bubble : bubbles)
        if (bubble) bubble->SetActive(true);
    for (const auto& item : bedItems)
        if (item) item->SetActive(false);
    if (!skeAnimFish) co_return;
    skeAnimFish->gameObject()->SetActive(true);
    SetTrack0(skeAnimFish.get(), "05-endgame-start", false);
    // Runs as its own coroutine, so the sound at 0.85 s does not delay the switch to the loop
    // below.
    StartCoroutine(IEDelayPlaySfx());
    // Read after the start clip is set, so the wait is that clip's length.
    co_await engine::Seconds(Track0Duration(skeAnimFish.get()));
    SetTrack0(skeAnimFish.get(), "06-endgame-loop", true);
}

engine::Routine Level508::IEDelayPlaySfx() {
    co_await engine::Seconds(0.85f);
    PlayOneShot(girlCorrect.get());
}

}  // namespace game
