/*
 * Checks how NotchFix turns the safe area, the banner height and the SDK's density into a notch
 * share, a bottom space and panel anchors. The fixture supplies a canvas, a fake ad facade and a
 * fake mediation service, whose values a test sets before the panel's first frame. Each test calls
 * ShowAds before MakePanel, then steps once for the sizes and about half a second more where it
 * reads the anchors.
 */
#include "core/startup/NotchFix.h"

#include <gtest/gtest.h>

#include "core/data/GameData.h"
#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeAdMediation.h"
#include "tests/core/facades/FakeAdFacade.h"

namespace game {
namespace {

using engine::testing::World;

class NotchFixTest : public ::testing::Test {
protected:
    NotchFixTest() {
        engine::GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        adFacade = engine::GameObject::Create("Ads")->AddComponent<testing::FakeAdFacade>();
    }

    // Ads count as shown only in a Final build whose player has not bought their removal.
    void ShowAds(bool shown) {
        auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        data->cheatMode = shown ? CheatMode::Final : CheatMode::CheatTester;
        // GameData gets a frame of its own before its answer is read. CheatTester makes
        // isRemoveAds true, so the expected value is the inverse of the argument.
        world.Step();
        ASSERT_EQ(GameData::isRemoveAds(), !shown);
    }
    NotchFix* MakePanel() {
        auto* canvas = engine::GameObject::Find("Canvas");
        auto* panel = engine::GameObject::Create<engine::RectTransform>("Panel", canvas->transform());
        return panel->AddComponent<NotchFix>();
    }
    engine::RectTransform* Rect(NotchFix* fix) { return dynamic_cast<engine::RectTransform*>(fix->transform()); }

    // Members are initialised in this order, so the world exists before the fake mediation is
    // installed, and both exist before the constructor body runs.
    World world;
    testing::FakeAdFacade* adFacade = nullptr;
    platform::testing::FakeAdMediation& ads = platform::Services::Install<platform::testing::FakeAdMediation>();
};

TEST_F(NotchFixTest, WithoutNotchOrAdsTheBottomSpaceFloorsAt20AndTheAnchorsFollow) {
    ShowAds(false);
    NotchFix* fix = MakePanel();
    world.Step();
    EXPECT_FLOAT_EQ(fix->m_fNotchSize, 0);
    EXPECT_FLOAT_EQ(fix->m_fBannerHeight, 0);
    // With no inset and no banner the sum would be 0; the floor lifts it to 20 pixels, which the
    // anchor below expresses as 20 / 1920 of the height.
    EXPECT_FLOAT_EQ(fix->m_fSpcaceBottom, 20);
    EXPECT_EQ(fix->m_intMaxFrameRefresh, 20);
    world.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Rect(fix)->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(Rect(fix)->anchorMin().y, 20.f / 1920.f);
    EXPECT_EQ(Rect(fix)->anchorMax(), engine::Vector2(1, 1));
}

// Pairs the density that the SDK reports with the one expected to multiply the banner height.
struct DensityCase {
    float density;
    float used;
};

class NotchFixDensity : public NotchFixTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(NotchFixDensity, TheSdkDensityIsRaisedBelow2Point9) {
    ShowAds(true);
    adFacade->banner = 50;
    ads.density = GetParam().density;
    NotchFix* fix = MakePanel();
    world.Step();
    EXPECT_FLOAT_EQ(fix->m_fBannerHeight, 50);
    EXPECT_NEAR(fix->m_fSpcaceBottom, GetParam().used * 50, 1e-3);
}

// Densities 2.0 and 2.49 gain 0.4, 2.5 and 2.7 gain 0.2, and 2.9 and 3.0 stay as they are. The
// step at 2.5 means that 2.49 ends higher (2.89) than 2.5 does (2.7). A banner of 50 at density
// 2.0 thus takes 2.4 * 50 = 120.
INSTANTIATE_TEST_SUITE_P(Densities, NotchFixDensity,
                         ::testing::Values(DensityCase{2.0f, 2.4f}, DensityCase{2.49f, 2.89f},
                                           DensityCase{2.5f, 2.7f}, DensityCase{2.7f, 2.9f},
                                           DensityCase{2.9f, 2.9f}, DensityCase{3.0f, 3.0f}));

struct BannerCase {
    float reported;
    bool tablet;
    float counted;
};

class NotchFixBanner : public NotchFixTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(NotchFixBanner, ABannerBelow20CountsAsTheStandardHeight) {
    ShowAds(true);
    adFacade->banner = GetParam().reported;
    ads.tablet = GetParam().tablet;
    ads.density = 3;
    // The area starts 30 above the bottom and is 1800 high, which leaves 1920 - 30 - 1800 = 90 for
    // the notch. A banner counted as 66 at density 3 gives a bottom space of 30 + 198 = 228.
    engine::Screen::SetSafeArea({0, 30, 1080, 1800});
    NotchFix* fix = MakePanel();
    world.Step();
    EXPECT_FLOAT_EQ(fix->m_fBannerHeight, GetParam().counted);
    EXPECT_FLOAT_EQ(fix->m_fSpcaceBottom, 30 + 3 * GetParam().counted);
    EXPECT_FLOAT_EQ(fix->m_fNotchSize, 90.f / 1920.f);
    world.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Rect(fix)->anchorMax().y, 1 - 90.f / 1920.f);
}

// The replacement height is 66, or 90 on a tablet. The pair 19.9 and 20 marks the limit: 20 itself
// is kept.
INSTANTIATE_TEST_SUITE_P(Banners, NotchFixBanner,
                         ::testing::Values(BannerCase{-1, false, 66}, BannerCase{-1, true, 90},
                                           BannerCase{19.9f, false, 66}, BannerCase{20, false, 20},
                                           BannerCase{60, true, 60}));

TEST_F(NotchFixTest, AfterItsFirstLayoutChecksEvery20FramesAndPicksUpAChange) {
    ShowAds(false);
    NotchFix* fix = MakePanel();
    world.Step();
    ASSERT_EQ(fix->m_intMaxFrameRefresh, 20);
    world.StepSeconds(0.6);
    // This leaves 100 at the bottom and 1920 - 100 - 1700 = 120 at the top.
    engine::Screen::SetSafeArea({0, 100, 1080, 1700});
    int frames = 0;
    // The cap of 40 ends the loop if the change is never picked up, and the frame check below then
    // fails.
    while (fix->m_fCurrentSpcaceBottom != 100 && frames < 40) {
        world.Step();
        ++frames;
    }
    EXPECT_LE(frames, 20);
    EXPECT_FLOAT_EQ(fix->m_fNotchSize, 120.f / 1920.f);
    // Nothing changed since: no new tween, the anchors stay where the last one put them.
    world.StepSeconds(1);
    const engine::Vector2 min = Rect(fix)->anchorMin();
    // 45 frames span at least two of the checks that come every 20 frames.
    world.StepFrames(45);
    EXPECT_EQ(Rect(fix)->anchorMin(), min);
    EXPECT_FLOAT_EQ(min.y, 100.f / 1920.f);
}

}  // namespace
}  // namespace game
