/*
 * Keeps the registered canvases, animators, layout controllers and late updaters in one static
 * state and drives them from two frame hooks and a render overlay. The UI phase places canvases,
 * runs animators, lays out, runs the late updaters and lays out again, so drawing sees their
 * changes. The lists hold plain pointers that own nothing, so whatever registers must unregister
 * before it is destroyed.
 */
#include "engine/ui/core/UISystem.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/CanvasRenderer.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/layout/LayoutController.hpp"

namespace engine {
namespace {

struct State {
    std::vector<Canvas*> canvases;
    std::vector<Animator*> animators;
    std::vector<LayoutController*> layouts;
    std::vector<IUILateUpdater*> lateUpdaters;
    std::uint64_t nextCanvasIndex = 1;
    Engine::HookId inputHook = 0, uiHook = 0;
    RenderPipeline::OverlayId overlay = 0;
    bool inLayout = false;
};

// A function-local static is built on first use, so registration works however early it happens.
State& S() {
    static State state;
    return state;
}

template <class T>
void AddUnique(std::vector<T*>& v, T* p) {
    // Registering twice keeps one entry, so one Remove undoes it. Registration order is kept and
    // later breaks ties in the layout sort.
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
template <class T>
void Remove(std::vector<T*>& v, T* p) {
    std::erase(v, p);
}

// Counts ancestors: a root gives 0, its child 1.
int Depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        ++d;
    return d;
}

}  // namespace

void UISystem::EnsureInstalled() {
    State& s = S();
    // Each piece once; what Engine::ResetAll (hooks) or the test host (overlays) dropped is put back.
    if (!Engine::HasHook(s.inputHook))
        s.inputHook = Engine::AddHook(
            FramePhase::Input, [] { EventSystem::current().Process(); }, 1000);
    if (!Engine::HasHook(s.uiHook))
        s.uiHook = Engine::AddHook(
            FramePhase::UI, [] { RunUIPhase(); }, 0);
    if (!RenderPipeline::HasOverlay(s.overlay))
        s.overlay = RenderPipeline::AddOverlay(1000, [] { DrawCanvases(); });
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    AddUnique(S().canvases, &canvas);
}
void UISystem::UnregisterCanvas(Canvas& canvas) {
    Remove(S().canvases, &canvas);
}
std::uint64_t UISystem::NextCanvasIndex() {
    return S().nextCanvasIndex++;
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : S().canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    });
    return out;
}

void UISystem::RegisterAnimator(Animator& a) {
    AddUnique(S().animators, &a);
}
void UISystem::UnregisterAnimator(Animator& a) {
    Remove(S().animators, &a);
}
void UISystem::RegisterLayoutController(LayoutController& c) {
    AddUnique(S().layouts, &c);
}
void UISystem::UnregisterLayoutController(LayoutController& c) {
    Remove(S().layouts, &c);
}
void UISystem::RegisterLateUpdater(IUILateUpdater& u) {
    AddUnique(S().lateUpdaters, &u);
}
void UISystem::UnregisterLateUpdater(IUILateUpdater& u) {
    Remove(S().lateUpdaters, &u);
}

Vector2 UISystem::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UISystem::UpdateLayout() {
    State& s = S();
    // A nested call made from inside a layout pass returns here instead of starting the passes
    // over.
    if (s.inLayout) return;
    bool dirty = false;
    // One dirty controller is enough to run all enabled ones, since a size change can reach both
    // parents and children.
    for (LayoutController* c : s.layouts)
        if (c->isActiveAndEnabled() && c->IsDirty()) {
            dirty = true;
            break;
        }
    if (!dirty) return;
    s.inLayout = true;
    struct Item {
        LayoutController* c;
        int depth;
        std::size_t order;
    };
    std::vector<Item> items;
    items.reserve(s.layouts.size());
    for (std::size_t i = 0; i < s.layouts.size(); ++i) {
        LayoutController* c = s.layouts[i];
        if (c->isActiveAndEnabled()) items.push_back({c, Depth(c->gameObject()), i});
    }
    // Outermost first; on one object the self-sizing controllers (fitters) first.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.c->isSelfController() != b.c->isSelfController()) return a.c->isSelfController();
        return a.order < b.order;
    });
    // Inputs are gathered deepest first, so a parent can use what its children have just
    // calculated.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        it->c->CalculateLayoutInputHorizontal();
    // Sizes are then set outermost first, so a child works inside its parent's new width.
    for (auto& item : items)
        item.c->SetLayoutHorizontal();
    // Height comes after all widths are set, because it may depend on them, as with wrapped text.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        it->c->CalculateLayoutInputVertical();
    for (auto& item : items)
        item.c->SetLayoutVertical();
    // Signatures are stored only once both axes are set, so they record the settled state.
    for (auto& item : items)
        item.c->StoreSignature();
    s.inLayout = false;
}

void UISystem::RunUIPhase() {
    State& s = S();
    // Iterates a copy, so a change to the canvas list during placement cannot invalidate the loop.
    for (Canvas* c : std::vector<Canvas*>(s.canvases))
        if (c->isActiveAndEnabled()) c->UpdateRootPlacement();
    // Animators may add or remove animators while they run (events): iterate a snapshot of handles.
    std::vector<Ref<Animator>> animators(s.animators.begin(), s.animators.end());
    for (auto& ref : animators)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->UpdateAnimator();
    UpdateLayout();
    // These are plain pointers, so each one is looked up in the live list before its call: an
    // updater unregistered by an earlier one is skipped, and one added now waits for the next
    // frame.
    std::vector<IUILateUpdater*> late = s.lateUpdaters;
    for (IUILateUpdater* u : late)
        if (std::find(s.lateUpdaters.begin(), s.lateUpdaters.end(), u) != s.lateUpdaters.end())
            u->UILateUpdate();
    // Picks up layout changes made by the late updaters; returns early when nothing is dirty.
    UpdateLayout();
}

void UISystem::DrawCanvases() {
    // Lower sorting orders are drawn first, so higher ones end up on top.
    for (Canvas* c : RootCanvases())
        CanvasRenderer::Draw(*c);
}

}  // namespace engine
