/*
 * Runs the local ad mediation in a stepped world and checks which events it raises, in what order,
 * when, and on which thread. The fixture sets one-second loads and five-second views and then
 * initialises the service. A Recorder subscribes to one format's events and notes the clock, time
 * scale, placement and thread as they arrive. Time moves as the tests step the world, so they ask
 * for something, step past its delay and then read the record. Tests that need other options
 * install a new service and work with that one instead of the fixture's reference.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stepping.h"
#include "engine/app/Time.h"
#include "engine/math/Random.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeDevice.h"

namespace platform::testing {
namespace {

// One raised event with the surroundings it was raised in, captured at once because the clock and
// time scale have moved on by the time a test checks them.
struct Seen {
    std::string event;
    // Unscaled seconds, so the distance between two events stays right even when the game stops
    // scaled time.
    double at;
    float timeScale;
    std::string placement;
    bool onMainThread;
};

// The handlers capture this object and are not removed, so a recorder must stay where it was
// built, and its event set must raise nothing after it is gone. Tests that loop over formats or
// services give each recorder a different event set.
class Recorder {
public:
    explicit Recorder(AdEvents& events) {
        events.loaded.Add([this](const AdInfo& info) { Note("loaded", info); });
        // This event brings a unit name instead of an AdInfo, so the entry has an empty placement.
        // An empty fill gets its own name, which lets tests tell it from other load errors.
        events.loadFailed.Add([this](const std::string&, const AdError& error) {
            Note(error.code == AdErrorCode::NoFill ? "noFill" : "loadFailed", {});
        });
        events.displayed.Add([this](const AdInfo& info) { Note("displayed", info); });
        events.displayFailed.Add([this](const AdError&, const AdInfo& info) { Note("displayFailed", info); });
        events.clicked.Add([this](const AdInfo& info) { Note("clicked", info); });
        events.revenuePaid.Add([this](const AdInfo& info) {
            Note("revenuePaid", info);
            revenue.push_back(info);
        });
        events.hidden.Add([this](const AdInfo& info) { Note("hidden", info); });
        events.receivedReward.Add([this](const AdReward&, const AdInfo& info) { Note("receivedReward", info); });
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& s : seen) names.push_back(s.event);
        return names;
    }
    // Returns the earliest match, or null if the event was not seen. The pointer leads into
    // `seen`, so it holds only until another event is noted or the list is cleared.
    [[nodiscard]] const Seen* Find(const std::string& event) const {
        for (const auto& s : seen)
            if (s.event == event) return &s;
        return nullptr;
    }
    std::vector<Seen> seen;
    std::vector<AdInfo> revenue;

private:
    void Note(const char* event, const AdInfo& info) {
        seen.push_back({event, engine::Time::unscaledTimeAsDouble(), engine::Time::timeScale(), info.placement,
                        MainThreadDispatcher::IsMainThread()});
    }
};

class LocalAdMediationTest : public ::testing::Test {
protected:
    // The delays are set before initialising, and the wait is needed because the service becomes
    // ready some frames later. If the wait fails, the test body is skipped.
    void SetUp() override {
        ads.options.timing.loadDelaySeconds = 1;
        ads.options.timing.showSeconds = 5;
        ads.Initialize("key");
        ASSERT_TRUE(StepUntil(world, [&] { return ads.isInitialized(); }));
    }
    // A failed wait ends this helper but not the test that called it, so the checks after it still
    // run.
    void LoadReady(AdFormat format, const std::string& unit) {
        ads.LoadAd(format, unit);
        ASSERT_TRUE(StepUntil(world, [&] { return ads.IsAdReady(format, unit); }));
    }

    engine::testing::World world;
    // Members are built in order, so this must stay below `world`. It is bound once: after another
    // mediation service is installed it no longer names the current one. The cast throws if the
    // service is of another type.
    LocalAdMediation& ads = dynamic_cast<LocalAdMediation&>(Services::adMediation());
};

TEST_F(LocalAdMediationTest, FullScreenViewsRaiseTheirEventsInTheSdkOrderWithTheTimeScaleUntouched) {
    struct Case {
        AdFormat format;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {AdFormat::Rewarded, {"displayed", "revenuePaid", "receivedReward", "hidden"}},
        {AdFormat::Interstitial, {"displayed", "revenuePaid", "hidden"}},
        {AdFormat::AppOpen, {"displayed", "revenuePaid", "hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.format));
        Recorder recorder(ads.EventsOf(c.format));
        LoadReady(c.format, "unit");
        EXPECT_EQ(recorder.Names(), std::vector<std::string>{"loaded"});
        // Drops the load event so that the comparison after the show covers the show's events
        // alone.
        recorder.seen.clear();

        const double shownAt = engine::Time::unscaledTimeAsDouble();
        ads.ShowAd(c.format, "unit", "SaveMe");
        // Six seconds cover the frame before the ad appears and its five seconds on screen.
        world.StepSeconds(6);

        EXPECT_EQ(recorder.Names(), c.events);
        for (const Seen& s : recorder.seen) {
            EXPECT_EQ(s.placement, "SaveMe") << s.event;
            EXPECT_EQ(s.timeScale, 1.0f) << s.event;
            EXPECT_TRUE(s.onMainThread) << s.event;
        }
        ASSERT_NE(recorder.Find("hidden"), nullptr);
        EXPECT_NEAR(recorder.Find("displayed")->at - shownAt, 1.0 / 60.0, 1e-6);  // the next frame
        // The end can fall only on a frame, so the length may be off by one frame of 1/60 second.
        EXPECT_NEAR(recorder.Find("hidden")->at - recorder.Find("displayed")->at, 5.0, 1.0 / 60.0);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(ads.IsAdReady(c.format, "unit"));  // an ad shows once
        ASSERT_EQ(recorder.revenue.size(), 1u);
        EXPECT_EQ(recorder.revenue[0].adUnitIdentifier, "unit");
        EXPECT_EQ(recorder.revenue[0].currency, "USD");
        EXPECT_GT(recorder.revenue[0].revenue, 0);
        EXPECT_FALSE(recorder.revenue[0].networkName.empty());
        EXPECT_FALSE(recorder.revenue[0].revenuePrecision.empty());
    }
}

TEST_F(LocalAdMediationTest, AVideoRunsOnUnscaledTimeWhileTheGameHoldsTheTimeScaleAtZero) {
    // Plays the part of a game that pauses itself when the ad appears. If the view ran on scaled
    // time, its end would never come.
    ads.rewardedEvents.displayed.Add([](const AdInfo&) { engine::Time::SetTimeScale(0); });
    Recorder recorder(ads.rewardedEvents);
    LoadReady(AdFormat::Rewarded, "video");
    ads.ShowAd(AdFormat::Rewarded, "video", "ShopGold80");
    const double scaledBefore = engine::Time::timeAsDouble();
    world.StepSeconds(6);

    ASSERT_NE(recorder.Find("hidden"), nullptr);
    EXPECT_EQ(recorder.Find("hidden")->timeScale, 0.0f);  // restoring it is the game's business
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Six seconds pass, but scaled time moves only until the ad is displayed, about one frame or
    // 0.017 seconds.
    EXPECT_LT(engine::Time::timeAsDouble() - scaledBefore, 0.1);
}

TEST_F(LocalAdMediationTest, ShowingAUnitThatIsNotReadyAnswersDisplayFailedAlone) {
    Recorder recorder(ads.interstitialEvents);
    ads.ShowAd(AdFormat::Interstitial, "inter", "HomeButton");
    // Long enough for a whole view, so a late displayed or hidden event would show up in the
    // record.
    world.StepSeconds(6);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"displayFailed"});
}

TEST_F(LocalAdMediationTest, ASecondFullScreenAdCannotShowOverTheFirst) {
    Recorder rewarded(ads.rewardedEvents);
    Recorder interstitial(ads.interstitialEvents);
    LoadReady(AdFormat::Rewarded, "video");
    LoadReady(AdFormat::Interstitial, "inter");
    ads.ShowAd(AdFormat::Rewarded, "video", "SaveMe");
    // The ad appears on the next frame, so this step puts the first one on screen before the
    // second is asked for.
    world.Step();
    ads.ShowAd(AdFormat::Interstitial, "inter", "GiveUp");
    world.StepSeconds(6);
    EXPECT_EQ(interstitial.Names(), (std::vector<std::string>{"loaded", "displayFailed"}));
    // The refused show does not use up the loaded ad.
    EXPECT_TRUE(ads.IsAdReady(AdFormat::Interstitial, "inter"));
    EXPECT_NE(rewarded.Find("hidden"), nullptr);
}

TEST_F(LocalAdMediationTest, BannerIsNotAFullScreenFormat) {
    EXPECT_THROW(ads.LoadAd(AdFormat::Banner, "banner"), std::invalid_argument);
}

TEST_F(LocalAdMediationTest, FillsFollowTheRateFromTheirOwnSeededStreamAndLeaveTheGameSequenceAlone) {
    const LocalAdMediation::Options base = ads.options;  // `ads` is replaced below
    // Plays 24 loads on a new service with the given seed and returns a letter for each, F for
    // filled and - for not, so two runs compare as strings.
    const auto outcomes = [&](uint32_t seed) {
        LocalAdMediation::Options options = base;
        options.timing.seed = seed;
        options.timing.fillRate = 0.5;
        // Keeps the 24 loads short: about 2.4 seconds of stepping instead of 24 at the fixture's
        // delay.
        options.timing.loadDelaySeconds = 0.1;
        auto& local = Services::Install<LocalAdMediation>(options);
        local.Initialize("key");
        std::string result;
        local.rewardedEvents.loaded.Add([&](const AdInfo&) { result += 'F'; });
        local.rewardedEvents.loadFailed.Add([&](const std::string&, const AdError&) { result += '-'; });
        EXPECT_TRUE(StepUntil(world, [&] { return local.isInitialized(); }));
        for (int i = 0; i < 24; ++i) {
            const size_t before = result.size();
            local.LoadAd(AdFormat::Rewarded, "video-" + std::to_string(i));
            // Waits for the answer before the next load, so the letters stand in the order of the
            // requests.
            EXPECT_TRUE(StepUntil(world, [&] { return result.size() > before; }));
        }
        return result;
    };
    const engine::Random::State game = engine::Random::GetState();
    const std::string first = outcomes(7);
    // The game's generator is where it was, so the fills were not drawn from it.
    EXPECT_EQ(engine::Random::GetState(), game);
    EXPECT_EQ(outcomes(7), first);
    // Both letters must occur; a service that always filled would also give equal strings for
    // equal seeds.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    EXPECT_NE(outcomes(8), first);
}

TEST_F(LocalAdMediationTest, NoFillAndLoadsBeforeInitialisationFail) {
    struct Case {
        bool initialize;
        double fillRate;
        std::string expected;
    };
    const LocalAdMediation::Options base = ads.options;  // `ads` is replaced below
    // The uninitialised case has a fill rate of 1, so its failure cannot come from an empty fill.
    for (const Case& c : {Case{true, 0.0, "noFill"}, Case{false, 1.0, "loadFailed"}}) {
        LocalAdMediation::Options options = base;
        options.timing.fillRate = c.fillRate;
        auto& local = Services::Install<LocalAdMediation>(options);
        if (c.initialize) {
            local.Initialize("key");
            ASSERT_TRUE(StepUntil(world, [&] { return local.isInitialized(); }));
        }
        Recorder recorder(local.interstitialEvents);
        local.LoadAd(AdFormat::Interstitial, "inter");
        // Twice the one-second load delay carried over from the fixture's options.
        world.StepSeconds(2);
        EXPECT_EQ(recorder.Names(), std::vector<std::string>{c.expected});
        EXPECT_FALSE(local.IsAdReady(AdFormat::Interstitial, "inter"));
    }
}

TEST_F(LocalAdMediationTest, OffThreadEventsReachTheGameOnlyThroughTheDispatcher) {
    ads.SetInvokeEventsOnMainThread(false);
    bool handlerOnMain = true;
    size_t queuedInHandler = 0;
    bool handedOver = false;
    bool handedOverOnMain = false;
    int handedOverFrame = -1;
    int handlerFrame = -1;
    ads.rewardedEvents.loaded.Add([&](const AdInfo& info) {
        handlerOnMain = MainThreadDispatcher::IsMainThread();
        handlerFrame = engine::Time::frameCount();  // a plain read, made while the main loop waits
        // The job runs after the handler has returned, so it takes its own copy of the unit name
        // instead of holding on to `info`. The flags are captured by reference and must outlive
        // the job, which the wait below ensures.
        MainThreadDispatcher::Post([&, unit = info.adUnitIdentifier] {
            handedOver = unit == "video";
            handedOverOnMain = MainThreadDispatcher::IsMainThread();
            handedOverFrame = engine::Time::frameCount();
        });
        queuedInHandler = MainThreadDispatcher::PendingCount();
    });
    ads.LoadAd(AdFormat::Rewarded, "video");
    ASSERT_TRUE(StepUntil(world, [&] { return handedOver; }));

    EXPECT_FALSE(handlerOnMain);
    // The job is still queued inside the handler, so posting does not run it on the spot.
    EXPECT_EQ(queuedInHandler, 1u);
    EXPECT_TRUE(handedOverOnMain);
    EXPECT_EQ(handedOverFrame, handlerFrame);  // at the end of the frame the answer came in
}

TEST_F(LocalAdMediationTest, BannerLoadsAtTheBottomAndPaysForEachAdOnScreen) {
    ads.options.timing.refreshSeconds = 30;
    Recorder recorder(ads.bannerEvents);
    ads.CreateBanner("banner", AdViewPosition::BottomCenter);
    ads.StartAutoRefresh("banner");
    world.StepSeconds(2);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"loaded"});  // hidden: no impression yet

    const engine::Rect layout = ads.GetAdViewLayout("banner");
    // Density is dots per inch over 160, here 2.625. The 1080 x 1920 screen is then about 411.4 x
    // 731.4 units, which puts a 320 x 50 banner at the bottom centre at x 45.7 and y 681.4.
    const float density = 420.0f / 160.0f;
    EXPECT_FLOAT_EQ(ads.ScreenDensity(), density);
    EXPECT_FLOAT_EQ(layout.height, 50);
    EXPECT_FLOAT_EQ(layout.width, 320);
    EXPECT_NEAR(layout.x, (1080 / density - 320) / 2, 1e-3);
    EXPECT_NEAR(layout.y, 1920 / density - 50, 1e-3);

    ads.ShowAdView("banner");
    world.Step();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"loaded", "revenuePaid"}));
    ads.HideAdView("banner");
    ads.ShowAdView("banner");
    world.StepSeconds(1);
    EXPECT_EQ(recorder.revenue.size(), 1u);  // the same ad again pays nothing

    world.StepSeconds(30);  // a refresh brings a new ad
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"loaded", "revenuePaid", "loaded", "revenuePaid"}));
    ads.HideAdView("banner");
    // More than two refresh periods of 30 seconds, so a hidden banner that still refreshed would
    // add events.
    world.StepSeconds(65);
    EXPECT_EQ(recorder.seen.size(), 4u);  // hidden views do not refresh
    EXPECT_FALSE(ads.IsAdViewShowing("banner"));

    ads.DestroyAdView("banner");
    EXPECT_EQ(ads.GetAdViewLayout("banner").height, 0);
}

TEST_F(LocalAdMediationTest, TabletBannersAreTallerAndMediumRectanglesSitWhereTheyWereCreated) {
    // Replaced after the mediation was created, so the mediation has to ask for the current device
    // when it is used.
    auto& device = Services::Install<FakeDevice>();
    device.SetTablet(true);
    device.SetDensity(2);
    EXPECT_TRUE(ads.IsTablet());
    ads.CreateBanner("banner", AdViewPosition::BottomCenter);
    EXPECT_FLOAT_EQ(ads.GetAdViewLayout("banner").height, 90);
    EXPECT_FLOAT_EQ(ads.GetAdViewLayout("banner").width, 728);

    ads.CreateMRec("mrec", 50, 440);
    const engine::Rect mrec = ads.GetAdViewLayout("mrec");
    // The position comes back as it was given even at density 2, so it is in the same units as the
    // layout and not in pixels.
    EXPECT_EQ(mrec.x, 50);
    EXPECT_EQ(mrec.y, 440);
    EXPECT_EQ(mrec.width, AdMediation::kMRecWidth);
    EXPECT_EQ(mrec.height, AdMediation::kMRecHeight);
}

}  // namespace
}  // namespace platform::testing
