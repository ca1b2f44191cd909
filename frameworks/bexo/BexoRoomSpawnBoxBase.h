#pragma once
// A Bexo box: holds the room's objects until a tap; each push throws the next object to a random
// spot of the room in view, tilted. A finger on the box holds the camera still.
// BexoRoomSpineBox is its skeletal form.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Collider2D.h"
#include "frameworks/bexo/BexoRoomEventTrigger.h"
#include "frameworks/bexo/BexoRoomMoveCam.h"
#include "frameworks/bexo/ItemConfig.h"

namespace game {

class BexoRoomItemBase;

class BexoRoomSpawnBoxBase : public BexoRoomEventTrigger {
public:
    engine::Ref<BexoRoomMoveCam> cam;
    /// The lists, used front to back.
    std::vector<bexo::ItemConfig> itemConfigs;
    /// Takes the taps.
    engine::Ref<engine::Collider2D> coll2d;
    /// The child "StartTf": its local y (plus marginBottom) is the lowest landing height.
    engine::Ref<engine::Transform> startTf;
    engine::Ref<engine::AudioClip> pushItemSfx;
    engine::Ref<engine::AudioClip> appearSfx;
    engine::Ref<engine::AudioClip> disAppearSfx;
    /// World units kept free at the view's left and right edges.
    float marginLeft = 1;
    float marginRight = 1;
    /// World units added to the lowest landing height.
    float marginBottom = 3;
    /// Seconds of an object's jump.
    float durationPushItem = 0.3f;
    /// The box has left.
    engine::MulticastAction<> OnEndPushAllItem;
    /// Taps and pushes are ignored.
    bool isBlock = false;
    /// Opened by its first tap.
    bool isOpen = false;

    /// Holds the camera (unless the box or the room is blocked).
    void MouseDown(engine::PointerEventData& eventData) override;
    /// Ends its hold of the camera and, unless the box or the room is blocked, OnClickBox.
    void MouseUp(engine::PointerEventData& eventData) override;
    /// Authoring helper: the camera mover of the scene, the box's collider and its child "StartTf".
    virtual void EditorGetRef();
    /// Shows the box.
    virtual void OnAppear();
    /// Ends its hold of the camera, if it has one.
    virtual void OnDisAppear();
    virtual void OnClickBox() {}
    /// Shuffles the lists marked random.
    void Awake() override;
    /// Pushes the first object of the list (nothing for an empty list) and removes it.
    virtual void OnPushItem(std::vector<engine::Ref<BexoRoomItemBase>>& items);

    void BlockControl(bool value) { isBlock = value; }
    /// The first list that still holds objects, or null. Rooms may replace it.
    [[nodiscard]] virtual std::vector<engine::Ref<BexoRoomItemBase>>* GetListItems();
    /// Whether any list still holds an object.
    [[nodiscard]] bool HasItemsLeft() const;

protected:
    [[nodiscard]] bool IgnoresTaps() const;

private:
    /// This box holds the camera (a finger pressed it and has not left it).
    bool holdsCamera_ = false;
};

}  // namespace game
