/*
 * Starts the attribution and analytics services and sends them the game's events, user properties
 * and running totals. Init starts attribution once and awaits the analytics dependency check,
 * coming back through Init while the check fails. OnServicesReady then opens the gate, loads the
 * player's record and starts the play-time counter. isCanFire is that gate: event methods ask it
 * before LogEvent, which sends without asking. Level and currency events are finished in tasks
 * that yield first, so the chapter and level they report are those at the moment of sending.
 */
#include "services/analytics/TrackingManager.h"

#include <utility>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "platform/core/Services.h"
#include "platform/settings/Settings.h"

namespace game {

namespace {

using platform::AnalyticsParameter;

constexpr float kInitRetrySeconds = 0.5f;
/// The play-time counter saves the record on every fifth second it counts.
constexpr int32_t kPlayTimeSaveEvery = 5;

std::vector<AnalyticsParameter> CurrentLevelParameters() {
    // Read from LevelManager at the time of the call. Chapter 2, level 15 gives "2", "15" and the
    // joined "2_15".
    const std::string chapter = std::to_string(LevelManager::chapterCurrent);
    const std::string level = std::to_string(LevelManager::levelCurrent);
    return {{"chapter", chapter}, {"level", level}, {"chapter_level", chapter + "_" + level}};
}

// Each identifier followed by ",", nothing between them; empty when none is stuck.
std::string ItemsStuckText() {
    std::string text;
    // Items 3 and 7 give "3,7,". With no room loaded the text stays empty, and the event is still
    // sent.
    if (LevelRoomBase* room = LevelRoomBase::instance)
        for (const int32_t id : room->GetAllItemsStuck()) text += std::to_string(id) + ",";
    return text;
}

// `more` is taken by value, so its elements can be moved out without touching the caller's list.
void Append(std::vector<AnalyticsParameter>& to, std::vector<AnalyticsParameter> more) {
    for (AnalyticsParameter& parameter : more) to.push_back(std::move(parameter));
}

}  // namespace

bool TrackingManager::isCanFire() const {
    // initAnalytics comes first, so before start-up has finished nothing else is asked.
    // GameData::ins is tested before its mode is read, and a device that is not mobile sends
    // nothing.
    return initAnalytics && platform::Services::device().isMobile() && GameData::ins &&
           GameData::ins->cheatMode == CheatMode::Final;
}

void TrackingManager::Awake() {
    instance = this;
    // Code that reports through AnalyticsFacade reaches this object from here on.
    AnalyticsFacade::installed = this;
}

void TrackingManager::Start() { Init(); }

void TrackingManager::Init() {
    // Leaving here schedules no retry: without game data, or in a mode other than Final, the
    // services stay off unless Init is called again.
    if (!GameData::ins || GameData::ins->cheatMode != CheatMode::Final) return;
    // A failed dependency check comes back through Init, so the flag keeps attribution from being
    // initialised and started again on each retry.
    if (!servicesStarted_) {
        servicesStarted_ = true;
        const platform::AttributionSettings& keys = platform::Settings::Current().attribution;
        platform::Services::attribution().Initialize(keys.devKey, keys.appId);
        platform::Services::attribution().Start();
    }
    CheckDependencies().Forget();
}

engine::Task<> TrackingManager::CheckDependencies() {
    // The component may be destroyed while the check is awaited. The reference is tested after the
    // wait, before a member is touched.
    const engine::Ref<TrackingManager> self = this;
    const platform::DependencyStatus status = co_await platform::Services::analytics().CheckAndFixDependencies();
    if (!self) co_return;
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error(std::string("Analytics dependencies are not available: ") + platform::ToString(status));
        // Tries again every half second for as long as the status is not Available; there is no
        // limit on the number of tries.
        Invoke(engine::Action<>::Bind(this, &TrackingManager::Init), kInitRetrySeconds);
        co_return;
    }
    OnServicesReady();
}

void TrackingManager::OnServicesReady() {
    // A second pass would reload the record over unsaved counts and start a second counter, so
    // play time would grow by two each second.
    if (initAnalytics) return;
    // Set before the properties below are sent, because UserProperties asks isCanFire and would
    // drop the retention day. The record is loaded next, since CheckDay and the counter both use
    // it.
    initAnalytics = true;
    userPeoperties = UserPeoperties::Load();
    if (userPeoperties->CheckDay()) UserProperties("retention_day", userPeoperties->dayOpen);
    if (!remoteConfigStarted_ && RemoteConfigManager::ins) {
        remoteConfigStarted_ = true;
        RemoteConfigManager::ins->InitializeRemoteConfig();
    }
    StartCoroutine(CounterTime());
}

engine::Routine TrackingManager::CounterTime() {
    // Counting starts at 1, so the record is saved at 5, 10, 15 and so on. If play stops at second
    // 14, the last four seconds are lost unless another update has saved the record in between.
    for (int32_t counted = 1;; ++counted) {
        co_await engine::Seconds(1.0f);
        ++userPeoperties->timePlay;
        if (counted % kPlayTimeSaveEvery == 0) userPeoperties->Save();
    }
}

void TrackingManager::UserProperties(std::string_view name, int32_t value) {
    if (isCanFire()) platform::Services::analytics().SetUserProperty(name, std::to_string(value));
}

// Sends without asking isCanFire; the test is the caller's duty.
void TrackingManager::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    platform::Services::analytics().LogEvent(name, parameters);
}

void TrackingManager::UpdateLevel(int32_t level) {
    // The stored level only rises. With 12 on record, finishing level 10 again changes and sends
    // nothing.
    if (!isCanFire() || level <= userPeoperties->level) return;
    userPeoperties->level = level;
    UserProperties("level", level);
    userPeoperties->Save();
}

void TrackingManager::UpdateLevelCount() {
    if (!isCanFire()) return;
    // Counts each completion, replays included, unlike UpdateLevel. The increment comes first, so
    // the value sent includes the current one: 4 becomes 5 and 5 is sent.
    UserProperties("level_count", ++userPeoperties->levelCount);
    userPeoperties->Save();
}

void TrackingManager::UpdateRVTotal() {
    if (!isCanFire()) return;
    // The property is named by the ad type's text, and the new total is saved at once, without
    // waiting for the play-time counter's next save.
    UserProperties(ToString(AdsType::Reward), ++userPeoperties->rvTotal);
    userPeoperties->Save();
}

void TrackingManager::UpdateInterTotal() {
    if (!isCanFire()) return;
    UserProperties(ToString(AdsType::Inter), ++userPeoperties->interTotal);
    userPeoperties->Save();
}

void TrackingManager::UpdateIAPTotal() {
    if (!isCanFire()) return;
    // TrackingAnalyticsIAP reads the old total to recognise a first purchase, so this must run
    // after that test.
    UserProperties("iap", ++userPeoperties->iapTotal);
    userPeoperties->Save();
}

void TrackingManager::StartTutorial() {
    if (isCanFire()) LogEvent("start_tutorial");
}

void TrackingManager::CompletedTutorial() {
    if (isCanFire()) LogEvent("complete_tutorial");
}

void TrackingManager::LevelStart(int32_t retryTime) {
    // The gate is asked before the task starts. The task does not ask again when it resumes and
    // sends.
    if (!isCanFire()) return;
    LogLevelEvent("level_start", {{"retry", std::to_string(retryTime)}}).Forget();
}

void TrackingManager::LevelComplete(int32_t retryTime, int32_t duration,
                                    const engine::OrderedMap<CurrencyType, int32_t>& dictBooster) {
    if (!isCanFire()) return;
    // The duration is sent twice, as text and as a 64-bit number.
    std::vector<AnalyticsParameter> parameters{{"retry", std::to_string(retryTime)},
                                               {"duration", std::to_string(duration)},
                                               {"duration_level", int64_t{duration}}};
    // Each entry other than gold becomes a parameter of its own, named by its type and with the
    // count as text.
    for (const auto& [type, count] : dictBooster)
        if (type != CurrencyType::Gold) parameters.push_back({std::string(ToString(type)), std::to_string(count)});
    LogLevelComplete(std::move(parameters)).Forget();
}

void TrackingManager::LevelLose(int32_t numSaveMeUsed, int32_t duration) {
    if (!isCanFire()) return;
    LogLevelLose(numSaveMeUsed, duration).Forget();
}

void TrackingManager::CurrencyEarn(CurrencyType currencyType, int32_t value, std::string_view source) {
    if (!isCanFire()) return;
    // The source is copied into a string because the task outlives this call: a view could point
    // at text that is gone by the time the task resumes.
    LogCurrency("currency_earn", currencyType, value, std::string(source)).Forget();
}

void TrackingManager::CurrencySpend(CurrencyType currencyType, int32_t value, std::string_view source) {
    if (!isCanFire()) return;
    LogCurrency("currency_spend", currencyType, value, std::string(source)).Forget();
}

// Name and parameters are taken by value, so the coroutine owns them across the yield. It is bound
// to this component first, since it goes on to use `this` afterwards.
engine::Task<> TrackingManager::LogLevelEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    co_await engine::BindTo(this);
    co_await engine::Yield();
    // Read after the yield, so a change of level made in the meantime shows in the event.
    std::vector<AnalyticsParameter> all = CurrentLevelParameters();
    Append(all, std::move(parameters));
    LogEvent(name, all);
}

engine::Task<> TrackingManager::LogLevelComplete(std::vector<AnalyticsParameter> parameters) {
    // Awaited, so level_complete goes out before the two properties change. With 12 on record,
    // completing level 10 leaves the level property alone but still raises level_count by one.
    co_await LogLevelEvent("level_complete", std::move(parameters));
    UpdateLevel(LevelManager::levelCurrent);
    UpdateLevelCount();
}

engine::Task<> TrackingManager::LogCurrency(std::string name, CurrencyType type, int32_t value, std::string source) {
    co_await engine::BindTo(this);
    co_await engine::Yield();
    // Builds its own list, without the joined chapter_level of the level events. The amount is
    // sent as a number, chapter and level as text.
    std::vector<AnalyticsParameter> parameters{{"currency_name", std::string(ToString(type))},
                                               {"value", int64_t{value}},
                                               {"source", std::move(source)},
                                               {"chapter", std::to_string(LevelManager::chapterCurrent)},
                                               {"level", std::to_string(LevelManager::levelCurrent)}};
    LogEvent(name, parameters);
}

engine::Task<> TrackingManager::LogLevelLose(int32_t numSaveMeUsed, int32_t duration) {
    co_await engine::BindTo(this);
    co_await engine::Yield();
    // The stuck items are gathered after the yield as well, so they describe the room as it is
    // then. If it is gone by that time, items_stuck is empty.
    std::vector<AnalyticsParameter> parameters = CurrentLevelParameters();
    Append(parameters, {{"usedSaveMe", std::to_string(numSaveMeUsed)},
                        {"duration", std::to_string(duration)},
                        {"duration_level", int64_t{duration}},
                        {"items_stuck", ItemsStuckText()}});
    LogEvent("level_lose", parameters);
}

}  // namespace game
