// The platform's enumerations give their members' declared names, which the game writes into
// its log lines and events.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EnumNames.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/billing/Billing.h"
#include "platform/haptics/Haptics.h"
#include "platform/net/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/store/AppUpdate.h"
#include "platform/store/StoreReview.h"

namespace platform {
namespace {

// An empty fixture that exists to carry the type: the suite below runs once for each enumeration
// in NamedEnums.
template <typename E>
struct Members : ::testing::Test {};
using NamedEnums = ::testing::Types<HapticType, NetworkReachability, FetchStatus, InitializationFailureReason,
                                    PurchaseFailureReason, UpdateAvailability, AppUpdateStatus, AppUpdateErrorCode,
                                    ReviewErrorCode, DependencyStatus, SecondAdFormat>;
TYPED_TEST_SUITE(Members, NamedEnums);

TYPED_TEST(Members, EveryMemberIsNamedAndAValueThatIsNoneGivesAnEmptyName) {
    using E = TypeParam;
    // Must be an ASSERT, since back() further down is undefined on an empty list.
    ASSERT_FALSE(engine::kEnumMembers<E>.empty());
    for (const auto& member : engine::kEnumMembers<E>) {
        // Wrapped in std::string so that the text is compared and not a pointer.
        EXPECT_EQ(std::string(ToString(member.value)), member.name);
        EXPECT_FALSE(member.name.empty());
    }
    // One above the last listed member. This is a value without a name as long as the list ends
    // with the highest value, so an enumeration added to NamedEnums has to keep to that.
    const auto past = static_cast<E>(static_cast<int>(engine::kEnumMembers<E>.back().value) + 1);
    EXPECT_EQ(std::string(ToString(past)), "");
}

TEST(PlatformEnumNames, AreTheDeclaredNamesInTheirOrder) {
    EXPECT_EQ(std::string(ToString(HapticType::None)), "None");
    // The sizes here and below fail when a member is added or dropped, which the typed test cannot
    // notice because it takes its members from the same list.
    EXPECT_EQ(engine::kEnumMembers<HapticType>.size(), 10u);
    // The small r is part of the declared name; correcting the spelling would change the text that
    // gets logged.
    EXPECT_EQ(std::string(ToString(DependencyStatus::UnavailableUpdaterequired)), "UnavailableUpdaterequired");
    EXPECT_EQ(std::string(ToString(AppUpdateErrorCode::ErrorAppNotOwned)), "ErrorAppNotOwned");
    EXPECT_EQ(engine::kEnumMembers<AppUpdateErrorCode>.size(), 14u);
    EXPECT_EQ(std::string(ToString(PurchaseFailureReason::Unknown)), "Unknown");
    EXPECT_EQ(std::string(ToString(FetchStatus::Failure)), "Failure");
    NetworkReachability parsed = NetworkReachability::NotReachable;
    EXPECT_TRUE(TryParse("ViaLocalArea", parsed));
    EXPECT_EQ(parsed, NetworkReachability::ViaLocalArea);
    EXPECT_FALSE(TryParse("ViaWifi", parsed));
}

}  // namespace
}  // namespace platform
