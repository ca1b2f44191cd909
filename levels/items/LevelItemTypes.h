#pragma once
// Each Zarim room's own item types. They add nothing to the framework's items; they exist so
// that a room's scripts can name the items of that room (a door's items are the bedroom's) and
// so that the room's special items derive from them. The spellings are the rooms' own.

#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/HRoomItemDeactive.h"
#include "frameworks/zarim/HRoomItemStack.h"
#include "frameworks/zarim/HRoomItemWithSlot.h"

namespace game {

// Level 422.
class HRoomItem422 : public HRoomItemBase {};
class HRoomItemWithSlot422 : public HRoomItemWithSlot {};
// Level 467.
class HRoomItem467 : public HRoomItemBase {};
class HRoomItemDeactive467 : public HRoomItemDeactive {};
class HRoomItemWithSlot467 : public HRoomItemWithSlot {};
// Level 468.
class HRoomItem468 : public HRoomItemBase {};
class HRoomItemDeactive468 : public HRoomItemDeactive {};
class HRoomItemWithSlot468 : public HRoomItemWithSlot {};
// Level 470.
class HRoomItem470 : public HRoomItemBase {};
class HRoomItemDeactive470 : public HRoomItemDeactive {};
class HRoomItemWithSlot470 : public HRoomItemWithSlot {};
// Level 471.
class HRoomItem471 : public HRoomItemBase {};
class HRoomItemDeactive471 : public HRoomItemDeactive {};
class HRoomItemWithSlot471 : public HRoomItemWithSlot {};
// Level 493.
class HRoomItem493 : public HRoomItemBase {};
class HRoomItemDeactive493 : public HRoomItemDeactive {};
class HRoomItemWithSlot493 : public HRoomItemWithSlot {};
// Level 494.
class HRoomItem494 : public HRoomItemBase {};
class HRoomDeactiveItem494 : public HRoomItemDeactive {};
class HRoomItemWithSlot494 : public HRoomItemWithSlot {};
// Level 502.
class HRoomItem502 : public HRoomItemBase {};
class HRoomItemDeactive502 : public HRoomItemDeactive {};
class HRoomItemWithSlot502 : public HRoomItemWithSlot {};
// Level 503.
class HRoomItem503 : public HRoomItemBase {};
class HRoomItemDeactive503 : public HRoomItemDeactive {};
class HRoomItemWithSlot503 : public HRoomItemWithSlot {};
// Level 504.
class HRoomItem504 : public HRoomItemBase {};
class HRoomItemDeactive504 : public HRoomItemDeactive {};
class HRoomItemWithSlot504 : public HRoomItemWithSlot {};
// Level 505.
class HRoomItem505 : public HRoomItemBase {};
class HRoomItemDeactive505 : public HRoomItemDeactive {};
class HRoomItemWitlSlot505 : public HRoomItemWithSlot {};
// Level 507.
class HRoomItem507 : public HRoomItemBase {};
class HRoomItemDeactive507 : public HRoomItemDeactive {};
class HRoomItemWithSlot507 : public HRoomItemWithSlot {};
// Level 508.
class HRoomItem508 : public HRoomItemBase {};
class HRoomItemDeactive508 : public HRoomItemDeactive {};
class HRoomItemWithSlot508 : public HRoomItemWithSlot {};
// Level 532.
class HRoomItem532 : public HRoomItemBase {};
class HRoomItemDeactive532 : public HRoomItemDeactive {};
class HRoomItemWithSlot532 : public HRoomItemWithSlot {};
// Level 533.
class HRoomItem533 : public HRoomItemBase {};
class HRoomItemDeactive533 : public HRoomItemDeactive {};
class HRoomItemWithSlot533 : public HRoomItemWithSlot {};
// Level 534.
class HRoomItem534 : public HRoomItemBase {};
class HRoomItemDeactive534 : public HRoomItemDeactive {};
class HRoomItemWithSlot534 : public HRoomItemWithSlot {};
// Level 542.
class HRoomItem542 : public HRoomItemBase {};
class HRoomItemDeactive542 : public HRoomItemDeactive {};
class HRoomItemWithSlot542 : public HRoomItemWithSlot {};
// Level 544.
class HRoomItem544 : public HRoomItemBase {};
class HRoomItemDeactive544 : public HRoomItemDeactive {};
class HRoomItemWithSlot544 : public HRoomItemWithSlot {};
class HRoomItemStack544 : public HRoomItemStack {};

}  // namespace game
