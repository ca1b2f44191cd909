// Costs of the foundation library's hot paths: a save of a well-played player's level record
// (flushed to disk), and raising a bus event that ten handlers listen to.

#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "foundation/host/HEvent.h"
#include "foundation/host/HJobs.h"
#include "foundation/save/HFile.h"
#include "foundation/save/SaveScramble.h"
#include "tests/foundation/save/StandInRecords.h"

namespace {

// Target: under 5 ms, the flush to disk included.
void SaveLocalOfAHundredLevels(benchmark::State& state) {
    engine::testing::World world;
    game::HJobs::Init();
    const game::test::LevelData levels = game::test::ManyLevels(100);
    for (auto _ : state) game::HFile::SaveLocal(levels);
    const auto back = game::HFile::LoadDataLocal<game::test::LevelData>();
    if (back.levels != levels.levels) state.SkipWithError("the saved record did not read back");
}
BENCHMARK(SaveLocalOfAHundredLevels)->Unit(benchmark::kMillisecond);

// The part of a save that is ours, without the disk: JSON and the scramble.
void EncodeAHundredLevels(benchmark::State& state) {
    engine::testing::World world;
    game::HJobs::Init();
    const game::test::LevelData levels = game::test::ManyLevels(100);
    for (auto _ : state) {
        std::string text = game::SaveScramble::Wrap(nlohmann::ordered_json(levels).dump(), game::HJobs::deviceUniqueIdentifier);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(EncodeAHundredLevels)->Unit(benchmark::kMillisecond);

struct Handler {
    int calls = 0;
    void OnEvent(const std::vector<std::any>& args) { calls += static_cast<int>(args.size()); }
};

// Target: under 1 microsecond.
void InvokeWithTenHandlers(benchmark::State& state) {
    engine::testing::World world;
    std::vector<Handler> handlers(10);
    for (Handler& h : handlers) game::HEvent::AddListener("Evt_ChangeCurrency", game::HEvent::Event::Bind(&h, &Handler::OnEvent));
    const std::vector<std::any> args{std::any(4), std::any(-25)};
    for (auto _ : state) game::HEvent::Invoke("Evt_ChangeCurrency", args);
    if (handlers[9].calls == 0) state.SkipWithError("the handlers were not called");
}
BENCHMARK(InvokeWithTenHandlers)->Unit(benchmark::kNanosecond);

}  // namespace
