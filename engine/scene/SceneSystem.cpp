/*
 * Keeps the registered builders, the scenes made from them and a queue of loads and unloads. Load
 * and Unload only append to the queue; ProcessOperations, run once per frame, takes the front
 * operation a step further and calls Activate or UnloadNow when it is due. scenes_ owns every
 * SceneData, while loadedOrder_, active_, building_ and dontDestroy_ point into it, so a record
 * may be erased only after these have let go of it.
 */
#include "engine/scene/SceneSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"

namespace engine {

SceneSystem::SceneSystem() {
    // The world always has a scene to put new objects in, as an empty project does.
    active_ = CreateScene("", -1);
}

SceneSystem::~SceneSystem() = default;

// Registering a name again replaces its builder and moves it to the end of the registration order.
void SceneSystem::Register(const std::string& name, int buildIndex, Builder builder) {
    std::erase_if(registry_, [&](const Entry& e) { return e.name == name; });
    registry_.push_back({name, buildIndex, std::move(builder)});
}

std::vector<std::string> SceneSystem::BuildNames() const {
    std::vector<std::string> names;
    names.reserve(registry_.size());
    for (const auto& e : registry_) names.push_back(e.name);
    return names;
}

bool SceneSystem::IsRegistered(const std::string& name) const { return Lookup(name) != nullptr; }

const SceneSystem::Entry* SceneSystem::Lookup(const std::string& name) const {
    for (const auto& e : registry_)
        if (e.name == name) return &e;
    return nullptr;
}

// When several entries share a build index, the one registered first wins.
const SceneSystem::Entry* SceneSystem::Lookup(int buildIndex) const {
    for (const auto& e : registry_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

AsyncOperationHandle SceneSystem::Load(const std::string& name, LoadSceneMode mode, int loadFrames) {
    const Entry* entry = Lookup(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return nullptr;
    }
    return Enqueue(entry, mode, loadFrames);
}

AsyncOperationHandle SceneSystem::Load(int buildIndex, LoadSceneMode mode, int loadFrames) {
    const Entry* entry = Lookup(buildIndex);
    if (!entry) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings.");
        return nullptr;
    }
    return Enqueue(entry, mode, loadFrames);
}

AsyncOperationHandle SceneSystem::Enqueue(const Entry* entry, LoadSceneMode mode, int loadFrames) {
    Operation operation;
    operation.op = std::make_shared<AsyncOperation>();
    operation.entry = entry;
    operation.mode = mode;
    // A negative frame count becomes 0, which lets the load activate on the first pass that
    // reaches it.
    operation.framesTotal = operation.framesLeft = std::max(0, loadFrames);
    queue_.push_back(operation);
    return operation.op;
}

AsyncOperationHandle SceneSystem::Unload(SceneData* scene) {
    if (!scene || !scene->isLoaded || scene->isDontDestroyOnLoad) return nullptr;
    Operation operation;
    operation.op = std::make_shared<AsyncOperation>();
    // The handle is queued instead of the pointer, because the scene may be gone by the time the
    // operation's turn comes.
    operation.unloadHandle = scene->handle;
    queue_.push_back(operation);
    return operation.op;
}

void SceneSystem::ProcessOperations() {
    // One operation activates per frame, in request order; a held activation blocks the rest.
    while (!queue_.empty()) {
        Operation& operation = queue_.front();
        if (!operation.entry) {
            // If an earlier operation already unloaded the scene, Find returns null, UnloadNow
            // does nothing and the operation still finishes, so its waiters go on.
            UnloadNow(Find(operation.unloadHandle));
            Finish(operation);
            queue_.pop_front();
            return;
        }
        if (operation.framesLeft > 0) {
            --operation.framesLeft;
            // With 2 frames in total, the first pass gives 0.45 and the second 0.9; the third pass
            // may activate. The division is reached only while frames are left, so framesTotal is
            // above 0.
            operation.op->progress_ =
                0.9f * static_cast<float>(operation.framesTotal - operation.framesLeft) / operation.framesTotal;
            return;
        }
        operation.op->progress_ = 0.9f;
        if (!operation.op->allowSceneActivation) return;
        // The operation is copied and taken off the queue first, since builders and listeners run
        // during activation and may queue more work.
        Operation activating = operation;
        queue_.pop_front();
        Activate(activating);
        Finish(activating);
        return;
    }
}

void SceneSystem::Finish(Operation& operation) {
    // Progress and done are set before the listeners run, so that they see the finished state.
    operation.op->progress_ = 1.f;
    operation.op->done_ = true;
    operation.op->completed.Invoke(operation.op.get());
}

SceneData* SceneSystem::CreateScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    // Handles only count up, so an old Scene value cannot come to mean a newer scene.
    scene->handle = nextHandle_++;
    scene->name = name;
    scene->buildIndex = buildIndex;
    scene->isLoaded = true;
    SceneData* raw = scene.get();
    scenes_.push_back(std::move(scene));
    loadedOrder_.push_back(raw);
    return raw;
}

void SceneSystem::Activate(Operation& operation) {
    if (operation.mode == LoadSceneMode::Single) {
        // A copy is walked because UnloadNow erases from loadedOrder_.
        const auto loaded = loadedOrder_;
        for (SceneData* scene : loaded) UnloadNow(scene);
    }
    SceneData* scene = CreateScene(operation.entry->name, operation.entry->buildIndex);
    // Read after the unloads: a single load has normally emptied active_ by now, so listeners then
    // get handle 0 as the previous scene.
    SceneData* previousActive = active_;
    // While this is set, SceneForNewObjects puts what the builder makes into the new scene even
    // though another one may still be active.
    building_ = scene;
    {
        BuildScope build;
        // A builder that throws a std::exception leaves the scene loaded with the objects made so
        // far; the notices below still go out.
        try {
            operation.entry->builder();
        } catch (const std::exception& e) {
            Log::Error("building scene '" + scene->name + "' failed: " + e.what());
        }
        // What the scene's own Awake and OnEnable make, which run as the build ends, belongs to
        // the scene that replaces all others; an additive load leaves it to the active scene.
        if (operation.mode != LoadSceneMode::Single) building_ = nullptr;
    }
    building_ = nullptr;
    // An additive scene becomes active only when there is no active scene.
    if (operation.mode == LoadSceneMode::Single || !active_) {
        active_ = scene;
        SceneManager::activeSceneChanged.Invoke(Scene{previousActive ? previousActive->handle : 0},
                                                Scene{scene->handle});
    }
    SceneManager::sceneLoaded.Invoke(Scene{scene->handle}, operation.mode);
}

// Works in a fixed order: the roots go first, then the scene leaves the loaded list, then
// listeners are told, and the record is erased last because FindRecord still serves its name to
// them.
void SceneSystem::UnloadNow(SceneData* scene) {
    if (!scene || !scene->isLoaded || scene->isDontDestroyOnLoad) return;
    // The loop below ends only because destroying a root takes it out of the scene's list.
    auto& world = ObjectWorld::Current();
    while (!scene->roots.empty()) world.DestroyImmediate(scene->roots.back());
    scene->isLoaded = false;
    std::erase(loadedOrder_, scene);
    const Scene unloaded{scene->handle};
    if (active_ == scene) {
        // The longest-loaded remaining scene takes over. With none left, active_ stays null and no
        // change is announced here.
        active_ = loadedOrder_.empty() ? nullptr : loadedOrder_.front();
        if (active_) SceneManager::activeSceneChanged.Invoke(unloaded, Scene{active_->handle});
    }
    SceneManager::sceneUnloaded.Invoke(unloaded);
    // Scene handles held elsewhere now report invalid.
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
}

SceneData* SceneSystem::Find(int handle) const {
    for (const auto& s : scenes_)
        if (s->handle == handle && s->isLoaded) return s.get();
    return nullptr;
}

SceneData* SceneSystem::FindRecord(int handle) const {
    for (const auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* SceneSystem::FindByName(const std::string& name) const {
    for (SceneData* s : loadedOrder_)
        if (s->name == name) return s;
    return nullptr;
}

SceneData* SceneSystem::FindByBuildIndex(int buildIndex) const {
    for (SceneData* s : loadedOrder_)
        if (s->buildIndex == buildIndex) return s;
    return nullptr;
}

// Choosing the scene that is already active succeeds without a notice.
bool SceneSystem::SetActive(SceneData* scene) {
    if (!scene || !scene->isLoaded || scene->isDontDestroyOnLoad) return false;
    if (scene == active_) return true;
    const Scene previous{active_ ? active_->handle : 0};
    active_ = scene;
    SceneManager::activeSceneChanged.Invoke(previous, Scene{scene->handle});
    return true;
}

std::vector<SceneData*> SceneSystem::AllWithObjects() const {
    std::vector<SceneData*> all = loadedOrder_;
    if (dontDestroy_) all.push_back(dontDestroy_);
    return all;
}

// If the last scene was unloaded, an unnamed one with build index -1 is made on demand and becomes
// active without a notice.
SceneData* SceneSystem::SceneForNewObjects() {
    if (building_) return building_;
    if (!active_) active_ = CreateScene("", -1);
    return active_;
}

// Made on first use and kept out of loadedOrder_, so scene counts, name lookups and single loads
// pass it by.
SceneData* SceneSystem::DontDestroyScene() {
    if (!dontDestroy_) {
        auto scene = std::make_unique<SceneData>();
        scene->handle = nextHandle_++;
        scene->name = "DontDestroyOnLoad";
        scene->isLoaded = true;
        scene->isDontDestroyOnLoad = true;
        dontDestroy_ = scene.get();
        scenes_.push_back(std::move(scene));
    }
    return dontDestroy_;
}

void SceneSystem::DestroyAll() {
    auto& world = ObjectWorld::Current();
    for (SceneData* scene : AllWithObjects())
        while (!scene->roots.empty()) world.DestroyImmediate(scene->roots.back());
    queue_.clear();
}

}  // namespace engine
