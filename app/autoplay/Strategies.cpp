// The registration list of the autoplayer's strategies: one line per framework or mini-game.

#include <memory>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/BexoStrategy.h"
#include "app/autoplay/HomeRoomStrategy.h"
#include "app/autoplay/KestrumStrategy.h"
#include "app/autoplay/TestRoomStrategy.h"
#include "app/autoplay/ZarimStrategy.h"

namespace game::autoplay {

// Each call builds new strategies, and the caller owns them. The list keeps the order of the
// pushes, the test room first and Kestrum last. A new strategy needs its own push here and its
// header included above.
std::vector<std::unique_ptr<RoomStrategy>> MakeStrategies() {
    std::vector<std::unique_ptr<RoomStrategy>> strategies;
    strategies.push_back(std::make_unique<TestRoomStrategy>());
    strategies.push_back(std::make_unique<ZarimStrategy>());
    strategies.push_back(std::make_unique<HomeRoomStrategy>());
    strategies.push_back(std::make_unique<BexoStrategy>());
    strategies.push_back(std::make_unique<KestrumStrategy>());
    return strategies;
}

}  // namespace game::autoplay
