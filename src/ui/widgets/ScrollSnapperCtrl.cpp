/*
 * Moves a scroll bar onto evenly spaced pages by covering a fraction of the remaining distance
 * each frame. Update first rebuilds the page positions from the child count, then runs the
 * requested move, then the pointer or settling step, and last the page scales. PageAt links these
 * steps by turning scrollPos into a page index.
 */
#include "ui/widgets/ScrollSnapperCtrl.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/widgets/Scrollbar.hpp"

namespace {

// The clamp keeps a long frame from overshooting: a t of 1.5 lands exactly on the goal.
float Toward(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

int ScrollSnapperCtrl::PageAt(float value) const {
    if (pos.size() < 2) return -1;
    // With 5 pages the spacing is 0.25 and h 0.125, so 0.3 falls to page 1 (0.125 to 0.375). Both
    // ends are open: exactly 0.125 belongs to no page.
    const float h = (pos[1] - pos[0]) / 2;
    for (std::size_t i = 0; i < pos.size(); ++i)
        if (pos[i] - h < value && value < pos[i] + h) return static_cast<int>(i);
    return -1;
}

void ScrollSnapperCtrl::Update() {
    const auto pages = gameObject().children().Snapshot();
    const std::size_t n = pages.size();
    // Also guards the division by n - 1 below.
    if (n < 2) return;
    const float d = 1.0f / static_cast<float>(n - 1);
    pos.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        pos[i] = d * static_cast<float>(i);
    engine::Scrollbar* bar = scrollbar.get();
    if (bar == nullptr) return;

    if (isSnapping) {
        const int target = std::clamp(itemIndex, 0, static_cast<int>(n) - 1);
        if (PageAt(scrollPos) >= 0)
            bar->SetValue(
                Toward(bar->value(), pos[static_cast<std::size_t>(target)], engine::Time::deltaTime()));
        time += engine::Time::deltaTime();
        if (time > 1.0f) {
            time = 0;
            isSnapping = false;
        }
    }

    const int page = PageAt(scrollPos);
    if (engine::Input::GetMouseButton(0))
        scrollPos = bar->value();
    else if (page >= 0)
        bar->SetValue(Toward(bar->value(), pos[static_cast<std::size_t>(page)], 0.1f));

    // Between bands or beyond the ends there is no page, and the scales stay as they are.
    if (page < 0) return;
    if (page != loggedPage_) {
        loggedPage_ = page;
        engine::Debug::LogWarning("Current Selected Level" + std::to_string(page));
    }
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform& t = pages[i]->transform();
        const float goal = static_cast<int>(i) == page ? 1.0f : 0.8f;
        const engine::Vector3 s = t.localScale();
        t.SetLocalScale({Toward(s.x, goal, 0.1f), Toward(s.y, goal, 0.1f), 0});
    }
}
