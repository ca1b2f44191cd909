#pragma once
// The item box of a Kestrum room: every item starts hidden inside it; each tap pops the next one
// out (big ones first, then medium, then small) to a random point between the two spawn markers,
// where it floats until it is picked. The first tap opens the box and waits for its item to land
// before the next; after the last item the box shrinks away.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/InteractaleItem.h"
#include "frameworks/kestrum/SoundData.h"

namespace game::kestrum {

class BoxItem : public InteractaleItem {
public:
    /// Raised with each item as it lands, floating and draggable.
    engine::MulticastAction<DraggableItem*> Popped;

    std::vector<engine::Ref<DraggableItem>> _smallItems;
    std::vector<engine::Ref<DraggableItem>> _mediumItems;
    std::vector<engine::Ref<DraggableItem>> _bigItems;
    /// The parent of popped items.
    engine::Ref<engine::Transform> _itemHolderTF;
    /// Their local positions span the landing rectangle (in the holder's space).
    engine::Ref<engine::Transform> _bottomLeftSpawnPoint;
    engine::Ref<engine::Transform> _topRightSpawnPoint;
    SoundData _interactSoundData;
    /// Optional; fired "OpenFirst" on the first tap and "Open" afterwards.
    engine::Ref<engine::Animator> _animator;

    /// Every item of the box, in the order Initialize built.
    [[nodiscard]] const std::vector<engine::Ref<DraggableItem>>& ItemList() const { return _itemList; }
    [[nodiscard]] bool HasAnyItem() const { return !_availableItemStack.empty(); }
    [[nodiscard]] bool IsFirstOpenning() const { return _isFirstOpenning; }

    /// Shuffles each size group, lists small, medium, big, and hides every item in the box.
    void Initialize();
    /// Pops the next item.
    void Interact() override;
    /// Tappable, and the pointer is not over the interface.
    [[nodiscard]] bool CanInteract() const override;
    /// The idle bounce, until the first tap.
    void PlayBouncingAnim();
    /// Uniform between the two markers' local x and y; z 0.
    [[nodiscard]] engine::Vector3 GetRandomSpawnPosition() const;

private:
    void OnItemLanded(DraggableItem* item, bool firstOpening);

    std::vector<engine::Ref<DraggableItem>> _itemList;
    /// The back comes out first.
    std::vector<engine::Ref<DraggableItem>> _availableItemStack;
    engine::Tween _bouncingSequence;
    engine::Tween _poppingSequence;
    engine::Vector3 _startScale = engine::Vector3::one();
    bool _isFirstOpenning = true;
    const int32_t _openFirstAnimHash = engine::Animator::StringToHash("OpenFirst");
    const int32_t _openAnimHash = engine::Animator::StringToHash("Open");
};

}  // namespace game::kestrum
