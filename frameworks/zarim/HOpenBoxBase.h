#pragma once
// A box that holds loose items until it is tapped open; each push throws the next item to a
// random spot of the visible room. HSpineBox is its skeletal form.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Collider2D.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "frameworks/zarim/ItemConfig.h"

namespace game {

class HRoomItemBase;

class HOpenBoxBase : public HEventTriggerMonoBehavior {
public:
    /// The batches, emptied front to back; the last one must empty last.
    std::vector<ItemConfig> itemConfigs;
    /// Asked whether a touch was a pan.
    engine::Ref<HCameraControl> cam;
    /// The tap area.
    engine::Ref<engine::Collider2D> coll2d;
    engine::Ref<engine::AudioClip> pushItemSfx;
    engine::Ref<engine::AudioClip> appearSfx;
    engine::Ref<engine::AudioClip> disAppearSfx;
    /// Its local y sets the lowest landing height.
    engine::Ref<engine::Transform> startTf;
    /// World units kept free at the screen's left and right edges.
    float marginLeft = 1;
    float marginRight = 1;
    /// World units added to the lowest landing height.
    float marginBottom = 2;
    /// Seconds of an item's jump.
    float durationPushItem = 0.3f;
    /// For every pushed item, before its jump starts.
    engine::MulticastAction<HRoomItemBase*> OnEndPushItem;
    /// When the emptied box has left.
    engine::MulticastAction<> OnEndPushAllItem;
    /// Taps and pushes are ignored.
    bool isBlock = false;
    bool isOpen = false;

    /// Blocks every waiting item and shuffles the batches marked random.
    void Awake() override;
    /// Ignored while blocked or when the touch was a pan.
    void MouseUp(engine::PointerEventData& eventData) override;
    /// Shows the box.
    virtual void OnAppear();
    virtual void OnDisAppear() {}
    virtual void OnClickBox() {}
    /// The tap sound and a medium impulse.
    virtual void PlaySoundAndVibrate();
    /// Pushes the first item of the batch (none: nothing).
    virtual void OnPushItem(std::vector<engine::Ref<HRoomItemBase>>* items);

    void BlockControl(bool block) { isBlock = block; }
    /// The first batch that still has items; null when every batch is empty.
    [[nodiscard]] std::vector<engine::Ref<HRoomItemBase>>* GetListItems();
    /// Whether any batch still holds an item.
    [[nodiscard]] bool HasItemsLeft() const;
};

}  // namespace game
