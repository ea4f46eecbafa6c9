#include "engine/ui/core/CanvasRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Graphic.hpp"
#include "engine/ui/graphics/RectMask.hpp"

namespace engine {
namespace {

CanvasRenderer::Stats g_stats;

// Pixel rectangle in target coordinates (top-left origin).
struct ClipRect {
    float x0, y0, x1, y1;
    bool Overlaps(const Rect& b) const { return b.xMax() > x0 && b.x < x1 && b.yMax() > y0 && b.y < y1; }
};

struct Context {
    Canvas* canvas;
    float sx, sy, targetW, targetH;
    float canvasScale = 1;
    std::uint64_t mappingKey;
    // The batch being filled: triangles with one texture (null: untextured), or plain rectangles.
    const Texture* texture = nullptr;
    std::optional<ClipRect> batchClip;
    bool batchOpen = false;
    bool batchFills = false;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::pair<Rect, Color>> fills;
};

bool SameClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x0 == b->x0 && a->y0 == b->y0 && a->x1 == b->x1 && a->y1 == b->y1;
}

void Flush(Context& ctx) {
    if (!ctx.batchOpen || (ctx.indices.empty() && ctx.fills.empty())) {
        ctx.batchOpen = false;
        return;
    }
    if (ctx.batchClip) {
        const ClipRect& c = *ctx.batchClip;
        const int x0 = static_cast<int>(std::floor(c.x0)), y0 = static_cast<int>(std::floor(c.y0));
        const int x1 = static_cast<int>(std::ceil(c.x1)), y1 = static_cast<int>(std::ceil(c.y1));
        Graphics::PushClipRect(RectInt{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    }
    if (ctx.batchFills) {
        for (const auto& [rect, color] : ctx.fills)
            Graphics::FillRect(rect, color);
        g_stats.fills += static_cast<int>(ctx.fills.size());
    } else {
        Graphics::DrawGeometry(ctx.texture, ctx.vertices.data(), static_cast<int>(ctx.vertices.size()),
                               ctx.indices.data(), static_cast<int>(ctx.indices.size()));
        ++g_stats.batches;
    }
    if (ctx.batchClip) Graphics::PopClipRect();
    ctx.vertices.clear();
    ctx.indices.clear();
    ctx.fills.clear();
    ctx.batchOpen = false;
}

Vector2 ToTarget(const Context& ctx, Vector2 screen) {
    return {screen.x * ctx.sx, ctx.targetH - screen.y * ctx.sy};
}

// The screen-aligned bounds of a rectangle, in target pixels.
ClipRect TargetBounds(const Context& ctx, const RectTransform& rt) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    ClipRect r{1e30f, 1e30f, -1e30f, -1e30f};
    for (auto& c : corners) {
        const Vector2 p = ToTarget(ctx, ctx.canvas->WorldToScreenPoint(c));
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

void UpdateScreenCache(Context& ctx, Graphic& g, RectTransform& rt, const UIMesh& mesh) {
    auto& cache = g.screenCache;
    if (cache.meshVersion == g.meshVersion() && cache.transformVersion == rt.version() &&
        cache.mappingVersion == ctx.mappingKey)
        return;
    cache.meshVersion = g.meshVersion();
    cache.transformVersion = rt.version();
    cache.mappingVersion = ctx.mappingKey;
    cache.vertices.resize(mesh.vertices.size());
    const Affine& m = rt.localToWorld();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        const Vector3 world = m.MultiplyPoint({v.position.x, v.position.y, 0});
        const Vector2 p = ToTarget(ctx, ctx.canvas->WorldToScreenPoint(world));
        cache.vertices[i] = {p, v.color, v.uv};
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    cache.bounds = mesh.vertices.empty() ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

void Open(Context& ctx, const Texture* tex, bool fills, const std::optional<ClipRect>& clip) {
    if (ctx.batchOpen && (fills != ctx.batchFills || tex != ctx.texture || !SameClip(clip, ctx.batchClip)))
        Flush(ctx);
    if (!ctx.batchOpen) {
        ctx.batchOpen = true;
        ctx.batchFills = fills;
        ctx.texture = tex;
        ctx.batchClip = clip;
    }
}

void Append(Context& ctx, const Texture* tex, const std::optional<ClipRect>& clip, const Graphic& g,
            float alpha, int firstVertex, int vertexCount, const std::vector<int>& indices, int firstIndex,
            int indexCount) {
    Open(ctx, tex, false, clip);
    const int base = static_cast<int>(ctx.vertices.size()) - firstVertex;
    const auto& vs = g.screenCache.vertices;
    for (int i = firstVertex; i < firstVertex + vertexCount; ++i) {
        const UIVertex& v = vs[static_cast<std::size_t>(i)];
        Color c = v.color;
        c.a *= alpha;
        ctx.vertices.push_back(Vertex{v.position, c, v.uv});
    }
    for (int i = firstIndex; i < firstIndex + indexCount; ++i)
        ctx.indices.push_back(base + indices[static_cast<std::size_t>(i)]);
}

// True when no vertex of the part shows: every alpha, times the groups' alpha, rounds to 0.
bool Invisible(const Graphic& g, float alpha, int firstVertex, int vertexCount) {
    const auto& vs = g.screenCache.vertices;
    for (int i = firstVertex; i < firstVertex + vertexCount; ++i)
        if (vs[static_cast<std::size_t>(i)].color.a * alpha >= 0.5f / 255.0f) return false;
    return true;
}

// An untextured part that is one screen-aligned rectangle of one colour (a plain panel, a bar): the
// device fills it instead of drawing two triangles.
bool AsPlainRect(const Graphic& g, const UIMesh& mesh, int firstVertex, int vertexCount, int firstIndex,
                 int indexCount, Rect& rect, Color& color) {
    if (vertexCount != 4 || indexCount != 6) return false;
    const auto& vs = g.screenCache.vertices;
    const UIVertex* v = &vs[static_cast<std::size_t>(firstVertex)];
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        if (!(v[i].color == v[0].color)) return false;
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // Every vertex on a corner of the bounds ...
    constexpr float kEps = 1e-3f;
    auto near = [](float a, float b) { return std::fabs(a - b) <= kEps; };
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = v[i].position;
        if (!(near(p.x, x0) || near(p.x, x1)) || !(near(p.y, y0) || near(p.y, y1))) return false;
    }
    // ... and the two triangles covering them once.
    float area = 0;
    for (int t = 0; t < 2; ++t) {
        Vector2 p[3];
        for (int k = 0; k < 3; ++k) {
            const int index = mesh.indices[static_cast<std::size_t>(firstIndex + t * 3 + k)] - firstVertex;
            if (index < 0 || index >= 4) return false;
            p[k] = v[index].position;
        }
        area += std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
    }
    const float box = (x1 - x0) * (y1 - y0);
    if (box <= 0 || std::fabs(area - box) > kEps * std::max(1.0f, box)) return false;
    rect = {x0, y0, x1 - x0, y1 - y0};
    color = v[0].color;
    return true;
}

// A graphic the walk found visible, with what it inherits from above.
struct Found {
    Graphic* graphic;
    RectTransform* rect;
    float alpha;
    std::optional<ClipRect> clip;
    const UIMesh* mesh = nullptr;
};

// One part of a found graphic, ready to draw: triangles with a texture (null: untextured), or a
// plain rectangle the device fills.
struct Item {
    const Found* found;
    const Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
    int key;    // same texture (or fill) and clip: same key
    int layer;  // batching layer (see Draw)
    int order;
    bool fill = false;
    Rect fillRect{};
    Color fillColor{};
};

void Visit(Context& ctx, GameObject& o, float alpha, std::optional<ClipRect> clip, std::vector<Found>& out) {
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = RectTransform::Of(o);
    if (rt != nullptr) {
        if (CanvasGroup* group = rt->canvasGroup; group && group->enabled()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            if (alpha <= 0) return;
        }
        if (Graphic* g = rt->graphic; g && g->enabled()) {
            g->canvasScaleHint = ctx.canvasScale;
            out.push_back({g, rt, alpha, clip});
        }
        if (RectMask* mask = rt->rectMask; mask && mask->enabled()) {
            ClipRect r = TargetBounds(ctx, *rt);
            if (clip) {
                r.x0 = std::max(r.x0, clip->x0);
                r.y0 = std::max(r.y0, clip->y0);
                r.x1 = std::min(r.x1, clip->x1);
                r.y1 = std::min(r.y1, clip->y1);
            }
            if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
            clip = r;
        }
    }
    const auto children = o.children();
    for (std::size_t i = 0; i < children.size(); ++i)
        Visit(ctx, *children[i], alpha, clip, out);
}

// Spatial buckets of already placed items, for the overlap tests of the batching layers.
class Buckets {
public:
    Buckets(float w, float h)
        : cols_(std::max(1, static_cast<int>(std::ceil(w / kCell)))),
          rows_(std::max(1, static_cast<int>(std::ceil(h / kCell)))),
          cells_(static_cast<std::size_t>(cols_ * rows_)) {}
    template <class F>
    void ForCells(const Rect& b, F f) {
        const int x0 = std::clamp(static_cast<int>(b.xMin() / kCell), 0, cols_ - 1);
        const int x1 = std::clamp(static_cast<int>(b.xMax() / kCell), 0, cols_ - 1);
        const int y0 = std::clamp(static_cast<int>(b.yMin() / kCell), 0, rows_ - 1);
        const int y1 = std::clamp(static_cast<int>(b.yMax() / kCell), 0, rows_ - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                f(cells_[static_cast<std::size_t>(y * cols_ + x)]);
    }

private:
    static constexpr float kCell = 96;
    int cols_, rows_;
    std::vector<std::vector<int>> cells_;
};

Rect Clipped(const Rect& b, const std::optional<ClipRect>& clip) {
    if (!clip) return b;
    const float x0 = std::max(b.xMin(), clip->x0), y0 = std::max(b.yMin(), clip->y0);
    const float x1 = std::min(b.xMax(), clip->x1), y1 = std::min(b.yMax(), clip->y1);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Target pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    long long area() const { return x1 > x0 && y1 > y0 ? static_cast<long long>(x1 - x0) * (y1 - y0) : 0; }
};

// The pixels a plain rectangle fills: those whose centres lie inside it (as Graphics::FillRect), within
// the clip as the batch pushes it, and the target.
PixelRect FillPixels(const Rect& r, const std::optional<ClipRect>& clip, float targetW, float targetH) {
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    PixelRect p{first(r.xMin()), first(r.yMin()), first(r.xMax()), first(r.yMax())};
    p.x0 = std::max(p.x0, 0);
    p.y0 = std::max(p.y0, 0);
    p.x1 = std::min(p.x1, static_cast<int>(targetW));
    p.y1 = std::min(p.y1, static_cast<int>(targetH));
    if (clip) {
        p.x0 = std::max(p.x0, static_cast<int>(std::floor(clip->x0)));
        p.y0 = std::max(p.y0, static_cast<int>(std::floor(clip->y0)));
        p.x1 = std::min(p.x1, static_cast<int>(std::ceil(clip->x1)));
        p.y1 = std::min(p.y1, static_cast<int>(std::ceil(clip->y1)));
    }
    return p;
}

// Every pixel of the target a part's triangles may touch.
PixelRect Footprint(const Rect& b, float targetW, float targetH) {
    return {std::max(0, static_cast<int>(std::floor(b.xMin()))),
            std::max(0, static_cast<int>(std::floor(b.yMin()))),
            std::min(static_cast<int>(targetW), static_cast<int>(std::ceil(b.xMax()))),
            std::min(static_cast<int>(targetH), static_cast<int>(std::ceil(b.yMax())))};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

// Leaves out the parts that an opaque plain rectangle drawn after them covers entirely (the window
// behind a full-screen panel, a backdrop under another): they would be painted over anyway. Only
// large rectangles (a sixteenth of the target or more, the last eight of them) are tried as covers.
void DropHidden(std::vector<Item>& items, float targetW, float targetH) {
    constexpr std::size_t kMaxCovers = 8;
    const long long minArea = static_cast<long long>(targetW * targetH / 16);
    std::vector<PixelRect> covers;
    std::vector<char> hidden(items.size(), 0);
    bool any = false;
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& it = items[i];
        const Found& f = *it.found;
        const PixelRect pixels =
            it.fill ? FillPixels(it.fillRect, f.clip, targetW, targetH)
                    : Footprint(Clipped(f.graphic->screenCache.bounds, f.clip), targetW, targetH);
        for (const PixelRect& cover : covers) {
            if (cover.Contains(pixels)) {
                hidden[i] = 1;
                any = true;
                break;
            }
        }
        if (hidden[i]) continue;
        if (it.fill && it.fillColor.a * 255.0f + 0.5f >= 255.0f && covers.size() < kMaxCovers &&
            pixels.area() >= minArea)
            covers.push_back(pixels);
    }
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (hidden[i]) {
            ++g_stats.hidden;
            continue;
        }
        items[kept++] = items[i];
    }
    items.resize(kept);
}

}  // namespace

// Drawing in four steps:
// 1. Walk the canvas in hierarchy order and collect the visible graphics; bring their meshes up to
//    date (again while a rebuild changed a font atlas that earlier meshes used).
// 2. Give every textured part a batching layer: one more than the highest layer of the earlier parts
//    it overlaps with another texture or clip, or the same as the highest of those with its own. Parts
//    that overlap thus keep their order, while parts that do not may share a batch.
// 3. Leave out what a later opaque rectangle hides (DropHidden).
// 4. Draw by layer, and within a layer by texture and clip, in the original order otherwise.
void CanvasRenderer::Draw(Canvas& canvas) {
    const Vector2Int target = Graphics::TargetSize();
    const Vector2 screen = UISystem::ScreenSize();
    if (target.x <= 0 || target.y <= 0 || screen.x <= 0 || screen.y <= 0) return;
    Context ctx;
    ctx.canvas = &canvas;
    ctx.sx = static_cast<float>(target.x) / screen.x;
    ctx.sy = static_cast<float>(target.y) / screen.y;
    ctx.targetW = static_cast<float>(target.x);
    ctx.targetH = static_cast<float>(target.y);
    ctx.canvasScale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
    ctx.mappingKey = canvas.mappingVersion() * 1000003ULL + static_cast<std::uint64_t>(target.x) * 7919ULL +
                     static_cast<std::uint64_t>(target.y);
    // A camera may move without telling the canvas: re-map every frame.
    if (canvas.eventCamera() != nullptr) ctx.mappingKey ^= (Time::frameCount() + 1) * 0x9e3779b97f4a7c15ULL;

    std::vector<Found> found;
    found.reserve(1024);
    Visit(ctx, canvas.gameObject(), 1.0f, std::nullopt, found);
    bool rebuilt = false;
    for (Found& f : found) {
        const std::uint64_t before = f.graphic->meshVersion();
        f.mesh = &f.graphic->mesh();
        rebuilt = rebuilt || f.graphic->meshVersion() != before;
        UpdateScreenCache(ctx, *f.graphic, *f.rect, *f.mesh);
    }
    // A rebuild may have grown a font atlas under meshes built before it: those rebuild now.
    for (int pass = 0; rebuilt && pass < 2; ++pass) {
        rebuilt = false;
        for (Found& f : found) {
            if (!f.graphic->NeedsMeshRebuild()) continue;
            f.mesh = &f.graphic->mesh();
            UpdateScreenCache(ctx, *f.graphic, *f.rect, *f.mesh);
            rebuilt = true;
        }
    }

    // Parts, culled against the target and their clip.
    std::vector<Item> items;
    items.reserve(found.size() + 64);
    struct KeyDef {
        const Texture* texture;
        bool fill;
        std::optional<ClipRect> clip;
    };
    std::vector<KeyDef> keys;
    auto keyOf = [&](const Texture* tex, bool fill, const std::optional<ClipRect>& clip) {
        for (std::size_t i = keys.size(); i-- > 0;)
            if (keys[i].texture == tex && keys[i].fill == fill && SameClip(keys[i].clip, clip))
                return static_cast<int>(i);
        keys.push_back({tex, fill, clip});
        return static_cast<int>(keys.size()) - 1;
    };
    const ClipRect whole{0, 0, ctx.targetW, ctx.targetH};
    for (const Found& f : found) {
        const UIMesh& mesh = *f.mesh;
        if (mesh.empty()) continue;
        const Rect& b = f.graphic->screenCache.bounds;
        if ((f.clip && !f.clip->Overlaps(b)) || !whole.Overlaps(b)) {
            ++g_stats.culled;
            continue;
        }
        ++g_stats.graphics;
        auto add = [&](const Texture* tex, int fv, int vc, int fi, int ic) {
            // Invisible parts (a transparent raycast-only blocker) draw nothing.
            if (Invisible(*f.graphic, f.alpha, fv, vc)) {
                ++g_stats.invisible;
                return;
            }
            Item item{&f, tex, fv, vc, fi, ic, 0, 0, static_cast<int>(items.size())};
            if (tex == nullptr &&
                AsPlainRect(*f.graphic, mesh, fv, vc, fi, ic, item.fillRect, item.fillColor)) {
                item.fill = true;
                item.fillColor.a *= f.alpha;
            }
            item.key = keyOf(tex, item.fill, f.clip);
            items.push_back(item);
        };
        if (mesh.sections.empty()) {
            add(f.graphic->drawTexture(), 0, static_cast<int>(mesh.vertices.size()), 0,
                static_cast<int>(mesh.indices.size()));
        } else {
            for (const UIMesh::Section& sec : mesh.sections)
                add(sec.texture, sec.firstVertex, sec.vertexCount, sec.firstIndex, sec.indexCount);
        }
    }

    // Batching layers.
    Buckets buckets(ctx.targetW, ctx.targetH);
    std::vector<Rect> bounds(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        bounds[i] = Clipped(it.found->graphic->screenCache.bounds, it.found->clip);
        int layer = 0;
        buckets.ForCells(bounds[i], [&](std::vector<int>& cell) {
            for (int j : cell) {
                const Item& other = items[static_cast<std::size_t>(j)];
                if (!Overlap(bounds[i], bounds[static_cast<std::size_t>(j)])) continue;
                layer = std::max(layer, other.layer + (other.key == it.key ? 0 : 1));
            }
        });
        it.layer = layer;
        buckets.ForCells(bounds[i], [&](std::vector<int>& cell) { cell.push_back(static_cast<int>(i)); });
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.key < b.key;
    });

    DropHidden(items, ctx.targetW, ctx.targetH);

    ctx.vertices.reserve(4096);
    ctx.indices.reserve(6144);
    for (const Item& it : items) {
        const Found& f = *it.found;
        if (it.fill) {
            Open(ctx, nullptr, true, f.clip);
            ctx.fills.emplace_back(it.fillRect, it.fillColor);
            continue;
        }
        const UIMesh& mesh = *f.mesh;
        Append(ctx, it.texture, f.clip, *f.graphic, f.alpha, it.firstVertex, it.vertexCount, mesh.indices,
               it.firstIndex, it.indexCount);
    }
    Flush(ctx);
}

const CanvasRenderer::Stats& CanvasRenderer::stats() {
    return g_stats;
}
void CanvasRenderer::ResetStats() {
    g_stats = {};
}

}  // namespace engine
