// The whole chapter as `roomsort play --levels all` plays it for a new player, headless: the
// counters say how many simulated seconds it played for each second of wall time (the game must
// run the chapter at least 100 times faster than real time) and how many levels it won. A level
// whose room the build does not have yet ends the run there, as it does for a player.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "app/PlayCommand.h"
#include "engine/testing/TempDir.h"
#include "platform/core/Services.h"
#include "platform/net/CurlHttp.h"

namespace {

void Offline() {
    // The real web client refuses every host but loopback at once, so probes do not pile up.
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    platform::Services::Install<platform::CurlHttp>();
}

void BM_ChapterFromANewPlayer(benchmark::State& state) {
    double played = 0, wall = 0, won = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        engine::testing::TempDir dir;
        game::PlayOptions options;
        options.dataFolder = (dir.Path() / "data").string();
        options.levels = -1;
        // A few of the autoplayer's seeds, as the soak plays them.
        options.seed = ++seed;
        std::ostringstream out, err;
        const auto start = std::chrono::steady_clock::now();
        game::RunPlay(options, out, err, Offline);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::smatch match;
        const std::string text = out.str();
        if (!std::regex_search(text, match,
                               std::regex("chapter 1: won ([0-9]+) of [0-9]+ levels, .*, played ([0-9.]+) s in "))) {
            state.SkipWithError("the chapter did not reach its summary");
            return;
        }
        won += std::stod(match[1]);
        played += std::stod(match[2]);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["levels_won"] = won / runs;
    state.counters["played_s"] = played / runs;
    state.counters["times_real_time"] = wall > 0 ? played / wall : 0;
}
BENCHMARK(BM_ChapterFromANewPlayer)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
