/*
 * Takes a picture of one scene by stepping the engine in fixed frames of 1/60 s. RunShot checks
 * the output name, makes a scratch data folder, starts an App over it and registers the caller's
 * scenes before the built-in test scene. It may pass through a first scene on the way to the
 * wanted one, and each wait is a bounded loop of Step calls. Each failure it checks for prints one
 * line and returns 2.
 */
#include "app/ShotCommand.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/PlayCommand.h"
#include "app/SceneNames.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"

namespace game {
namespace {

// A data folder of its own for the shot, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "roomsort-shot-XXXXXX").string();
        // mkdtemp replaces the trailing X characters inside the string's own buffer, so the
        // pattern holds the real folder name afterwards. On failure path_ stays empty, which is
        // what RunShot tests.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload reports a failed removal without throwing a filesystem error out
        // of the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // The object owns the folder on disk: a copy's destructor would delete it while the other
    // object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A shot's data folder is thrown away with its log, so only errors reach the terminal unless
// asked; the level is put back for whatever runs next in this process.
bool EndsInPng(const std::string& path) {
    // Only the last extension counts: "a.PNG" passes, "a.png.txt" gives ".txt" and fails, and a
    // bare ".png" is a file name without an extension and fails too.
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png";
}

// Ownership of the sprite moves to the current RuntimeAssets, and the renderer keeps what Adopt
// returns. An App must therefore be running when this is called.
engine::SpriteRenderer* AddSprite(const char* name, std::unique_ptr<engine::Sprite> sprite,
                                  engine::Vector3 position, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::RuntimeAssets::Current().Adopt(std::move(sprite));
    renderer->sortingOrder = order;
    return renderer;
}

void BuildShotTest() {
    using engine::Color;
    using engine::PlaceholderSprites;
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->backgroundColor = Color(0.2f, 0.2f, 0.2f, 1.0f);

    AddSprite("Red",
              PlaceholderSprites::Rectangle("Red", {.size = {100, 100}, .fill = Color::red()}),
              {-1.5f, 2, 0}, 0);
    AddSprite("Green",
              PlaceholderSprites::Circle("Green", {.size = {100, 100}, .fill = Color::green()}),
              {1.5f, 2, 0}, 0);
    AddSprite("Blue",
              PlaceholderSprites::Rectangle("Blue", {.size = {200, 100}, .fill = Color::blue()}),
              {0, -2, 0}, 0);
    AddSprite(
        "Yellow",
        PlaceholderSprites::Rectangle("Yellow", {.size = {200, 200}, .fill = Color(1, 1, 0, 0.5f)}),
        {0, 0, 0}, 0);
    // Yellow and white share one position, so the sorting order, 1 over 0, decides which is in
    // front. Turned by 45 degrees, the white square reaches about 0.71 units from the centre,
    // which stays inside the yellow square's 1.
    engine::SpriteRenderer* white = AddSprite(
        "White",
        PlaceholderSprites::Rectangle("White", {.size = {100, 100}, .fill = Color::white()}),
        {0, 0, 0}, 1);
    white->transform()->SetEulerAngles({0, 0, 45});
}

}  // namespace

void RegisterShotTestScene(engine::App& app) {
    // The current count serves as the index, so with five scenes registered this one is given 5.
    // RunShot calls it after registerScenes for that reason.
    app.scenes().Register("ShotTest", app.scenes().BuildCount(), BuildShotTest);
}

int RunShot(const std::string& sceneName, const std::string& outPath,
            const std::function<void(engine::App&)>& registerScenes, const std::string& firstScene,
            const ShotWaits& waits, bool verbose) {
    if (!EndsInPng(outPath)) {
        std::fprintf(stderr, "roomsort: --out must name a .png file, not '%s'\n", outPath.c_str());
        return 2;
    }
    // Declared before the log and the App, so it is destroyed after both and the folder is removed
    // only when they are done with it.
    const ScratchFolder data;
    if (data.path().empty()) {
        std::fprintf(stderr, "roomsort: cannot make a temporary data folder\n");
        return 2;
    }
    // The game's log goes with the scratch folder, as a play's goes to its data folder; the
    // errors every offline start logs are no news to someone taking a picture.
    const engine::LogFile log(data.path() / kLogFileName, verbose);
    engine::AppConfig config;
    config.dataFolder = data.path();
    engine::App app(config);
    if (registerScenes) registerScenes(app);
    RegisterShotTestScene(app);
    // Checked after both registrations, since the name may belong to either, and the message lists
    // what is registered by then.
    if (!app.scenes().IsRegistered(sceneName)) {
        std::fprintf(stderr, "roomsort: %s\n", UnknownSceneMessage(sceneName, app.scenes()).c_str());
        return 2;
    }
    constexpr double kFrame = 1.0 / 60.0;
    // The condition is tested before each step, so one that already holds costs no frame, and an
    // empty one returns at once. At 60 steps a second the limit of 20 s comes to about 1200
    // frames.
    auto stepUntil = [&app](const std::function<bool()>& done) {
        for (double t = 0; done && t < kSettleSeconds && !done(); t += kFrame) app.Step(kFrame);
    };
    // An unregistered first scene is skipped without an error; only the shot scene has to exist.
    if (!firstScene.empty() && firstScene != sceneName && app.scenes().IsRegistered(firstScene)) {
        // Its objects wake in the first frame and take their first frame in the second.
        engine::SceneManager::LoadScene(firstScene);
        app.Step(kFrame);
        app.Step(kFrame);
        if (waits.prepare) waits.prepare();
        stepUntil(waits.started);
    }
    if (!engine::SceneManager::GetSceneByName(sceneName).isLoaded()) {
        engine::SceneManager::LoadScene(sceneName);
        // The first frame activates the scene; the second runs its Start and Update once.
        app.Step(kFrame);
        app.Step(kFrame);
    }
    if (waits.settled) {
        stepUntil(waits.settled);
        // 30 frames of 1/60 s make the half second after settling. They also run when the wait
        // above ended at its time limit.
        for (int i = 0; i < 30; ++i) app.Step(kFrame);
    }
    const engine::RgbaImage& frame = engine::RenderSystem::Current().Capture();
    std::string error;
    if (!engine::WritePng(outPath, frame, &error)) {
        std::fprintf(stderr, "roomsort: cannot write '%s': %s\n", outPath.c_str(), error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace game
