#include "foundation/host/HEvent.h"

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"

namespace game {

// A new App empties the one-time queue and records the thread that made it as the main thread.
const bool HEvent::queueAndThreadReset = (engine::Statics::Register([] {
                                              std::lock_guard lock(oneTimeLock);
                                              actionLastUpdateOneTime.clear();
                                              mainThread.store(std::this_thread::get_id());
                                          }),
                                          true);

void HEvent::Init() {
    if (_this) return;
    auto* go = engine::GameObject::Create("[HTimer]");
    _this = go->AddComponent<HEvent>();
    dictEvent = EventMap{};
}

void HEvent::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // Appended, not reset: what an earlier host's users registered stays registered.
    actionPerSecond.Add(&HEvent::Nothing);
    actionPerFrame.Add(&HEvent::Nothing);
    actionLastUpdate.Add(&HEvent::Nothing);
    evtSceneLoad.Add(&HEvent::NothingWithArgs);
    endOfFrameHook_ = engine::App::Current().AddHook(engine::FramePhase::EndOfFrame, 0, [this] { EndOfFrame(); });
    engine::SceneManager::sceneLoaded.Add(engine::Action<engine::Scene, engine::LoadSceneMode>::Bind(this, &HEvent::OnSceneLoaded));
}

void HEvent::Start() {
    iOnceTime = 1;
    isActive = true;
}

void HEvent::Update() {
    fTimeOneSecond += engine::Time::deltaTime();
    actionPerFrame.Invoke();
    // Reset to 0, not reduced by the period: a long frame gives one tick and drops the rest.
    if (isActive && fTimeOneSecond >= static_cast<float>(iOnceTime)) {
        fTimeOneSecond = 0;
        actionPerSecond.Invoke();
    }
}

void HEvent::EndOfFrame() {
    actionLastUpdate.Invoke();
    engine::Action<> oneTime;
    {
        std::lock_guard lock(oneTimeLock);
        if (actionLastUpdateOneTime.empty()) return;
        oneTime = std::move(actionLastUpdateOneTime.front());
        actionLastUpdateOneTime.pop_front();
    }
    // Taken out before it runs: a failing one-time action is never retried.
    if (oneTime) oneTime();
}

void HEvent::OnDestroy() {
    isActive = false;
    if (auto* app = engine::App::TryCurrent()) app->RemoveHook(endOfFrameHook_);
    engine::SceneManager::sceneLoaded.Remove(
        engine::Action<engine::Scene, engine::LoadSceneMode>::Bind(this, &HEvent::OnSceneLoaded));
}

void HEvent::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    evtSceneLoad.Invoke(std::vector<std::any>{std::any(static_cast<int32_t>(scene.buildIndex()))});
}

void HEvent::AddActionPerFrame(engine::Action<> action) {
    Init();
    actionPerFrame.Add(std::move(action));
}
void HEvent::RemoveActionPerFrame(const engine::Action<>& action) {
    Init();
    actionPerFrame.Remove(action);
}
void HEvent::AddActionPerSecond(engine::Action<> action) {
    Init();
    actionPerSecond.Add(std::move(action));
}
void HEvent::RemoveActionPerSecond(const engine::Action<>& action) {
    Init();
    actionPerSecond.Remove(action);
}
void HEvent::AddActionLastFrame(engine::Action<> action) {
    Init();
    actionLastUpdate.Add(std::move(action));
}
void HEvent::RemoveActionLastFrame(const engine::Action<>& action) {
    Init();
    actionLastUpdate.Remove(action);
}

void HEvent::AddActionLastFrameOneTime(engine::Action<> action) {
    // Off the main thread this only queues; the host drains the queue once it exists.
    if (OnMainThread()) Init();
    std::lock_guard lock(oneTimeLock);
    actionLastUpdateOneTime.push_back(std::move(action));
}

void HEvent::AddListener(std::string_view eventName, Event act) {
    Init();
    auto it = dictEvent.find(eventName);
    if (it == dictEvent.end()) it = dictEvent.emplace(std::string(eventName), EventList{}).first;
    it->second.Add(std::move(act));
}

void HEvent::RemoveListener(std::string_view eventName, const Event& act) {
    Init();
    // The name stays in the map even when its list becomes empty.
    if (auto it = dictEvent.find(eventName); it != dictEvent.end()) it->second.Remove(act);
}

void HEvent::Invoke(std::string_view eventName, const std::vector<std::any>& args) {
    Init();
    if (auto it = dictEvent.find(eventName); it != dictEvent.end()) it->second.Invoke(args);
}

engine::Coroutine HEvent::CallStartCoroutine(engine::Routine routine) {
    Init();
    return _this->StartCoroutine(std::move(routine));
}

void HEvent::CallStopCoroutine(const engine::Coroutine& routine) {
    Init();
    _this->StopCoroutine(routine);
}

}  // namespace game
