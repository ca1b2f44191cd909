/*
 * Checks how an add-on animal, built from several pieces, is hidden, shown at once, or brought in
 * piece by piece. MakeAnimal authors the pieces with their start and end places. Init must come
 * first, since it puts them at their start, hidden; then Actived jumps to the end state, while
 * Appear runs the timed entrance as the world is stepped. The extended animal goes through the
 * same calls but shows one of its two pieces, chosen by whether a certain level is passed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/GeneralData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "frameworks/home/ItemAddmoreControll.h"
#include "tests/core/level/LevelScene.h"

namespace game {
namespace {

using testing::LevelScene;

// An animal of `pieces` pieces, each falling from 1.5 above its place and growing from 0.5.
ItemAddmoreControll* MakeAnimal(int pieces, bool twoVersions) {
    engine::BuildScope build;  // authored values in place before the effects wake
    engine::GameObject* animal = engine::GameObject::Create("Animal");
    // Both kinds are held by the base type, so the tests drive them through the same Init, Actived
    // and Appear calls.
    ItemAddmoreControll* control = twoVersions ? animal->AddComponent<ItemAddmoreControllExtend>()
                                               : animal->AddComponent<ItemAddmoreControll>();
    for (int i = 0; i < pieces; ++i) {
        ItemRewardChapterConfig piece;
        piece.item = engine::GameObject::Create("Piece", animal->transform());
        auto* effect = engine::GameObject::Create("Effect", animal->transform())->AddComponent<engine::ParticleSystem>();
        effect->main().loop = false;
        // With this off, a playing effect can only mean that Appear has started it, which is what
        // the timing checks read.
        effect->main().playOnAwake = false;
        effect->main().duration = 0.1f;
        effect->main().startLifetime = 0.1f;
        piece.vfxAppear = effect;
        // Pieces stand one unit apart in x, so each has its own end place and a mix-up between
        // them would show.
        piece.v3Drop = {static_cast<float>(i), 0, 0};
        piece.v3Start = {static_cast<float>(i), 1.5f, 0};
        piece.v3ScaleStart = {0.5f, 0.5f, 0.5f};
        control->itemRewardChapterConfigs.push_back(piece);
    }
    return control;
}

bool Shown(const ItemRewardChapterConfig& piece) { return piece.item->activeSelf(); }

TEST(AddOnAnimal, InitHidesEveryPieceAtItsStartAndActivedShowsItInPlace) {
    LevelScene level;
    ItemAddmoreControll* animal = MakeAnimal(2, false);
    animal->Init();
    for (const ItemRewardChapterConfig& piece : animal->itemRewardChapterConfigs) {
        EXPECT_FALSE(Shown(piece));
        EXPECT_EQ(piece.item->transform()->localPosition(), piece.v3Start);
        EXPECT_EQ(piece.item->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    }
    // No time is stepped between this call and the checks, so place, scale and visibility must all
    // be final when it returns.
    animal->Actived();
    for (const ItemRewardChapterConfig& piece : animal->itemRewardChapterConfigs) {
        EXPECT_TRUE(Shown(piece));
        EXPECT_EQ(piece.item->transform()->localPosition(), piece.v3Drop);
        EXPECT_EQ(piece.item->transform()->localScale(), engine::Vector3(1, 1, 1));
    }
}

TEST(AddOnAnimal, PiecesAppearTwoHundredMillisecondsApartShowHalfASecondLaterAndLandHalfASecondAfter) {
    LevelScene level;
    ItemAddmoreControll* animal = MakeAnimal(3, false);
    animal->Init();
    auto& pieces = animal->itemRewardChapterConfigs;
    animal->Appear();
    // Piece i starts its effect at 0.2 * i seconds, shows 0.5 s later and lands 0.5 s after that.
    // For three pieces the effects start at 0, 0.2 and 0.4, the pieces show at 0.5, 0.7 and 0.9,
    // and they land at 1.0, 1.2 and 1.4. The checks fall just past these marks, at 0.21, 0.41,
    // 0.51, 1.01 and 1.51.
    EXPECT_TRUE(pieces[0].vfxAppear->isPlaying());
    EXPECT_FALSE(pieces[1].vfxAppear->isPlaying());
    level.world.StepSeconds(0.21);
    EXPECT_TRUE(pieces[1].vfxAppear->isPlaying());
    EXPECT_FALSE(pieces[2].vfxAppear->isPlaying());
    level.world.StepSeconds(0.2);
    EXPECT_TRUE(pieces[2].vfxAppear->isPlaying());
    EXPECT_FALSE(Shown(pieces[0])) << "shown 0.5 s after its effect";
    level.world.StepSeconds(0.1);
    EXPECT_TRUE(Shown(pieces[0]));
    EXPECT_FALSE(Shown(pieces[1]));
    level.world.StepSeconds(0.5);
    EXPECT_EQ(pieces[0].item->transform()->localPosition(), pieces[0].v3Drop) << "landed 0.5 s after showing";
    level.world.StepSeconds(0.5);
    for (const auto& piece : pieces) {
        EXPECT_TRUE(Shown(piece));
        EXPECT_EQ(piece.item->transform()->localPosition(), piece.v3Drop);
        EXPECT_EQ(piece.item->transform()->localScale(), engine::Vector3(1, 1, 1));
    }
}

TEST(AddOnAnimal, AnAnimalGoneMidAppearanceLeavesNothingRunning) {
    LevelScene level;
    engine::LogCapture log;
    ItemAddmoreControll* animal = MakeAnimal(3, false);
    animal->Init();
    animal->Appear();
    // By now the first two effects have started, the third is due at 0.4 and no piece is shown
    // yet, so the animal goes with steps of each kind still waiting.
    level.world.StepSeconds(0.3);
    engine::Object::Destroy(animal->gameObject());
    // Runs past the moment when the last piece would have landed, 1.4 s after Appear, so a
    // leftover step would have had its turn.
    level.world.StepSeconds(2);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
}

TEST(AddOnAnimal, TheTwoVersionAnimalShowsItsFirstVersionOnceLevel422IsPassed) {
    LevelScene level;
    ItemAddmoreControll* animal = MakeAnimal(2, true);
    auto& pieces = animal->itemRewardChapterConfigs;
    animal->Init();
    animal->Appear();
    // Long enough for either piece to have shown, as even a second one in line is due at 0.7 s; a
    // hidden first piece is therefore left out, not late.
    level.world.StepSeconds(1.1);
    EXPECT_FALSE(Shown(pieces[0]));
    EXPECT_TRUE(Shown(pieces[1]));

    GameData::ins->GetData()->levelData->dictLevelsData[ItemAddmoreControllExtend::kLevelForFirstPiece].PassLevel();
    // The second piece is still on show from the first half, so the new choice has to hide it as
    // well as bring up the first.
    animal->Init();
    animal->Actived();
    EXPECT_TRUE(Shown(pieces[0]));
    EXPECT_FALSE(Shown(pieces[1]));
}

}  // namespace
}  // namespace game
