#pragma once
// A fresh App for one test: simulated clock, 1080x1920 screen, seeded random source and its own
// temporary data folder. Helpers step frames and seconds without sleeping.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TempDir.h"

namespace engine::testing {

class World {
public:
    /// Default frame length of the helpers: 60 frames per second.
    static constexpr double kFrame = 1.0 / 60.0;

    explicit World(AppConfig config = {});
    ~World();

    App& app() { return *app_; }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }

    /// One frame of `seconds`.
    void Step(double seconds = kFrame) { app_->Step(seconds); }
    void StepFrames(int frames, double seconds = kFrame);
    /// The whole number of frames of `frameSeconds` nearest to `seconds` (at least one).
    void StepSeconds(double seconds, double frameSeconds = kFrame);
    /// Loads a registered scene (single) and runs the frame that activates it.
    void LoadScene(const std::string& name);

    /// Input, each played out frame by frame until the finger is up again.
    void Tap(Vector2 screenPosition);
    void Drag(const std::vector<Vector2>& path);
    void DragLine(Vector2 from, Vector2 to, int steps = 10);
    void PressBack();
    /// Runs frames until every scripted input has been applied.
    void RunInput();

    /// Ends the App (a clean quit: preferences are saved) and starts a new one over the same
    /// data folder, as a second run of the game would.
    void Restart();

private:
    AppConfig config_;
    std::optional<TempDir> tempDir_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<App> app_;
};

}  // namespace engine::testing
