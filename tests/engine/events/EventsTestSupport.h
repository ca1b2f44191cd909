#pragma once
// Pieces the pointer-event tests share: components that write down every event they receive,
// 2D sprites with box colliders under the 2D test camera, UI squares, and world points on screen.

#include <string>
#include <utility>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "../ui/UITestSupport.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/testing/ScreenPoints.h"

namespace engine::test {

/// Every event, as "<object> <event>", in the order received, with a copy of its data.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<PointerEventData> data;

    void Add(std::string line, const PointerEventData& event = {}) {
        lines.push_back(std::move(line));
        data.push_back(event);
    }
    [[nodiscard]] size_t Count(const std::string& line) const {
        size_t n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
    /// The lines of one object, without its name.
    [[nodiscard]] std::vector<std::string> Of(const std::string& object) const {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind(object + " ", 0) == 0) out.push_back(l.substr(object.size() + 1));
        return out;
    }
    /// The data of the first event with this line; throws when there was none.
    [[nodiscard]] const PointerEventData& First(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return data[i];
        throw std::out_of_range("no event " + line);
    }
    void Clear() {
        lines.clear();
        data.clear();
    }
};

// Handler groups a recorder can take; the recorder's single Note overrides every group's.
struct RecordsPress : IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    virtual void Note(const char* what, PointerEventData& e) = 0;
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
};
struct RecordsDrag : IInitializePotentialDragHandler,
                     IBeginDragHandler,
                     IDragHandler,
                     IEndDragHandler {
    virtual void Note(const char* what, PointerEventData& e) = 0;
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("potential-drag", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin-drag", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end-drag", e); }
};
struct RecordsHover : IPointerEnterHandler, IPointerExitHandler {
    virtual void Note(const char* what, PointerEventData& e) = 0;
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
};

template <typename... Groups>
class Recorder : public Behaviour, public Groups... {
public:
    EventLog* log = nullptr;
    void Note(const char* what, PointerEventData& e) override { log->Add(name() + " " + what, e); }
};
using PressRecorder = Recorder<RecordsPress>;
using DragRecorder = Recorder<RecordsDrag>;
using HoverRecorder = Recorder<RecordsHover>;
using FullRecorder = Recorder<RecordsPress, RecordsDrag, RecordsHover>;

/// Writes down the collider hooks.
class MouseHookRecorder : public Behaviour {
public:
    EventLog* log = nullptr;
    void OnMouseDown() override { Note("OnMouseDown"); }
    void OnMouseDrag() override { Note("OnMouseDrag"); }
    void OnMouseUp() override { Note("OnMouseUp"); }
    void OnMouseUpAsButton() override { Note("OnMouseUpAsButton"); }
    void OnMouseEnter() override { Note("OnMouseEnter"); }
    void OnMouseExit() override { Note("OnMouseExit"); }

private:
    void Note(const char* what) { log->Add(name() + " " + what); }
};

template <typename T>
T* Record(GameObject* go, EventLog& log) {
    T* recorder = go->AddComponent<T>();
    recorder->log = &log;
    return recorder;
}

/// A one-unit square sprite with a matching box collider (1 unit = 192 pixels on screen).
inline SpriteRenderer* AddSpriteWithCollider(const char* name, Vector3 position, int order = 0,
                                             Transform* parent = nullptr,
                                             Color32 color = {255, 255, 255, 255}) {
    SpriteRenderer* renderer = AddSpriteObject(name, SolidSprite(color), position, order, parent);
    renderer->gameObject()->AddComponent<BoxCollider2D>();
    return renderer;
}

/// A centred square rectangle, placed relative to its parent's centre.
inline RectSpec Square(float size, Vector2 at = {0, 0}) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {size, size}};
}

/// The screen point of a world point through the main camera.
inline Vector2 At(float x, float y, float z = 0) {
    return testing::ScreenPointOf({x, y, z});
}

}  // namespace engine::test
