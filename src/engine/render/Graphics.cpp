#include "engine/render/Graphics.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderTexture.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// The pending batch is either triangles (vertices and indices) or rectangle copies, never both, so
// that draws reach the device in call order.
struct GraphicsState {
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    DeviceTexture batchTexture = 0;
    std::vector<DeviceCopy> copies;
    DeviceTexture copyTexture = 0;
    bool copyBlend = true;
    bool copiesEnabled = true;
    int copyTotal = 0;
    RenderTexture* target = nullptr;
    std::vector<RectInt> clips;
    int batches = 0;
    int fills = 0;
    std::uint64_t vertexTotal = 0;
    std::vector<DeviceVertex> scratch;
    struct QuadChoice {
        bool copy;
        DeviceCopy rect;
    };
    std::vector<QuadChoice> quadScratch;
};

GraphicsState& G() {
    static GraphicsState s;
    return s;
}

void ApplyClip(RenderDevice& d) {
    auto& g = G();
    if (g.clips.empty()) {
        d.SetClip(nullptr);
    } else {
        const RectInt& c = g.clips.back();
        const int r[4] = {c.x, c.y, c.width, c.height};
        d.SetClip(r);
    }
}

// Resolves the texture's device handle, flushing first when an upload would change a texture the
// pending batch samples. The white texture draws as "no texture": the same picture, and the device
// fills plain rectangles exactly (a scaled 1x1 texture loses pixels at clip edges in software).
DeviceTexture Resolve(const Texture* texture) {
    if (!texture || texture == Graphics::WhiteTexture()) return 0;
    auto& g = G();
    if (texture->NeedsUpload() && (!g.indices.empty() || !g.copies.empty())) Graphics::Flush();
    return texture->DeviceHandle();
}

void Append(DeviceTexture tex, const DeviceVertex* v, int n, const int* idx, int ni) {
    auto& g = G();
    if (!g.copies.empty() || (!g.indices.empty() && g.batchTexture != tex)) Graphics::Flush();
    g.batchTexture = tex;
    const int base = static_cast<int>(g.vertices.size());
    g.vertices.insert(g.vertices.end(), v, v + n);
    if (idx) {
        for (int i = 0; i < ni; ++i) {
            const int k = idx[i];
            if (k < 0 || k >= n) continue;  // a bad index would read outside the caller's vertices
            g.indices.push_back(base + k);
        }
    } else {
        for (int i = 0; i < n; ++i)
            g.indices.push_back(base + i);
    }
}

// Appends the triangles of `idx` with their own copies of the vertices they use.
void AppendTriangles(DeviceTexture tex, const DeviceVertex* v, int n, const int* idx, int ni) {
    auto& g = G();
    if (!g.copies.empty() || (!g.indices.empty() && g.batchTexture != tex)) Graphics::Flush();
    g.batchTexture = tex;
    for (int i = 0; i < ni; ++i) {
        const int k = idx[i];
        if (k < 0 || k >= n) continue;  // a bad index would read outside the caller's vertices
        g.indices.push_back(static_cast<int>(g.vertices.size()));
        g.vertices.push_back(v[k]);
    }
}

// Texel coordinate of a device texture coordinate when it falls on a texel edge.
bool TexelEdge(float t, int size, int& out) {
    const float texel = t * static_cast<float>(size);
    const float whole = Mathf::NearestWhole(texel);
    if (!(std::fabs(texel - whole) <= 1e-3f) || whole < 0 || whole > static_cast<float>(size)) return false;
    out = static_cast<int>(whole);
    return true;
}

// Pixel area times texture size from which a quad between pixels is copied all the same (see AsCopy):
// a quarter of where SDL's software rasteriser was seen to fail.
constexpr double kLargeQuad = 268435456.0;  // 2^28

// Pixels a rectangle from a triangle list must cover to be copied (see DrawGeometry).
constexpr float kSmallestListCopy = 1024;

// Pixel i is covered when its centre i + 0.5 lies in [min, max): the pixels the rasteriser gives a
// quad (and Graphics::FillRect fills).
int FirstPixel(float v) {
    const float y = v - 0.5f;
    const float r = Mathf::NearestWhole(y);  // ceil(y) is r, or r + 1 when r is below y
    return static_cast<int>(r < y ? r + 1 : r);
}

// A quad given top-left, top-right, bottom-right, bottom-left, of one colour, that shows a rectangle
// of whole texels (possibly mirrored): a rectangle copy of those texels onto the pixels the quad
// covers, which the device draws far more cheaply than two triangles. False for anything else. A
// quad that covers no pixel gives a copy of no size.
//
// Only quads on whole pixels are copied (SDL's software renderer copies the triangle pairs that
// DrawDeviceQuad sends itself, the same way; the pairs of other orders it rasterises, which shifts
// some texels by one even at their own size).
bool AsCopy(const Texture& texture, const DeviceVertex q[4], DeviceCopy& out) {
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[3].x || q[1].x != q[2].x) return false;
    if (!(q[1].x > q[0].x) || !(q[3].y > q[0].y)) return false;
    if (q[0].u != q[3].u || q[1].u != q[2].u || q[0].v != q[1].v || q[2].v != q[3].v) return false;
    for (int i = 1; i < 4; ++i)
        if (q[i].r != q[0].r || q[i].g != q[0].g || q[i].b != q[0].b || q[i].a != q[0].a) return false;
    int left, right, top, bottom;
    if (!TexelEdge(q[0].u, texture.width(), left) || !TexelEdge(q[1].u, texture.width(), right) ||
        !TexelEdge(q[0].v, texture.height(), top) || !TexelEdge(q[3].v, texture.height(), bottom))
        return false;
    if (left == right || top == bottom) return false;
    // Far outside any target (or not a number): left to the triangles, which clip it.
    constexpr float kFar = 1 << 24;
    if (!(std::fabs(q[0].x) < kFar && std::fabs(q[1].x) < kFar && std::fabs(q[0].y) < kFar &&
          std::fabs(q[3].y) < kFar))
        return false;
    // Corners between pixels: the triangles place the texels to the fraction of a pixel, a copy
    // only to whole pixels, so such a quad stays triangles. Unless it is large: SDL's software
    // rasteriser overflows (and crashes) on textured triangles once their area in pixels times the
    // texture's size nears 2^31, and the copy is the only way to draw those (a fraction of a pixel
    // off at most).
    const bool whole = q[0].x == Mathf::NearestWhole(q[0].x) && q[1].x == Mathf::NearestWhole(q[1].x) &&
                       q[0].y == Mathf::NearestWhole(q[0].y) && q[3].y == Mathf::NearestWhole(q[3].y);
    const double area = static_cast<double>(q[1].x - q[0].x) * static_cast<double>(q[3].y - q[0].y);
    const double texels = static_cast<double>(std::max(texture.width(), texture.height()));
    if (!whole && area * texels < kLargeQuad) return false;
    out.flip = 0;
    if (right < left) {
        std::swap(left, right);
        out.flip |= DeviceCopy::kFlipHorizontal;
    }
    if (bottom < top) {
        std::swap(top, bottom);
        out.flip |= DeviceCopy::kFlipVertical;
    }
    out.sx = left;
    out.sy = top;
    out.sw = right - left;
    out.sh = bottom - top;
    const int x0 = FirstPixel(q[0].x), x1 = FirstPixel(q[1].x);
    const int y0 = FirstPixel(q[0].y), y1 = FirstPixel(q[3].y);
    out.x = static_cast<float>(x0);
    out.y = static_cast<float>(y0);
    out.w = static_cast<float>(x1 - x0);
    out.h = static_cast<float>(y1 - y0);
    out.r = q[0].r;
    out.g = q[0].g;
    out.b = q[0].b;
    out.a = q[0].a;
    return true;
}

// The quad two triangles (six indices into `v`) make when they cover one screen-aligned rectangle,
// its corners put top-left, top-right, bottom-right, bottom-left. False for anything else.
bool QuadOfTriangles(const DeviceVertex* v, int n, const int* idx, DeviceVertex out[4]) {
    for (int i = 0; i < 6; ++i)
        if (idx[i] < 0 || idx[i] >= n) return false;
    // Four distinct vertices; the two shared by both triangles are the diagonal.
    int corners[4], count = 0, shared[2], sharedCount = 0;
    for (int i = 0; i < 6; ++i) {
        bool seen = false;
        for (int k = 0; k < count; ++k)
            seen = seen || corners[k] == idx[i];
        if (!seen) {
            if (count == 4) return false;
            corners[count++] = idx[i];
        }
    }
    if (count != 4) return false;
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b)
            if (idx[a] == idx[b]) {
                if (sharedCount == 2) return false;
                shared[sharedCount++] = idx[a];
            }
    if (sharedCount != 2 || shared[0] == shared[1]) return false;
    float x0 = v[corners[0]].x, x1 = x0, y0 = v[corners[0]].y, y1 = y0;
    for (int k = 1; k < 4; ++k) {
        x0 = std::min(x0, v[corners[k]].x);
        x1 = std::max(x1, v[corners[k]].x);
        y0 = std::min(y0, v[corners[k]].y);
        y1 = std::max(y1, v[corners[k]].y);
    }
    int slot[4] = {-1, -1, -1, -1};
    for (int k = 0; k < 4; ++k) {
        const DeviceVertex& p = v[corners[k]];
        const bool left = p.x == x0, right = p.x == x1, top = p.y == y0, bottom = p.y == y1;
        const int at = (left && top)       ? 0
                       : (right && top)    ? 1
                       : (right && bottom) ? 2
                       : (left && bottom)  ? 3
                                           : -1;
        if (at < 0 || slot[at] >= 0) return false;
        slot[at] = corners[k];
    }
    // The shared edge must be a diagonal, or the triangles overlap and leave half the rectangle.
    const bool diagonal =
        (shared[0] == slot[0] && shared[1] == slot[2]) || (shared[0] == slot[2] && shared[1] == slot[0]) ||
        (shared[0] == slot[1] && shared[1] == slot[3]) || (shared[0] == slot[3] && shared[1] == slot[1]);
    if (!diagonal) return false;
    for (int k = 0; k < 4; ++k)
        out[k] = v[slot[k]];
    return true;
}

// Queues a copy of `texture` (a copy of no size draws nothing); the pending batch is sent first when
// it is triangles, or copies of another texture or blending.
void PushCopy(const Texture* texture, const DeviceCopy& copy) {
    if (copy.a == 0 || copy.w <= 0 || copy.h <= 0) return;  // nothing shows
    auto& g = G();
    const DeviceTexture tex = Resolve(texture);
    if (tex == 0) return;
    // Opaque texels under an opaque colour replace what is below: no blending needed.
    const bool blend = !(texture->isOpaque() && copy.a == 255);
    if (!g.indices.empty() || (!g.copies.empty() && (g.copyTexture != tex || g.copyBlend != blend)))
        Graphics::Flush();
    g.copyTexture = tex;
    g.copyBlend = blend;
    g.copies.push_back(copy);
}

bool CopiesFor(const Texture* texture) {
    return G().copiesEnabled && texture && texture != Graphics::WhiteTexture() &&
           !texture->isRenderTarget() && RenderDevice::Current();
}

}  // namespace

void Graphics::DrawDeviceGeometry(const Texture* texture, const DeviceVertex* vertices, int n,
                                  const int* indices, int ni) {
    RenderDevice* d = RenderDevice::Current();
    if (!d || !vertices || n <= 0) return;
    const DeviceTexture tex = Resolve(texture);
    Append(tex, vertices, n, indices, ni);
}

void Graphics::DrawDeviceQuad(const Texture* texture, const DeviceVertex quad[4]) {
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    DeviceCopy copy;
    if (CopiesFor(texture) && AsCopy(*texture, quad, copy)) {
        PushCopy(texture, copy);
        return;
    }
    DrawDeviceGeometry(texture, quad, 4, kQuad, 6);
}

void Graphics::DrawGeometry(const Texture* texture, const Vertex* vertices, int n, const int* indices,
                            int ni) {
    RenderDevice* d = RenderDevice::Current();
    if (!d || !vertices || n <= 0) return;
    auto& s = G().scratch;
    s.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        DeviceVertex& dv = s[static_cast<std::size_t>(i)];
        dv.x = vertices[i].position.x;
        dv.y = vertices[i].position.y;
        ToDeviceColor(vertices[i].color, dv);
        dv.u = vertices[i].uv.x;
        dv.v = 1.0f - vertices[i].uv.y;
    }
    // Triangles in pairs that make plain rectangles of texels go as copies, the rest as triangles,
    // each in its place in the order. Small rectangles (glyphs, the corners of sliced images) stay
    // triangles: the software renderer rasterises them faster than it sets up a copy, and they stay
    // in one batch with their neighbours.
    if (indices && ni >= 6 && CopiesFor(texture)) {
        auto& q = G().quadScratch;
        q.clear();
        DeviceVertex quad[4];
        DeviceCopy copy;
        int copied = 0;
        for (int k = 0; k + 6 <= ni; k += 6) {
            const bool asCopy = QuadOfTriangles(s.data(), n, indices + k, quad) &&
                                AsCopy(*texture, quad, copy) && copy.w * copy.h >= kSmallestListCopy;
            q.push_back({asCopy, copy});
            copied += asCopy ? 1 : 0;
        }
        if (copied > 0) {
            const DeviceTexture tex = Resolve(texture);
            for (std::size_t k = 0; k < q.size(); ++k) {
                if (q[k].copy) {
                    PushCopy(texture, q[k].rect);
                } else {
                    AppendTriangles(tex, s.data(), n, indices + 6 * k, 6);
                }
            }
            if (ni % 6 != 0) AppendTriangles(tex, s.data(), n, indices + ni - ni % 6, ni % 6);
            return;
        }
    }
    const DeviceTexture tex = Resolve(texture);
    Append(tex, s.data(), n, indices, ni);
}

void Graphics::DrawQuad(const Texture* texture, Rect r, Rect uv, Color color) {
    DeviceVertex q[4];
    // Top-left, top-right, bottom-right, bottom-left on screen; the top edge shows uv.yMax.
    const float xs[4] = {r.xMin(), r.xMax(), r.xMax(), r.xMin()};
    const float ys[4] = {r.yMin(), r.yMin(), r.yMax(), r.yMax()};
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
    const float vs[4] = {uv.yMax(), uv.yMax(), uv.yMin(), uv.yMin()};
    for (int i = 0; i < 4; ++i) {
        q[i].x = xs[i];
        q[i].y = ys[i];
        ToDeviceColor(color, q[i]);
        q[i].u = us[i];
        q[i].v = 1.0f - vs[i];
    }
    DrawDeviceQuad(texture, q);
}

void Graphics::FillRect(Rect r, Color color) {
    RenderDevice* d = RenderDevice::Current();
    if (!d) return;
    DeviceVertex c{};
    ToDeviceColor(color, c);
    if (c.a == 0) return;
    // The pixels the rasteriser gives a quad (FirstPixel): neighbouring rectangles that share an edge
    // neither overlap nor leave a gap.
    const auto first = FirstPixel;
    const RectInt clip = clipRect();
    const int x0 = std::max(first(r.xMin()), clip.x), x1 = std::min(first(r.xMax()), clip.x + clip.width);
    const int y0 = std::max(first(r.yMin()), clip.y), y1 = std::min(first(r.yMax()), clip.y + clip.height);
    if (x1 <= x0 || y1 <= y0) return;
    Flush();
    const int rect[4] = {x0, y0, x1 - x0, y1 - y0};
    d->FillRect(rect,
                (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a);
    ++G().fills;
}

void Graphics::Flush() {
    auto& g = G();
    RenderDevice* d = RenderDevice::Current();
    if (d && !g.indices.empty()) {
        d->DrawGeometry(g.batchTexture, g.vertices.data(), static_cast<int>(g.vertices.size()),
                        g.indices.data(), static_cast<int>(g.indices.size()));
        ++g.batches;
        g.vertexTotal += g.vertices.size();
    }
    if (d && !g.copies.empty()) {
        d->DrawCopies(g.copyTexture, g.copyBlend, g.copies.data(), static_cast<int>(g.copies.size()));
        ++g.batches;
        g.copyTotal += static_cast<int>(g.copies.size());
    }
    g.vertices.clear();
    g.indices.clear();
    g.copies.clear();
}

void Graphics::PushClipRect(RectInt rect) {
    auto& g = G();
    const Vector2Int size = TargetSize();
    const RectInt current = g.clips.empty() ? RectInt(0, 0, size.x, size.y) : g.clips.back();
    Flush();
    g.clips.push_back(RectInt::Intersect(current, rect));
    if (RenderDevice* d = RenderDevice::Current()) ApplyClip(*d);
}

void Graphics::PopClipRect() {
    auto& g = G();
    if (g.clips.empty()) return;
    Flush();
    g.clips.pop_back();
    if (RenderDevice* d = RenderDevice::Current()) ApplyClip(*d);
}

RectInt Graphics::clipRect() {
    auto& g = G();
    if (!g.clips.empty()) return g.clips.back();
    const Vector2Int size = TargetSize();
    return {0, 0, size.x, size.y};
}

Vector2Int Graphics::TargetSize() {
    auto& g = G();
    if (g.target) return {g.target->width(), g.target->height()};
    return {Screen::width(), Screen::height()};
}

std::shared_ptr<Texture> Graphics::WhiteTextureShared() {
    static std::shared_ptr<Texture> white = [] {
        auto t = Texture::Create(1, 1);
        t->Fill(Color::white());
        t->SetFilterMode(FilterMode::Point);
        t->name = "white";
        return t;
    }();
    return white;
}

const Texture* Graphics::WhiteTexture() {
    return WhiteTextureShared().get();
}

void Graphics::SetRenderTarget(RenderTexture* target) {
    auto& g = G();
    Flush();
    g.target = target;
    g.clips.clear();
    RestoreDeviceState();
}

RenderTexture* Graphics::renderTarget() {
    return G().target;
}

void Graphics::Clear(Color color) {
    Flush();
    if (RenderDevice* d = RenderDevice::Current()) d->Clear(color);
}

void Graphics::BeginFrame() {
    auto& g = G();
    Flush();
    g.target = nullptr;
    g.clips.clear();
    g.batches = 0;
    g.fills = 0;
    g.vertexTotal = 0;
    g.copyTotal = 0;
    RestoreDeviceState();
}

void Graphics::RestoreDeviceState() {
    RenderDevice* d = RenderDevice::Current();
    if (!d) return;
    auto& g = G();
    d->SetTarget(g.target ? g.target->DeviceHandle() : 0);
    ApplyClip(*d);
}

int Graphics::batchCount() {
    return G().batches;
}
int Graphics::fillCount() {
    return G().fills;
}
int Graphics::copyCount() {
    return G().copyTotal;
}

void Graphics::SetRectangleCopies(bool enabled) {
    Flush();
    G().copiesEnabled = enabled;
}
bool Graphics::rectangleCopies() {
    return G().copiesEnabled;
}
std::uint64_t Graphics::vertexCount() {
    return G().vertexTotal;
}

}  // namespace engine
