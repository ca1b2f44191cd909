#pragma once
// An ad facade for the core's tests: it notes the banner placements asked for and reports the
// banner height a test sets.

#include <vector>

#include "core/facades/AdFacade.h"
#include "engine/object/Behaviour.h"

namespace game::testing {

class FakeAdFacade : public engine::Behaviour, public AdFacade {
public:
    std::vector<BannerPos> banners;
    float banner = -1;

    void Awake() override { AdFacade::installed = this; }
    void ShowBanner(BannerPos pos) override { banners.push_back(pos); }
    [[nodiscard]] float bannerSize() const override { return banner; }
};

}  // namespace game::testing
