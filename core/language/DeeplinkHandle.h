#pragma once
// Records the link that opened or reactivated the app; nothing acts on it. Lives for the run.

#include <string>

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class DeeplinkHandle : public engine::Behaviour {
public:
    /// Not filled by the component: stays empty.
    static inline engine::Ref<DeeplinkHandle> Instance;

    /// The last link, or "[none]" after a start without one.
    std::string deeplinkURL;

    void onDeepLinkActivated(const std::string& url);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::StaticReset instanceReset{Instance};
};

}  // namespace game
