/*
 * Greys a graphic by two separate routes: ModifyMesh blends the vertex colours towards their luma,
 * and ModifyTexture swaps the texture for a grey copy. The copies sit in one static cache keyed by
 * source address; GreyCopyOf fills it on a miss and prunes it at the same time.
 */
#include "engine/ui/graphics/GrayscaleEffect.hpp"

#include <map>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/UIImage.hpp"

namespace engine {
namespace {

// The weights add up to 1, so white stays white and a grey keeps its value.
float Luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Grey copies by source texture. The entry keeps its source alive, so an address is never reused
// while cached; entries whose source nobody else holds any more are dropped on the next miss.
struct Entry {
    std::shared_ptr<Texture> source, grey;
};
std::map<const Texture*, Entry>& Cache() {
    static std::map<const Texture*, Entry> cache;
    return cache;
}

// ModifyTexture receives a bare pointer, but a cache entry must own its source, so the owner is
// looked up on the object's image component.
std::shared_ptr<Texture> SharedSource(const GameObject& o) {
    if (auto* img = o.GetComponent<UIImage>()) return img->sprite() ? img->sprite()->texture : nullptr;
    if (auto* raw = o.GetComponent<RawImage>()) return raw->texture();
    return nullptr;
}

}  // namespace

void GrayscaleEffect::Dirty() {
    if (auto* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

void GrayscaleEffect::SetAmount(float amount) {
    amount_ = Mathf::Clamp01(amount);
    Dirty();
}

void GrayscaleEffect::OnEnable() {
    Dirty();
}
void GrayscaleEffect::OnDisable() {
    Dirty();
}

void GrayscaleEffect::ModifyMesh(UIMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    for (UIVertex& v : mesh.vertices) {
        const float l = Luma(v.color);
        v.color = Color::Lerp(v.color, {l, l, l, v.color.a}, amount_);
    }
}

std::shared_ptr<Texture> GrayscaleEffect::GreyCopyOf(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->isRenderTarget()) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(texture.get()); it != cache.end()) return it->second.grey;
    // A count of 1 means the cache holds the last reference to the source.
    std::erase_if(cache, [](const auto& kv) { return kv.second.source.use_count() <= 1; });
    std::vector<std::uint32_t> px = texture->pixels();
    for (std::uint32_t& p : px) {
        const float r = ((p >> 24) & 0xFF) / 255.0f, g = ((p >> 16) & 0xFF) / 255.0f,
                    b = ((p >> 8) & 0xFF) / 255.0f;
        const auto l = static_cast<std::uint32_t>(Luma({r, g, b, 1}) * 255.0f + 0.5f);
        // Red is the top byte and alpha the lowest, which is kept. Pure red 0xFF0000FF gives 0.299
        // * 255 + 0.5 = 76.7, cut to 76 (0x4C), so the pixel becomes 0x4C4C4CFF.
        p = (l << 24) | (l << 16) | (l << 8) | (p & 0xFF);
    }
    auto grey = Texture::FromPixels(texture->width(), texture->height(), px.data());
    grey->SetFilterMode(texture->filterMode());
    cache[texture.get()] = {texture, grey};
    return grey;
}

const Texture* GrayscaleEffect::ModifyTexture(const Texture* texture) {
    if (texture == nullptr || !isActiveAndEnabled() || amount_ <= 0 || texture->isRenderTarget())
        return texture;
    auto& cache = Cache();
    if (auto it = cache.find(texture); it != cache.end()) return it->second.grey.get();
    std::shared_ptr<Texture> source = SharedSource(gameObject());
    // When the incoming texture is not the component's own, for example after an earlier modifier
    // replaced it, there is no owner to cache and it is drawn unchanged.
    if (!source || source.get() != texture) return texture;
    return GreyCopyOf(source).get();
}

}  // namespace engine
