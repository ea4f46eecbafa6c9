/*
 * Keeps pages side by side in a scroll view and brings one to rest in front after a drag or a
 * GoToPage call. The content's x position is the shared state: page i is in front at -i times the
 * viewport width, and the nearest page and the closeness are read back from it. GoToPage sets a
 * target, UILateUpdate eases toward it, and the current page changes on arrival. A drag suspends
 * the easing until it ends.
 */
#include "engine/ui/widgets/PageScroller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/widgets/PageTransitionEffect.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"

namespace engine {

ScrollRect* PageScroller::scroll() const {
    return gameObject().GetComponent<ScrollRect>();
}

// Inactive children are left out, so page numbers shift when a page is switched on or off.
std::vector<RectTransform*> PageScroller::Pages() const {
    std::vector<RectTransform*> out;
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return out;
    for (GameObject* child : c->gameObject().children())
        if (child->activeSelf())
            if (RectTransform* rt = RectTransform::Of(*child)) out.push_back(rt);
    return out;
}

int PageScroller::pageCount() const {
    return static_cast<int>(Pages().size());
}

float PageScroller::PageWidth() const {
    ScrollRect* s = scroll();
    RectTransform* vp = s ? s->viewport() : nullptr;
    return vp ? vp->rect().width : 0;
}

void PageScroller::LayoutPages() {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    RectTransform* vp = s ? s->viewport() : nullptr;
    if (!c || !vp) return;
    const auto pages = Pages();
    const Rect view = vp->rect();
    // The content: anchored to the viewport's left edge, as wide as all pages, as high as the view.
    const Vector2 pos = c->anchoredPosition();
    // The content's x is carried over, since this runs every frame and must not undo scrolling.
    c->Set({0, 0}, {0, 1}, {0, 0.5f}, {pos.x, 0}, {view.width * static_cast<float>(pages.size()), 0});
    // Pages are placed by their centre: with a view 800 wide, page 1 sits at 800 * 1.5 = 1200.
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {view.width * (static_cast<float>(i) + 0.5f), 0},
                      {view.width, 0});
}

float PageScroller::ContentXForPage(int page) const {
    return -PageWidth() * static_cast<float>(page);
}

int PageScroller::NearestPage() const {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    const float w = PageWidth();
    const int n = pageCount();
    if (!c || w <= 0 || n == 0) return 0;
    // With width 800 and x = -1300, 1.625 rounds to page 2; positions beyond either end clamp to
    // the first or last page.
    return std::clamp(static_cast<int>(std::lround(-c->anchoredPosition().x / w)), 0, n - 1);
}

float PageScroller::PageCloseness(int page) const {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    const float w = PageWidth();
    if (!c || w <= 0) return 0;
    // With width 800 and x = -1300, page 1 is 0.625 away and gets 0.375, while page 2 gets 0.625.
    const float offset = -c->anchoredPosition().x / w - static_cast<float>(page);
    return Mathf::Clamp01(1 - std::fabs(offset));
}

void PageScroller::GoToPage(int page, bool immediate) {
    const int n = pageCount();
    if (n == 0) return;
    targetPage_ = std::clamp(page, 0, n - 1);
    LayoutPages();
    // Leftover scroll velocity would otherwise carry the content off the target.
    if (ScrollRect* s = scroll()) s->StopMovement();
    if (immediate) {
        if (ScrollRect* s = scroll()) {
            RectTransform* c = s->content();
            if (c) c->SetAnchoredPosition({ContentXForPage(targetPage_), c->anchoredPosition().y});
        }
        snapping_ = false;
        if (targetPage_ != currentPage_) {
            currentPage_ = targetPage_;
            onPageChanged_.Invoke(currentPage_);
        }
        return;
    }
    snapping_ = true;
}

void PageScroller::AddPage(GameObject& page) {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return;
    RectTransform::Ensure(page);
    page.SetParent(&c->gameObject(), false);
    LayoutPages();
}

void PageScroller::OnEnable() {
    UISystem::EnsureInstalled();
    UISystem::RegisterLateUpdater(*this);
    registered_ = true;
}

void PageScroller::OnDisable() {
    // registered_ lets OnDisable and OnDestroy both run while the updater is unregistered just
    // once.
    if (registered_) UISystem::UnregisterLateUpdater(*this);
    registered_ = false;
    dragging_ = false;
}

void PageScroller::OnDestroy() {
    if (registered_) UISystem::UnregisterLateUpdater(*this);
    registered_ = false;
}

void PageScroller::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0) return;
    dragging_ = true;
    snapping_ = false;
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    dragStartX_ = c ? c->anchoredPosition().x : 0;
    dragStartTime_ = Time::realtimeSinceStartup();
}

void PageScroller::OnEndDrag(PointerEventData& e) {
    if (e.button != 0 || !dragging_) return;
    dragging_ = false;
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    int page = NearestPage();
    // The floor of 1 ms keeps the division finite when no time has passed.
    const float seconds = std::max(Time::realtimeSinceStartup() - dragStartTime_, 1e-3f);
    const float vx = c ? (c->anchoredPosition().x - dragStartX_) / seconds : 0;
    // Applies only when the drag hasn't already reached another page: -100 units in 0.1 s is -1000
    // per second, beyond the default 600, so the view goes on to the next page. GoToPage clamps
    // the result at the ends.
    if (page == currentPage_ && std::fabs(vx) > swipeVelocity) page += vx < 0 ? 1 : -1;
    GoToPage(page);
}

void PageScroller::UILateUpdate() {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c || !isActiveAndEnabled()) return;
    LayoutPages();
    if (snapping_ && !dragging_) {
        s->StopMovement();
        const float target = ContentXForPage(targetPage_);
        const float x = c->anchoredPosition().x;
        // Exponential easing, independent of the frame rate: at speed 12 and 1/60 s, k is 1 -
        // e^-0.2, about 0.18 of the remaining way.
        const float k = 1 - std::exp(-snapSpeed * Time::unscaledDeltaTime());
        float nx = x + (target - x) * k;
        // The easing alone only approaches the target, so the last half unit is jumped.
        if (std::fabs(target - nx) < 0.5f) {
            nx = target;
            snapping_ = false;
        }
        c->SetAnchoredPosition({nx, c->anchoredPosition().y});
        if (!snapping_ && currentPage_ != targetPage_) {
            currentPage_ = targetPage_;
            onPageChanged_.Invoke(currentPage_);
        }
    }
    // Pages are listed again here because a handler of onPageChanged may have added or removed
    // some.
    const auto pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const float closeness = PageCloseness(static_cast<int>(i));
        for (PageTransitionEffect* effect : pages[i]->gameObject().GetComponents<PageTransitionEffect>())
            if (effect->isActiveAndEnabled()) effect->OnTransition(closeness);
    }
}

}  // namespace engine
