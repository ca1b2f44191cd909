/*
 * Keeps one slot per phone service and fills it lazily: a getter makes the default implementation
 * when its slot is empty, and Set puts another in its place. Both first tie the registry to the
 * running App through ServicesLifetime, whose destructor calls Reset. engine::Statics calls Reset
 * too, so the slots are emptied even when no App was there to bind to. Nothing here locks, so the
 * getters, Set and Reset must stay on one thread.
 */
#include "platform/core/Services.h"

#include "engine/app/App.h"
#include "engine/core/Statics.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/ads/LocalSecondAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/billing/LocalBilling.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/device/LocalDevice.h"
#include "platform/haptics/LocalHaptics.h"
#include "platform/intents/LocalIntents.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/LocalReachability.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/store/LocalAppUpdate.h"
#include "platform/store/LocalStoreReview.h"

namespace platform {
namespace {

// Destroyed from the last slot up, so the ad networks end before the device they ask.
struct Slots {
    // Members are destroyed in reverse order of declaration. Place a new slot below the services
    // that its implementation still needs while it is being destroyed.
    std::unique_ptr<Device> device;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<Http> http;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Billing> billing;
    std::unique_ptr<AppUpdate> appUpdate;
    std::unique_ptr<StoreReview> storeReview;
    std::unique_ptr<Intents> intents;
    std::unique_ptr<AdMediation> adMediation;
    std::unique_ptr<SecondAdNetwork> secondAdNetwork;
};

// A function-local static is built on first use, so it is ready even when another file's static
// initialiser asks for it.
Slots& Current() {
    static Slots slots;
    return slots;
}

// Ends the implementations with the App that they ran in, while its scheduler and data folder
// are still those they knew.
class ServicesLifetime : public engine::AppService {
public:
    // The first use of a service under an App thereby also starts the draining of actions posted
    // from other threads.
    ServicesLifetime() { MainThreadDispatcher::Attach(); }
    ~ServicesLifetime() override { Services::Reset(); }
};

// Without a running App this does nothing, and the slots then last until Reset is called in
// another way.
void BindToApp() {
    if (auto* app = engine::App::TryCurrent()) app->Service<ServicesLifetime>();
}

// Callers name Local, while Interface is deduced from the slot. Local must derive from Interface
// and have a constructor that takes no arguments.
template <typename Local, typename Interface>
Interface& Get(std::unique_ptr<Interface>& slot) {
    if (!slot) {
        // Bound before the implementation is made, so with an App running the main-thread queue is
        // already being drained when the constructor runs.
        BindToApp();
        slot = std::make_unique<Local>();
    }
    return *slot;
}

// A null implementation leaves the slot empty, and the next getter makes the default one again.
template <typename Interface>
void Put(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> implementation) {
    BindToApp();
    // The slot holds the new pointer before the old object is destroyed, so a destructor that asks
    // for its own service finds the replacement.
    slot = std::move(implementation);
}

// The bool exists only so that the registration runs during static initialisation.
const bool registered = [] {
    engine::Statics::Register([] { Services::Reset(); });
    return true;
}();

}  // namespace

Device& Services::device() { return Get<LocalDevice>(Current().device); }
Haptics& Services::haptics() { return Get<LocalHaptics>(Current().haptics); }
Http& Services::http() { return Get<CurlHttp>(Current().http); }
Reachability& Services::reachability() { return Get<LocalReachability>(Current().reachability); }
AdMediation& Services::adMediation() { return Get<LocalAdMediation>(Current().adMediation); }
SecondAdNetwork& Services::secondAdNetwork() { return Get<LocalSecondAdNetwork>(Current().secondAdNetwork); }
// LocalBilling takes its settings and data folder from the running App, so the first call belongs
// inside an App's life unless another implementation was set.
Billing& Services::billing() { return Get<LocalBilling>(Current().billing); }
Analytics& Services::analytics() { return Get<LocalAnalytics>(Current().analytics); }
Attribution& Services::attribution() { return Get<LocalAttribution>(Current().attribution); }
RemoteConfig& Services::remoteConfig() { return Get<LocalRemoteConfig>(Current().remoteConfig); }
AppUpdate& Services::appUpdate() { return Get<LocalAppUpdate>(Current().appUpdate); }
StoreReview& Services::storeReview() { return Get<LocalStoreReview>(Current().storeReview); }
Intents& Services::intents() { return Get<LocalIntents>(Current().intents); }

// Install reaches the right overload because a unique_ptr<T> converts only to the interface that T
// derives from; a T that implements two of these interfaces would make the call ambiguous.
void Services::Set(std::unique_ptr<Device> implementation) { Put(Current().device, std::move(implementation)); }
void Services::Set(std::unique_ptr<Haptics> implementation) { Put(Current().haptics, std::move(implementation)); }
void Services::Set(std::unique_ptr<Http> implementation) { Put(Current().http, std::move(implementation)); }
void Services::Set(std::unique_ptr<Reachability> implementation) { Put(Current().reachability, std::move(implementation)); }
void Services::Set(std::unique_ptr<AdMediation> implementation) { Put(Current().adMediation, std::move(implementation)); }
void Services::Set(std::unique_ptr<SecondAdNetwork> implementation) {
    Put(Current().secondAdNetwork, std::move(implementation));
}
void Services::Set(std::unique_ptr<Billing> implementation) { Put(Current().billing, std::move(implementation)); }
void Services::Set(std::unique_ptr<Analytics> implementation) { Put(Current().analytics, std::move(implementation)); }
void Services::Set(std::unique_ptr<Attribution> implementation) { Put(Current().attribution, std::move(implementation)); }
void Services::Set(std::unique_ptr<RemoteConfig> implementation) { Put(Current().remoteConfig, std::move(implementation)); }
void Services::Set(std::unique_ptr<AppUpdate> implementation) { Put(Current().appUpdate, std::move(implementation)); }
void Services::Set(std::unique_ptr<StoreReview> implementation) { Put(Current().storeReview, std::move(implementation)); }
void Services::Set(std::unique_ptr<Intents> implementation) { Put(Current().intents, std::move(implementation)); }

void Services::Reset() {
    (void)registered;
    // Moved out first, so the implementations are destroyed in reverse slot order and none of
    // them finds a half-cleared registry.
    Slots ending = std::move(Current());
    // The slots are already null after the move. Assigning Slots{} over live ones instead would
    // destroy them in declaration order, the device first. The implementations themselves end when
    // `ending` goes out of scope, after this line.
    Current() = Slots{};
}

}  // namespace platform
