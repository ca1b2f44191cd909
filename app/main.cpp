// roomsort: runs the game headless, or renders a frame of a scene.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "app/ShotCommand.h"

namespace {

struct PlayOptions {
    std::string dataFolder;
    int levels = -1;
    uint32_t seed = 12345;
    std::string screenshots;
    bool realtime = false;
    int frames = 10;
};

int Play(const PlayOptions& options) {
    engine::AppConfig config;
    config.dataFolder = options.dataFolder;
    config.seed = options.seed;
    engine::App app(config);
    // The first scene is empty until the game's content registers its own.
    app.scenes().Register("First", 0, [] {});
    engine::SceneManager::LoadScene("First");
    for (int i = 0; i < options.frames; ++i) app.Step(1.0 / 60.0);
    std::printf("played %d frames\n", options.frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"roomsort: a room-tidying puzzle game"};
    cli.require_subcommand(0, 1);

    PlayOptions play;
    auto* playCommand = cli.add_subcommand("play", "play the game headless (the default)");
    playCommand->add_option("--data", play.dataFolder, "data folder (default: the per-user folder)");
    playCommand->add_option("--levels", play.levels, "stop after this many levels");
    playCommand->add_option("--seed", play.seed, "seed of the random source");
    playCommand->add_option("--screenshots", play.screenshots, "folder for a screenshot per level");
    playCommand->add_flag("--realtime", play.realtime, "run on the real clock");

    std::string shotScene, shotOut;
    auto* shotCommand = cli.add_subcommand("shot", "render one frame of a scene to a PNG file");
    shotCommand->add_option("--scene", shotScene, "scene name")->required();
    shotCommand->add_option("--out", shotOut, "PNG file to write")->required();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (shotCommand->parsed()) return game::RunShot(shotScene, shotOut);
    if (!play.dataFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(play.dataFolder, error);
        if (error || !std::filesystem::is_directory(play.dataFolder)) {
            std::fprintf(stderr, "roomsort: cannot use data folder '%s'\n", play.dataFolder.c_str());
            return 2;
        }
    }
    return Play(play);
}
