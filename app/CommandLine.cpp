#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <string>

#include "app/PlayCommand.h"
#include "app/ShotCommand.h"
#include "content/ContentNames.h"
#include "content/RegisterAll.h"

namespace game {

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"roomsort: a room-tidying puzzle game"};
    cli.require_subcommand(0, 1);

    PlayOptions play;
    auto* playCommand = cli.add_subcommand("play", "play the game headless (the default)");
    playCommand->add_option("--data", play.dataFolder, "data folder (default: the per-user folder)");
    playCommand->add_option("--levels", play.levels, "stop after this many levels (once the chapter's rooms exist)");
    playCommand->add_option("--seed", play.seed, "seed of the random source");
    playCommand->add_option("--screenshots", play.screenshots, "folder for a PNG of the screen at the menu and at each win");
    playCommand->add_flag("--realtime", play.realtime, "pace the frames to the wall clock");
    playCommand->add_option("--scene", play.scene, "what to play once the menu is up: Menu (default) or LevelTest");

    std::string shotScene, shotOut;
    auto* shotCommand = cli.add_subcommand("shot", "render one frame of a scene to a PNG file");
    shotCommand->add_option("--scene", shotScene, "scene name")->required();
    shotCommand->add_option("--out", shotOut, "PNG file to write")->required();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "roomsort: " << e.what() << "\n";
        return 2;
    }
    if (shotCommand->parsed())
        return RunShot(
            shotScene, shotOut, [](engine::App& app) { content::RegisterAll(app); }, content::kFirstScene,
            {.started = content::StartUpDone, .settled = [&shotScene] { return content::SceneSettled(shotScene); }});
    return RunPlay(play, out, err);
}

}  // namespace game
