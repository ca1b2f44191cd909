/*
 * Names billing failure reasons by their enumerators, using the engine's enum reflection, for
 * initialisation and purchases alike.
 */
#include "platform/billing/Billing.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(InitializationFailureReason reason) { return engine::EnumToString(reason).data(); }

const char* ToString(PurchaseFailureReason reason) { return engine::EnumToString(reason).data(); }

}  // namespace platform
