#pragma once
// One add-on animal of the home room, made of pieces that appear one after another; and the
// variant that shows one of two versions of the animal depending on whether level 422 is passed.

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"
#include "frameworks/home/ItemRewardChapterConfig.h"

namespace game {

class ItemAddmoreControll : public engine::Behaviour {
public:
    std::vector<ItemRewardChapterConfig> itemRewardChapterConfigs;

    // Virtual operations, in slot order.
    /// Brings the pieces in, 200 ms apart; returns at once and ends with this component.
    virtual void Appear();
    /// Shows every piece in place at once.
    virtual void Actived();

    /// Hides every piece at its start.
    void Init();
    void OnDestroy() override;

    /// Milliseconds between two pieces' appearances.
    static constexpr int kPieceGapMs = 200;

private:
    engine::Task<> AppearPieces();
};

class ItemAddmoreControllExtend : public ItemAddmoreControll {
public:
    /// The level whose pass turns the animal into its first version.
    static constexpr int32_t kLevelForFirstPiece = 422;

    /// The first piece once level 422 is passed, else the second; asked anew each time.
    void Appear() override;
    void Actived() override;

private:
    /// Null when the control has no piece for that choice.
    [[nodiscard]] ItemRewardChapterConfig* Chosen();
};

}  // namespace game
