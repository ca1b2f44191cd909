/*
 * Forwards hiding, showing and clean-up to the pieces of one add-on animal, and staggers their
 * entrances with a task bound to the component. The extended variant overrides both ways of
 * showing so that they touch one chosen piece, while hiding and clean-up still run over the whole
 * list.
 */
#include "frameworks/home/ItemAddmoreControll.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "engine/routine/Waits.h"

namespace game {

void ItemAddmoreControll::Init() {
    for (ItemRewardChapterConfig& piece : itemRewardChapterConfigs) piece.Init();
}

void ItemAddmoreControll::Appear() { AppearPieces().Forget(); }

engine::Task<> ItemAddmoreControll::AppearPieces() {
    // Bound: a home screen left mid-appearance ends the loop instead of touching gone pieces.
    co_await engine::BindTo(this);
    for (size_t i = 0; i < itemRewardChapterConfigs.size(); ++i) {
        itemRewardChapterConfigs[i].Appear();
        co_await engine::Delay(kPieceGapMs);
    }
}

void ItemAddmoreControll::Actived() {
    for (ItemRewardChapterConfig& piece : itemRewardChapterConfigs) piece.Active();
}

void ItemAddmoreControll::OnDestroy() {
    for (ItemRewardChapterConfig& piece : itemRewardChapterConfigs) piece.Clean();
}

ItemRewardChapterConfig* ItemAddmoreControllExtend::Chosen() {
    // With a single piece there is only one version to show.
    const size_t index = GameData::isPassLevelID(kLevelForFirstPiece) ? 0 : 1;
    // Has to come before the clamp, because size() - 1 on an empty vector would wrap to a huge
    // index. With one piece and the level not passed, the clamp gives min(1, 0) = 0.
    if (itemRewardChapterConfigs.empty()) return nullptr;
    return &itemRewardChapterConfigs[std::min(index, itemRewardChapterConfigs.size() - 1)];
}

void ItemAddmoreControllExtend::Appear() {
    if (ItemRewardChapterConfig* piece = Chosen()) piece->Appear();
}

void ItemAddmoreControllExtend::Actived() {
    if (ItemRewardChapterConfig* piece = Chosen()) piece->Active();
}

}  // namespace game
