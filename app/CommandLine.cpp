/*
 * Turns argv into one of three runs with CLI11. The option values land in locals of RunCommandLine
 * that the parser fills during cli.parse, so they are read only after it. Help, the version or a
 * parse error returns before a command runs. Otherwise play options given ahead of window or shot
 * are refused, and control goes to RunWindow, RunShot or, with neither named, RunPlay.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/PlayCommand.h"
#include "app/ShotCommand.h"
#include "app/Version.h"
#include "app/WindowCommand.h"
#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/rooms/MapRooms.h"
#include "content/rooms/OffMapRooms.h"
#include "engine/scene/SceneSystem.h"

namespace game {
namespace {

// What `--scene` takes, for the help of play and of window.
std::string SceneChoices() {
    std::string rooms;
    for (const char* room : content::OffMapRoomScenes()) rooms += (rooms.empty() ? "" : ", ") + std::string(room);
    // The help text is put together while the options are set up, before a game runs, so the
    // scenes are registered in a SceneSystem of its own that is dropped on return.
    engine::SceneSystem registry;
    content::RegisterScenes(registry);
    std::string mapRooms;
    for (const std::string& room : content::MapRoomScenes(&registry)) mapRooms += (mapRooms.empty() ? "" : ", ") + room;
    return "what to play once the menu is up: Menu (default: chapter 1's levels, see --levels), a room off the level map (" + rooms +
           ") or one of chapter 1's map (" + mapRooms + ")";
}

// Play is the default command, so its options stand on the command line with or without the word
// `play`; both sets write into the same options.
std::vector<CLI::Option*> AddPlayOptions(CLI::App& command, PlayOptions& play) {
    // CLI11 reads an empty string from a validator as acceptance and any other text as the error
    // to show.
    const CLI::Validator levelCount(
        [](const std::string& text) {
            if (text == "all") return std::string();
            if (text.starts_with('-')) return std::string("must be 0 or more");
            // At most nine digits pass, so the largest number is 999999999, which a 32-bit int
            // holds. CLI11 runs this check before the --levels callback, whose std::stoi relies on
            // it: an empty text or 12a never gets there.
            const bool digits = !text.empty() && text.size() < 10 &&
                                std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
            return digits ? std::string() : std::string("must be a number of levels or all");
        },
        "N|all");
    // The CLI::App owns the options, so these pointers are good only as long as it lives.
    return {
        command.add_option("--data", play.dataFolder, "data folder (default: the per-user folder)"),
        command
            .add_option_function<std::string>(
                "--levels", [&play](const std::string& text) { play.levels = text == "all" ? -1 : std::stoi(text); },
                "levels of chapter 1 to play, from the first not yet won (default: all)")
            ->check(levelCount),
        command.add_option("--seed", play.seed, "seed of the random source"),
        command.add_option("--screenshots", play.screenshots,
                           "folder for a PNG of the screen at the menu and at each win"),
        command.add_flag("--realtime", play.realtime, "pace the frames to the wall clock"),
        command.add_option("--scene", play.scene, SceneChoices()),
        command.add_flag("--verbose", play.verbose, "also copy the game's log to stderr"),
    };
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"roomsort: a room-tidying puzzle game; plays when no command is named", "roomsort"};
    cli.require_subcommand(0, 1);
    cli.set_version_flag("--version", std::string("roomsort ") + kVersion);

    PlayOptions play;
    // This list is kept to see later which options stood before the subcommand word. Those after
    // the word play need no such test, so the second list is dropped.
    const std::vector<CLI::Option*> defaultPlay = AddPlayOptions(cli, play);
    auto* playCommand = cli.add_subcommand("play", "play the game headless (the default)");
    AddPlayOptions(*playCommand, play);

    std::string shotScene, shotOut;
    bool shotVerbose = false;
    auto* shotCommand = cli.add_subcommand("shot", "render one frame of a scene to a PNG file");
    shotCommand->add_option("--scene", shotScene, "scene name")->required();
    shotCommand->add_option("--out", shotOut, "PNG file to write")->required();
    shotCommand->add_flag("--verbose", shotVerbose, "also copy the game's log to stderr");

    WindowOptions window;
    std::string windowSize;
    auto* windowCommand = cli.add_subcommand("window", "play the game by hand in a desktop window");
    windowCommand->add_option("--data", window.dataFolder, "data folder (default: the per-user folder)");
    windowCommand
        ->add_option("--size", windowSize, "the window in pixels (default 540x960); the screen keeps its aspect")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Parsed only to judge the text; w and h are thrown away, and the window's own
                // size is set after the parse.
                int w = 0, h = 0;
                return ParseWindowSize(text, w, h) ? std::string()
                                                   : "must be WIDTHxHEIGHT in pixels, each 16 to 16384, such as 540x960";
            },
            "WIDTHxHEIGHT"));
    windowCommand->add_option("--scene", window.scene, SceneChoices());
    windowCommand->add_flag("--verbose", window.verbose, "also copy the game's log to stderr");

    // The help and version exceptions derive from CLI::ParseError, so their handlers must come
    // first; behind it, asking for help would print an error line and return 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "roomsort: " << e.what() << "\n";
        return 2;
    }
    for (CLI::App* command : {shotCommand, windowCommand}) {
        if (!command->parsed()) continue;
        // The parser accepts roomsort --seed 7 shot, since --seed belongs to the root, but shot
        // would ignore it. Here it ends in "--seed is an option of play, not of shot" and exit
        // code 2.
        for (const CLI::Option* option : defaultPlay) {
            if (option->count() > 0) {
                err << "roomsort: " << option->get_name() << " is an option of play, not of " << command->get_name()
                    << "\n";
                return 2;
            }
        }
    }
    if (windowCommand->parsed()) {
        // The option's check has parsed it once already.
        if (!windowSize.empty()) static_cast<void>(ParseWindowSize(windowSize, window.width, window.height));
        return RunWindow(window, out, err);
    }
    if (shotCommand->parsed()) {
        // The lambdas hold shotScene by reference; it lives until RunCommandLine returns, so it
        // outlasts the RunShot call.
        return RunShot(shotScene, shotOut, [](engine::App& app) { content::RegisterAll(app); }, content::kFirstScene,
                       {.prepare = [&shotScene] { content::PrepareShot(shotScene); },
                        .started = content::StartUpDone,
                        .settled = [&shotScene] { return content::SceneSettled(shotScene); }},
                       shotVerbose);
    }
    return RunPlay(play, out, err);
}

}  // namespace game
