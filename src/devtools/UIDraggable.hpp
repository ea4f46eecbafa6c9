#pragma once
// A list item the user drags across its parent with one finger or the left mouse button. The item
// follows the pointer exactly at any canvas scale: the distance dragged is divided by the scale of the
// panning canvas (PinchZoomAndPan) when one exists. The begin position is taken again at the end of
// every move, so successive drags add up. (The root canvas's scale is divided out as well, so the item
// also follows the pointer at any window size.)

#include "engine/core/Math.hpp"
#include "engine/ui/events/PointerEventData.hpp"
#include "ui/UIBehaviour.hpp"

class UIDraggable : public UIBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    engine::Vector2 previousDeltaMove;

    // The begin position becomes the current anchored position.
    void Init();
    void SetBeginAnchoredPosition(engine::Vector2 position) { _beginAnchoredPosition = position; }
    bool isDragging() const { return _isDragging; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Anchored position = begin + delta.
    virtual void OnDragAction(engine::Vector2 delta);
    // A move applied from outside a drag (an undo or redo of one): the move, then the new position
    // becomes the begin position.
    virtual void OnDragActionUndoRedo(engine::Vector2 delta);
    virtual void OnBeginDragAction() {}
    virtual void OnEndDragAction();

protected:
    engine::Vector2 _beginDragPosition;
    engine::Vector2 _currentDragPosition;
    engine::Vector2 _beginAnchoredPosition;
    bool _isDragging = false;

private:
    // A second finger, or any button but the primary one, moves nothing.
    static bool Ignored(const engine::PointerEventData& e);
};
