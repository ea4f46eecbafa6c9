/*
 * Draws a frame by picking and sorting the renderers each camera sees, then running the overlays
 * on the screen. Control passes from RenderFrame to DrawCamera, then to Collect, which filters the
 * list from ActiveCandidates, itself a subset of Candidates. Both lists, the overlays, the hook
 * and the counts live in one static PipelineState reached through P(). The lists are rebuilt only
 * when the engine's counters or the active scene change, so a change to the hierarchy or to an
 * object's activity has to show in those counters.
 */
#include "engine/render/RenderPipeline.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SortingLayer.hpp"

namespace engine {
namespace {

struct Overlay {
    RenderPipeline::OverlayId id;
    int order;
    std::function<void()> draw;
};

struct PipelineState {
    // 0 means no hook is installed.
    Engine::HookId hook = 0;
    std::vector<Overlay> overlays;
    // Ids start at 1, which leaves 0 free to mean no overlay.
    RenderPipeline::OverlayId nextOverlay = 1;
    RenderPipeline::Stats stats;  // of the frame being drawn
    RenderPipeline::Stats last;   // of the last whole frame
    struct Item {
        PackedDrawKey key;
        Renderer* renderer;
    };
    std::vector<Item> items;  // reused between cameras
    // Every renderer in the scenes, active or not, in hierarchy order: the tree walk is redone only
    // when the tree has changed since (Engine::treeVersion) or an object was freed, not for every
    // camera every frame. So every one listed is alive.
    struct Candidate {
        Renderer* renderer;
        GameObject* object;
    };
    std::vector<Candidate> candidates;
    // The tree version, free count and active scene the candidate list was built for; a difference
    // in one of them makes it stale.
    std::uint64_t candidatesVersion = 0;
    std::uint64_t candidatesFreeCount = 0;
    // Only compared as an address, not dereferenced.
    const Scene* candidatesScene = nullptr;
    // Those of them on objects active in the hierarchy, in the same order, picked again only once
    // an object's activity changed since (most renderers that do not draw sit in inactive pools).
    std::vector<Candidate> active;
    // The candidatesVersion and activity version that the active list was built from.
    std::uint64_t activeVersion = 0;
    std::uint64_t activeActivity = 0;
};

PipelineState& P() {
    static PipelineState s;
    return s;
}

// The component as a renderer, or null. Whether a dynamic type is a renderer is found by one
// dynamic_cast per type and kept, keyed by its type_info: a frame asks for every component of every
// object, and most are not renderers.
Renderer* AsRenderer(Component* c) {
    struct Known {
        const std::type_info* type = nullptr;
        bool renderer = false;
    };
    static std::array<Known, 256> table;  // open addressing on the type_info's address
    const std::type_info* type = &typeid(*c);
    // The shift drops the low bits, which vary little between aligned addresses. An address of
    // 0x1230 gives 0x123, or 291, and so slot 35; if another type holds it, the probe goes on to
    // 36, and from 255 back to 0.
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % table.size();
    for (std::size_t probe = 0; probe < table.size(); ++probe, slot = (slot + 1) % table.size()) {
        Known& k = table[slot];
        // The same type_info means the same dynamic type, so the stored answer holds for this
        // component and the cheaper static_cast is enough.
        if (k.type == type) return k.renderer ? static_cast<Renderer*>(c) : nullptr;
        // Entries are never removed, so the first empty slot proves the type has not been seen
        // yet.
        if (k.type == nullptr) {
            Renderer* r = dynamic_cast<Renderer*>(c);
            k = {type, r != nullptr};
            return r;
        }
    }
    return dynamic_cast<Renderer*>(c);  // the table is full: more types than it holds
}

// Walks depth first, an object before its children, which gives the hierarchy order that Collect
// later numbers.
void GatherRenderers(GameObject& o, std::vector<PipelineState::Candidate>& out) {
    for (Component* c : o.components())
        if (Renderer* r = AsRenderer(c)) out.push_back({r, &o});
    for (GameObject* child : o.children())
        GatherRenderers(*child, out);
}

const std::vector<PipelineState::Candidate>& Candidates() {
    auto& p = P();
    const Scene* active = &SceneManager::GetActiveScene();
    if (p.candidatesVersion == Engine::treeVersion() && p.candidatesScene == active &&
        p.candidatesFreeCount == Object::FreeCount())
        return p.candidates;
    // Forces ActiveCandidates to pick again. After a freed object or a scene switch alone the tree
    // version may be unchanged, and its own check would then keep a list with old pointers.
    p.activeVersion = 0;
    p.candidates.clear();
    // The active scene comes first, so its renderers get lower sequence numbers than the
    // persistent scene's.
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()})
        for (GameObject* root : scene->rootObjects())
            GatherRenderers(*root, p.candidates);
    p.candidatesVersion = Engine::treeVersion();
    p.candidatesScene = active;
    p.candidatesFreeCount = Object::FreeCount();
    return p.candidates;
}

const std::vector<PipelineState::Candidate>& ActiveCandidates() {
    // Must run before the check below, since it may rebuild the full list and reset activeVersion.
    const std::vector<PipelineState::Candidate>& all = Candidates();
    auto& p = P();
    if (p.activeVersion == p.candidatesVersion && p.activeActivity == Engine::activityVersion())
        return p.active;
    p.active.clear();
    for (const PipelineState::Candidate& candidate : all)
        if (candidate.object->activeInHierarchy()) p.active.push_back(candidate);
    p.activeVersion = p.candidatesVersion;
    p.activeActivity = Engine::activityVersion();
    return p.active;
}

// Applies the tests that can change without moving a version counter (enabled, pending destroy,
// layer, z), so they run afresh for each camera.
void Collect(const Camera& cam, const CameraView& view, std::vector<PipelineState::Item>& out) {
    out.clear();
    std::uint32_t seq = 0;
    const unsigned mask = static_cast<unsigned>(cam.cullingMask);
    for (const PipelineState::Candidate& candidate : ActiveCandidates()) {
        GameObject& o = *candidate.object;
        Renderer* r = candidate.renderer;
        if (!r->enabled() || r->isPendingDestroy()) continue;
        const int layer = o.layer;
        // The range test comes before the shift because shifting a 32-bit value by a negative
        // count or by 32 or more is undefined. With mask 5 (bits 0 and 2), layers 0 and 2 pass and
        // layer 1 is skipped.
        if (layer < 0 || layer >= 32 || (mask & (1u << layer)) == 0) continue;
        const float z = o.transform().position().z;
        if (z < view.nearZ || z > view.farZ) continue;
        // std::sort does not keep the order of equal elements, so the key carries a sequence
        // number counted in hierarchy order.
        out.push_back(
            {Pack(DrawKey{SortingLayer::GetLayerValueFromID(r->sortingLayerID), r->sortingOrder, z, seq++}),
             r});
    }
    std::sort(out.begin(), out.end(), [](const PipelineState::Item& a, const PipelineState::Item& b) {
        return DrawsBefore(a.key, b.key);
    });
}

// Draws one camera into `target` (null: the screen). Graphics must already target it.
void DrawCamera(Camera& cam, int targetWidth, int targetHeight) {
    auto& p = P();
    if (cam.clearFlags == CameraClearFlags::SolidColor) Graphics::Clear(cam.backgroundColor);
    const CameraView view = cam.View(targetWidth, targetHeight);
    Collect(cam, view, p.items);
    for (auto& item : p.items) {
        Renderer* r = item.renderer;
        // The label is built in a lambda, so the string is put together only if RunGuarded calls
        // it.
        RunGuarded([r] { return "Draw of " + TypeName(typeid(*r)) + " on '" + r->gameObject().name() + "'"; },
                   [&] { r->Draw(view); });
    }
    p.stats.renderers += static_cast<int>(p.items.size());
    ++p.stats.cameras;
    // Sends this camera's batch out while its target is still set; RenderInto switches the target
    // back right after.
    Graphics::Flush();
}

void RenderInto(Camera& cam, RenderTexture* target) {
    RenderTexture* previous = Graphics::renderTarget();
    Graphics::SetRenderTarget(target);
    // Read after the switch, so the size is that of the new target and not of the previous one.
    const Vector2Int size = Graphics::TargetSize();
    DrawCamera(cam, size.x, size.y);
    Graphics::SetRenderTarget(previous);
}

}  // namespace

void RenderPipeline::Install() {
    auto& p = P();
    // Without this a second Install would leave two hooks and draw each frame twice.
    if (p.hook) Engine::RemoveHook(p.hook);
    p.hook = Engine::AddHook(
        FramePhase::Render, [] { RenderFrame(); }, 0);
}

void RenderPipeline::Uninstall() {
    auto& p = P();
    if (p.hook) Engine::RemoveHook(p.hook);
    p.hook = 0;
}

RenderPipeline::OverlayId RenderPipeline::AddOverlay(int order, std::function<void()> draw) {
    auto& p = P();
    Overlay o{p.nextOverlay++, order, std::move(draw)};
    // upper_bound finds the place after overlays of equal order, which keeps registration order
    // among them. With orders 0, 5, 5, 10, a new 5 goes to index 3, just before the 10.
    auto pos = std::upper_bound(p.overlays.begin(), p.overlays.end(), o.order,
                                [](int ord, const Overlay& x) { return ord < x.order; });
    const OverlayId id = o.id;
    p.overlays.insert(pos, std::move(o));
    return id;
}

void RenderPipeline::RemoveOverlay(OverlayId id) {
    std::erase_if(P().overlays, [id](const Overlay& o) { return o.id == id; });
}

bool RenderPipeline::HasOverlay(OverlayId id) {
    return id != 0 && std::any_of(P().overlays.begin(), P().overlays.end(),
                                  [id](const Overlay& o) { return o.id == id; });
}

void RenderPipeline::RenderFrame() {
    auto& p = P();
    // Starts from zero, so cameras rendered by direct calls between frames do not enter this
    // frame's counts.
    p.stats = {};
    if (!RenderDevice::Current()) {
        p.last = {};
        return;
    }
    Graphics::BeginFrame();
    const std::vector<Camera*> cams = Camera::allCameras();
    // Texture cameras go first, so that screen cameras and overlays can show what they drew in
    // this same frame.
    for (Camera* cam : cams)
        if (cam->targetTexture) RenderInto(*cam, cam->targetTexture.get());
    bool first = true;
    for (Camera* cam : cams) {
        if (cam->targetTexture) continue;
        // Only the first screen camera gets this clear; a later one without SolidColor draws on
        // top of what the earlier cameras left.
        if (first && cam->clearFlags != CameraClearFlags::SolidColor) Graphics::Clear(Color::black());
        first = false;
        DrawCamera(*cam, Graphics::TargetSize().x, Graphics::TargetSize().y);
    }
    // Still true when no camera drew to the screen, so overlays start from black and not from old
    // contents.
    if (first) Graphics::Clear(Color::black());
    // Overlays over a snapshot of ids: one may add or remove overlays.
    std::vector<OverlayId> ids;
    for (auto& o : p.overlays)
        ids.push_back(o.id);
    for (OverlayId id : ids) {
        auto it =
            std::find_if(p.overlays.begin(), p.overlays.end(), [id](const Overlay& o) { return o.id == id; });
        // An overlay removed by an earlier one in this loop is skipped, and one added during the
        // loop waits for the next frame.
        if (it == p.overlays.end()) continue;
        // A copy, because the overlay may remove itself or add others, which would destroy or move
        // the stored function while it runs.
        auto draw = it->draw;
        Graphics::SetRenderTarget(nullptr);
        RunGuarded([id] { return "render overlay #" + std::to_string(id); }, draw);
    }
    Graphics::SetRenderTarget(nullptr);
    // Comes before the counts are read, so that the last batch is included in them.
    Graphics::Flush();
    p.stats.batches = Graphics::batchCount();
    p.stats.fills = Graphics::fillCount();
    p.stats.copies = Graphics::copyCount();
    p.stats.vertices = Graphics::vertexCount();
    // Published only at the end, so a caller asking during a frame gets the previous frame's
    // counts.
    p.last = p.stats;
}

// A camera with no target texture passes null here and draws to the screen.
void RenderPipeline::RenderCamera(Camera& camera) {
    if (!RenderDevice::Current()) return;
    RenderInto(camera, camera.targetTexture.get());
}

void RenderPipeline::RenderCameraToTexture(Camera& camera, RenderTexture& target) {
    if (!RenderDevice::Current()) return;
    RenderInto(camera, &target);
}

// Collects into its own vector and leaves the one DrawCamera iterates alone, though it shares and
// may refresh the cached candidate lists.
std::vector<Renderer*> RenderPipeline::CollectDrawList(const Camera& camera) {
    std::vector<PipelineState::Item> items;
    Collect(camera, camera.View(), items);
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& i : items)
        out.push_back(i.renderer);
    return out;
}

void RenderPipeline::ClearOverlays() {
    P().overlays.clear();
}

const RenderPipeline::Stats& RenderPipeline::lastFrameStats() {
    return P().last;
}

}  // namespace engine
