#pragma once
// A snapping page scroller, on the object of a horizontal ScrollRect: the content's active children
// are pages, each sized to the viewport and laid side by side in sibling order. After a drag the
// view eases onto the nearest page, or onto the next one in the drag's direction when the drag
// (its distance over its duration) was faster than `swipeVelocity` canvas units per second. GoToPage eases
// (or jumps) to a page. onPageChanged(page) runs when the page in front changes; each page's
// PageTransitionEffect components are told its closeness every frame. Motion runs on real time.

#include "engine/core/Object.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/events/PointerEventData.hpp"
#include "engine/ui/events/UIEvent.hpp"

namespace engine {

class GameObject;
class ScrollRect;
class RectTransform;

class PageScroller : public Component,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public IUILateUpdater {
public:
    float snapSpeed = 12;       // 1/s: the fraction of the remaining way covered per second is 1 - e^-speed
    float swipeVelocity = 600;  // canvas units per second

    int pageCount() const;
    int currentPage() const { return currentPage_; }
    // Clamped to the pages; `immediate` jumps without easing.
    void GoToPage(int page, bool immediate = false);
    void NextPage() { GoToPage(currentPage_ + 1); }
    void PreviousPage() { GoToPage(currentPage_ - 1); }
    // Moves `page` under the content as the last page.
    void AddPage(GameObject& page);
    bool isSnapping() const { return snapping_; }
    // Closeness of a page to the front (see PageTransitionEffect).
    float PageCloseness(int page) const;

    UIEvent<int>& onPageChanged() { return onPageChanged_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void UILateUpdate() override;

private:
    ScrollRect* scroll() const;
    std::vector<RectTransform*> Pages() const;
    void LayoutPages();
    float PageWidth() const;
    float ContentXForPage(int page) const;
    int NearestPage() const;

    int currentPage_ = 0;
    int targetPage_ = 0;
    bool snapping_ = false;
    bool dragging_ = false;
    bool registered_ = false;
    float dragStartX_ = 0, dragStartTime_ = 0;
    UIEvent<int> onPageChanged_;
};

}  // namespace engine
