/*
 * Draws through an SDL renderer, either into a memory surface or into a window, and turns the
 * window's SDL events into engine input. Textures are handed out as small integer handles that
 * index a slot table, with 0 standing for the screen or for no texture. With the tint cache on, a
 * texture drawn repeatedly in one colour gets a pre-coloured copy, which must be dropped whenever
 * its source changes or dies. Drawing to the screen is skipped while screenHeld() is true, but
 * drawing to texture targets goes on.
 */
#include "engine/platform/SdlRenderDevice.hpp"

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/ImGuiHost.hpp"
#include "engine/platform/SdlKeys.hpp"
#include "engine/time/Time.hpp"

namespace engine {

// DrawGeometry passes DeviceVertex arrays to SDL by reinterpret_cast, so the two layouts must
// agree. A field added or moved in DeviceVertex stops the build here instead of garbling the
// drawing.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

// Owns the SDL objects of one device. The factories fill it step by step and may give up halfway,
// so each handle stays null until its creation succeeds and the destructor frees just what is
// there.
struct SdlRenderDevice::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    bool videoInit = false;
    std::vector<SDL_Texture*> textures{nullptr};  // index = DeviceTexture; slot 0 unused
    // Slots of destroyed textures, which CreateTexture hands out again, the latest first.
    std::vector<DeviceTexture> freeSlots;
    DeviceTexture target = 0;                       // the current target; 0 is the screen
    std::vector<std::uint32_t> convert;             // upload scratch
    std::unordered_map<SDL_FingerID, int> fingers;  // platform finger -> small id
    int nextFinger = 0;
    // Grows in step with `textures`, so that one handle indexes both.
    std::vector<bool> renderTargets{false};  // index = DeviceTexture

    // A texture under one colour (0xRRGGBBAA): the tinted copy, made the second frame it is drawn.
    struct Tinted {
        DeviceTexture source = 0;
        std::uint32_t rgba = 0;
        SDL_Texture* texture = nullptr;
        // The frame in which the colour was first asked for; the copy is made only in a later one.
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
    };
    std::vector<Tinted> tinted;
    bool tintCache = false;
    std::uint64_t frame = 0;  // the engine's frame count when last drawn

    // A new frame lets go of the tinted copies that have gone idle.
    void Tick() {
        // May be called many times in a frame: only the first call after the frame count changes
        // does any work.
        const std::uint64_t now = Time::frameCount();
        if (now == frame) return;
        frame = now;
        DropIdleTinted();
    }

    void DropTinted(DeviceTexture source) {
        // Drops the entries of one source in all colours, including those still without a copy.
        // The predicate runs once for each entry, so destroying the texture inside it cannot
        // happen twice.
        std::erase_if(tinted, [&](const Tinted& entry) {
            if (entry.source != source) return false;
            if (entry.texture) SDL_DestroyTexture(entry.texture);
            return true;
        });
    }

    // The tinted copy of `source` under `rgba`, or null while there is none (yet).
    SDL_Texture* TintedCopy(DeviceTexture source, SDL_Texture* texture, std::uint32_t rgba) {
        // The pixels of a render target change with each draw into it, without passing through
        // UpdateTexture, so a copy of one would go stale unnoticed.
        if (source >= renderTargets.size() || renderTargets[source]) return nullptr;
        Tinted* entry = nullptr;
        for (Tinted& t : tinted)
            if (t.source == source && t.rgba == rgba) entry = &t;
        if (entry == nullptr) {
            // The first request only records the colour and the caller draws with modulation.
            // Asked for in frame 10, the colour gets its copy when it is asked for again in frame
            // 11, so a tint that changes each frame never pays for one.
            tinted.push_back({source, rgba, nullptr, frame, frame});
            return nullptr;
        }
        entry->lastFrame = frame;
        // If MakeTinted fails the entry stays without a texture, and the next request tries again.
        if (entry->texture == nullptr && entry->firstFrame != frame)
            entry->texture = MakeTinted(texture, rgba);
        return entry->texture;
    }

    // Draws the whole texture under the colour, unblended, into a new render target of its size.
    SDL_Texture* MakeTinted(SDL_Texture* texture, std::uint32_t rgba) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
        SDL_Texture* copy =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!copy) return nullptr;
        // This runs in the middle of DrawCopies, so the target, the clip and the source's blend
        // mode and colour are saved here and put back below.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_Rect clip;
        const bool clipped = SDL_RenderIsClipEnabled(renderer);
        if (clipped) SDL_RenderGetClipRect(renderer, &clip);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);

        SDL_SetRenderTarget(renderer, copy);
        SDL_RenderSetClipRect(renderer, nullptr);
        // Unblended, the coloured texels are written with their own alpha. Blending here would mix
        // them with the new texture's contents and apply the alpha a second time when the copy is
        // drawn.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        // The casts keep the low eight bits: for 0x11223344 the shift by 24 gives 0x11 and the
        // shift by 16 gives 0x1122, cut to 0x22.
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                               static_cast<Uint8>(rgba >> 8));
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(rgba));
        const int ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // The target goes back before the clip, because SDL sets a clip on the target that is
        // current.
        SDL_SetRenderTarget(renderer, previous);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        // Checked only after the state is restored, so a failed copy leaves the renderer as it
        // was.
        if (ok != 0) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
        // The copy is drawn stretched, so it needs the source's filter to sample in the same way.
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &scale);
        SDL_SetTextureScaleMode(copy, scale);
        return copy;
    }

    void DropIdleTinted() {
        std::erase_if(tinted, [&](const Tinted& entry) {
            // A colour seen in one frame only (an animated tint) is forgotten after the next one.
            const std::uint64_t idle = entry.texture ? kTintIdleFrames : 1;
            if (entry.lastFrame + idle >= frame) return false;
            if (entry.texture) SDL_DestroyTexture(entry.texture);
            return true;
        });
    }

    // Null for handle 0, for a handle out of range and for a slot whose texture was destroyed, so
    // callers need only one check.
    SDL_Texture* Get(DeviceTexture t) const { return (t > 0 && t < textures.size()) ? textures[t] : nullptr; }

    ~Impl() {
        // Textures go before the renderer they belong to, since destroying it ends their life too.
        // The surface and the window outlive the renderer that draws into them, and the video
        // subsystem is closed last.
        for (const Tinted& entry : tinted)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        for (SDL_Texture* t : textures)
            if (t) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SdlRenderDevice::SdlRenderDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The developer GUI keeps a texture on the renderer; it lets go of it while the renderer exists.
SdlRenderDevice::~SdlRenderDevice() {
    // The body runs before impl_ is destroyed, so the renderer is still there for this call.
    ImGuiHost::ReleaseDevice(*this);
}

SDL_Window* SdlRenderDevice::sdlWindow() const {
    return impl_->window;
}
SDL_Renderer* SdlRenderDevice::sdlRenderer() const {
    return impl_->renderer;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateHeadless(int width, int height) {
    auto impl = std::make_unique<Impl>();
    // The renderer draws straight into this surface, with no window and no video subsystem. On an
    // early return below, the destructor of Impl frees what was already made.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        Debug::LogError(std::string("headless surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        Debug::LogError(std::string("software renderer: ") + SDL_GetError());
        return nullptr;
    }
    // Untextured geometry blends with the draw blend mode: alpha-blend it like textured geometry.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    impl->tintCache = true;
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(impl)));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindow(const std::string& title, int width,
                                                               int height, bool vsync) {
    auto impl = std::make_unique<Impl>();
    // Touches are turned into pointer 0 by Input itself; no synthetic mouse events from SDL.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("video: ") + SDL_GetError());
        return nullptr;
    }
    impl->videoInit = true;
    // Without a display SDL falls back to drivers that show nothing; a window there would run unseen
    // for ever. They are used only when asked for by name (tests ask for "dummy").
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    for (const char* invisible : {"offscreen", "dummy"}) {
        if (!driver || SDL_strcasecmp(driver, invisible) != 0) continue;
        // Any mention in SDL_VIDEODRIVER counts, in either case: with "x11,dummy" set, ending up
        // on "dummy" is accepted.
        if (asked && SDL_strcasestr(asked, invisible)) break;
        Debug::LogError(std::string("no display to open a window on: SDL found none (DISPLAY and ") +
                        "WAYLAND_DISPLAY are not set or not reachable) and fell back to its '" + driver +
                        "' driver, which shows nothing");
        return nullptr;
    }
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        Debug::LogError(std::string("window: ") + SDL_GetError());
        return nullptr;
    }
    // Target textures are asked for because CreateTexture can make render targets and MakeTinted
    // draws into one.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
    if (!impl->renderer) {
        Debug::LogWarning(std::string("no hardware renderer (") + SDL_GetError() +
                          "), using the software one");
        impl->renderer =
            SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!impl->renderer) {
        Debug::LogError(std::string("renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // A software renderer multiplies each pixel by the colour on the processor, which a ready
    // coloured copy saves. Graphics hardware does this while sampling, so there the cache starts
    // off.
    impl->tintCache =
        SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL sends the SDL_TEXTINPUT events that PumpEvents forwards only while text input is on.
    SDL_StartTextInput();
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(impl)));
}

void SdlRenderDevice::SetTintCache(bool on) {
    impl_->tintCache = on;
    // Each pass removes at least the front entry, so the loop ends with the list empty, including
    // entries that had no copy yet.
    if (!on)
        while (!impl_->tinted.empty())
            impl_->DropTinted(impl_->tinted.front().source);
}

bool SdlRenderDevice::tintCache() const {
    return impl_->tintCache;
}

int SdlRenderDevice::tintedCopies() const {
    int held = 0;
    // Entries that only remember a colour are left out of the count.
    for (const Impl::Tinted& entry : impl_->tinted)
        if (entry.texture) ++held;
    return held;
}

bool SdlRenderDevice::isWindow() const {
    return impl_->window != nullptr;
}

void SdlRenderDevice::ToggleFullscreen() {
    if (!impl_->window) return;
    const bool full = isFullscreen();
    SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlRenderDevice::isFullscreen() const {
    // The desktop flag includes the bit of plain SDL_WINDOW_FULLSCREEN, so either kind of full
    // screen counts.
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::string SdlRenderDevice::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
    return info.name ? info.name : "unknown";
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    // Headless, the surface itself gives the size. For a window it is the renderer's output in
    // pixels, which on a high-DPI display can be larger than the window size in points.
    if (impl_->surface) return impl_->surface->w;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    if (impl_->surface) return impl_->surface->h;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

float SdlRenderDevice::dpi() const {
    // 96 stands in when there is no window, when the display cannot be found and when SDL reports
    // no usable value.
    if (!impl_->window) return 96.0f;
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return 96.0f;
    return ddpi;
}

// Returns the new handle, or 0 on failure, which the drawing calls treat as no texture. New
// textures blend and use the nearest filter until told otherwise; DrawCopies relies on the blend
// mode set here.
DeviceTexture SdlRenderDevice::CreateTexture(int width, int height, bool renderTarget) {
    SDL_Texture* t =
        SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888,
                          renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Debug::LogError("texture " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                        SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    DeviceTexture id;
    // A handle can come back for another texture after DestroyTexture, so callers must not keep
    // one past that call.
    if (!impl_->freeSlots.empty()) {
        id = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
        impl_->textures[id] = t;
    } else {
        // The handle is the size before the push: with only the unused slot 0 in the table, the
        // first texture gets 1.
        id = static_cast<DeviceTexture>(impl_->textures.size());
        impl_->textures.push_back(t);
        impl_->renderTargets.push_back(false);
    }
    impl_->renderTargets[id] = renderTarget;
    return id;
}

void SdlRenderDevice::UpdateTexture(DeviceTexture texture, const std::uint32_t* pixels) {
    SDL_Texture* t = impl_->Get(texture);
    if (!t || !pixels) return;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    // The count comes from the texture, not from the caller, so `pixels` must hold at least width
    // times height values, with no gaps between rows.
    const std::size_t n = static_cast<std::size_t>(w) * h;
    auto& c = impl_->convert;
    c.resize(n);
    // For 0x11223344 the right shift gives 0x00112233 and the left shift 0x44000000, together
    // 0x44112233: alpha moves from the low byte to the top.
    for (std::size_t i = 0; i < n; ++i)
        c[i] = (pixels[i] >> 8) | (pixels[i] << 24);  // RGBA -> ARGB
    SDL_UpdateTexture(t, nullptr, c.data(), w * 4);
    // The tinted copies still show the old pixels. They are made anew if their colours keep being
    // drawn.
    impl_->DropTinted(texture);
}

void SdlRenderDevice::SetTextureFilter(DeviceTexture texture, FilterMode mode) {
    if (SDL_Texture* t = impl_->Get(texture))
        SDL_SetTextureScaleMode(t, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlRenderDevice::DestroyTexture(DeviceTexture texture) {
    SDL_Texture* t = impl_->Get(texture);
    if (!t) return;
    SDL_DestroyTexture(t);
    // The copies must go before the slot is reused, or a new texture under this handle would be
    // drawn with the old one's pixels.
    impl_->DropTinted(texture);
    impl_->textures[texture] = nullptr;
    impl_->freeSlots.push_back(texture);
}

void SdlRenderDevice::SetTarget(DeviceTexture target) {
    // An unknown handle falls back to the screen, both here and in SDL, so the screenHeld() checks
    // agree with where drawing really goes.
    impl_->target = impl_->Get(target) ? target : 0;
    SDL_SetRenderTarget(impl_->renderer, target ? impl_->Get(target) : nullptr);
    // Each change of target starts unclipped, so a caller that wants a clip must set it after the
    // target.
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
}

void SdlRenderDevice::SetClip(const int* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    // Negative sizes become 0 and so clip everything away, like an empty rectangle.
    const SDL_Rect r{rect[0], rect[1], rect[2] > 0 ? rect[2] : 0, rect[3] > 0 ? rect[3] : 0};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty clip as "no clip"; clip to a pixel outside the target instead.
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(impl_->renderer, &outside);
        return;
    }
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void SdlRenderDevice::Clear(Color color) {
    impl_->Tick();
    // Only the screen is held; a texture target is still cleared.
    if (impl_->target == 0 && screenHeld()) return;
    // Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 127.5 + 0.5 = 128. The
    // clamp keeps values outside 0 to 1 from wrapping around in the byte.
    auto ch = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    SDL_Rect clip;
    // The clip is lifted so that the whole target is cleared, and put back for the draws that
    // follow.
    const bool clipped = SDL_RenderIsClipEnabled(impl_->renderer);
    if (clipped) SDL_RenderGetClipRect(impl_->renderer, &clip);
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, ch(color.r), ch(color.g), ch(color.b), ch(color.a));
    SDL_RenderClear(impl_->renderer);
    if (clipped) SDL_RenderSetClipRect(impl_->renderer, &clip);
}

void SdlRenderDevice::DrawGeometry(DeviceTexture texture, const DeviceVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    // Without a texture, or with a handle that is no longer valid, the geometry is drawn in its
    // vertex colours alone.
    if (vertexCount <= 0 || (impl_->target == 0 && screenHeld())) return;
    SDL_RenderGeometry(impl_->renderer, texture ? impl_->Get(texture) : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
}

namespace {

// Whether the software renderer draws a copy from the tinted texture exactly as the modulated copy.
// Unblended copies write the tinted texels either way. Blended copies go through the same blending
// code for both only when stretched: a copy at its own size, or a mirrored one (which SDL mirrors at
// the target size and then blends unstretched), blends a plain texture with other rounding than a
// modulated one. A size more than 1.5 pixels off the source's is stretched however SDL rounds it.
bool SameWithTintedCopy(bool blend, const DeviceCopy& c) {
    if (!blend) return true;
    // One stretched side is enough: a 16x16 source drawn at 16x32 qualifies, while at 17x17 it is
    // off by just 1 on both sides and keeps the modulated path.
    return c.flip == 0 && (std::fabs(c.w - static_cast<float>(c.sw)) > 1.5f ||
                           std::fabs(c.h - static_cast<float>(c.sh)) > 1.5f);
}

}  // namespace

// Draws a batch of rectangles from one texture, in order. Each copy either uses the tinted
// texture, when the cache is on and the result would be the same, or the original with its colour
// modulation set. Afterwards the original is back to white and blending.
void SdlRenderDevice::DrawCopies(DeviceTexture texture, bool blend, const DeviceCopy* copies, int count) {
    SDL_Texture* t = impl_->Get(texture);
    if (!t || !copies || count <= 0 || (impl_->target == 0 && screenHeld())) return;
    // The renderer takes the texture's blend mode and colour with each copy it queues; they are
    // changed only when they differ and put back after, for the geometry that samples the texture.
    const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (!blend) SDL_SetTextureBlendMode(t, mode);
    // The texture's modulation as it stands: SDL's software renderer draws screen-aligned textured
    // quads of DrawGeometry as copies itself and may leave the last quad's colour on the texture.
    Uint8 r0 = 255, g0 = 255, b0 = 255, a0 = 255;
    SDL_GetTextureColorMod(t, &r0, &g0, &b0);
    SDL_GetTextureAlphaMod(t, &a0);
    // Packed like the copies' colours below, so that one comparison tells whether the modulation
    // has to change.
    std::uint32_t modulation =
        (std::uint32_t{r0} << 24) | (std::uint32_t{g0} << 16) | (std::uint32_t{b0} << 8) | a0;
    // White never reaches the lookup, so this start value makes the first tinted colour count as
    // new.
    std::uint32_t tintedColour = 0xFFFFFFFFu;
    SDL_Texture* tinted = nullptr;  // the tinted copy for `tintedColour`, when there is one
    for (int i = 0; i < count; ++i) {
        const DeviceCopy& c = copies[i];
        const std::uint32_t m =
            (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
        SDL_Texture* drawn = t;
        if (m != 0xFFFFFFFFu && impl_->tintCache && SameWithTintedCopy(blend, c)) {
            // A run of copies in one colour looks its copy up once; a null result is remembered
            // for the run as well.
            if (m != tintedColour) {
                // Brings the frame number up to date before the lookup compares against it, and
                // drops idle copies before a pointer to one is taken.
                impl_->Tick();
                tintedColour = m;
                tinted = impl_->TintedCopy(texture, t, m);
                // The copy may have been used with the other blend mode in an earlier call, so the
                // mode is set at each lookup.
                if (tinted) SDL_SetTextureBlendMode(tinted, mode);
            }
            if (tinted) drawn = tinted;
        }
        // Copies drawn from the tinted texture leave the original's modulation alone, so
        // `modulation` still describes it afterwards.
        if (drawn == t && m != modulation) {
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            modulation = m;
        }
        const SDL_Rect source{c.sx, c.sy, c.sw, c.sh};
        const SDL_FRect target{c.x, c.y, c.w, c.h};
        if (c.flip == 0) {
            SDL_RenderCopyF(impl_->renderer, drawn, &source, &target);
        } else {
            const int flip = ((c.flip & DeviceCopy::kFlipHorizontal) ? SDL_FLIP_HORIZONTAL : 0) |
                             ((c.flip & DeviceCopy::kFlipVertical) ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(impl_->renderer, drawn, &source, &target, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
    // This also clears a colour that was on the texture before the call, even if the copies here
    // never changed it.
    if (modulation != 0xFFFFFFFFu) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    if (!blend) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::FillRect(const int* rect, std::uint32_t rgba) {
    // The colour is packed 0xRRGGBBAA. With alpha 0 blending would change nothing, so the fill is
    // skipped.
    const auto a = static_cast<Uint8>(rgba & 0xFFu);
    if (a == 0 || rect[2] <= 0 || rect[3] <= 0 || (impl_->target == 0 && screenHeld())) return;
    const SDL_Rect r{rect[0], rect[1], rect[2], rect[3]};
    SDL_SetRenderDrawColor(impl_->renderer, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                           static_cast<Uint8>(rgba >> 8), a);
    // Opaque: a plain write (a memory fill in software). Untextured geometry blends with the draw
    // blend mode, so it is put back at once.
    if (a == 0xFF) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(impl_->renderer, &r);
    if (a == 0xFF) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

// Reads from the current target into tightly packed rows. An empty or negative size gives an empty
// result and false without a log line; a failed read is logged and also leaves `out` empty, so no
// half-read pixels get through.
bool SdlRenderDevice::ReadPixels(int x, int y, int w, int h, std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0), 0);
    if (out.empty()) return false;
    const SDL_Rect r{x, y, w, h};
    // The format puts red in the top byte and alpha in the low one, which CaptureScreen relies on.
    // The last argument is the row length in bytes, four for each pixel.
    if (SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_RGBA8888, out.data(), w * 4) != 0) {
        Debug::LogError(std::string("reading pixels: ") + SDL_GetError());
        out.clear();
        return false;
    }
    return true;
}

void SdlRenderDevice::Flush() {
    // SDL gathers draw calls in a queue; this carries them out, so that the headless surface holds
    // the finished picture.
    SDL_RenderFlush(impl_->renderer);
}

void SdlRenderDevice::Present() {
    // Comes before the held check, so that idle tinted copies still age while the screen is held.
    impl_->Tick();
    if (screenHeld()) return;
    if (impl_->window) {
        SDL_RenderPresent(impl_->renderer);
    } else {
        SDL_RenderFlush(impl_->renderer);
    }
}

// Empties SDL's event queue into Input, converting positions to screen pixels on the way. A
// headless device has no events of its own and returns at once.
void SdlRenderDevice::PumpEvents() {
    if (!impl_->window) return;
    int winW = 1, winH = 1;
    SDL_GetWindowSize(impl_->window, &winW, &winH);
    const float outW = static_cast<float>(width()), outH = static_cast<float>(height());
    // SDL gives mouse positions in window points. With an 800x600 window and 1600x1200 pixels of
    // output both factors are 2, and the point (10, 0) becomes (20, 1199), the top pixel row.
    const float sx = winW > 0 ? outW / winW : 1.0f, sy = winH > 0 ? outH / winH : 1.0f;
    // Window points (top-left origin) to screen pixels (bottom-left origin).
    auto toScreen = [&](int x, int y) { return Vector2(x * sx, outH - 1.0f - y * sy); };
    // SDL gives finger positions as fractions of the window, from the top: 0.25 down an output
    // 1200 high becomes 900.
    auto fingerToScreen = [&](float nx, float ny) { return Vector2(nx * outW, (1.0f - ny) * outH); };
    auto fingerId = [&](SDL_FingerID f, bool create) {
        auto it = impl_->fingers.find(f);
        if (it != impl_->fingers.end()) return it->second;
        // Moves and releases never create an id, so a finger whose press did not get here is
        // ignored.
        if (!create) return -1;
        // Small ids, reused once free: the lowest id not held by a finger.
        int id = 0;
        for (;;) {
            bool taken = false;
            // With ids 0 and 2 held, 0 is taken and 1 is free, so the new finger gets 1.
            for (auto& entry : impl_->fingers)
                if (entry.second == id) taken = true;
            if (!taken) break;
            ++id;
        }
        impl_->fingers[f] = id;
        return id;
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The developer GUI sees every event first; what it takes (a press over one of its
        // windows, typing into it) does not reach Input.
        if (ImGuiHost::HandleSdlEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after this, so events already waiting behind the quit are still
                // handled.
                Application::Quit();
                break;
            case SDL_KEYDOWN: {
                InputEvent ev = InputEvent::KeyDown(KeyFromSdl(e.key.keysym.sym));
                ev.repeat = e.key.repeat != 0;
                Input::Enqueue(ev);
                break;
            }
            case SDL_KEYUP:
                Input::Enqueue(InputEvent::KeyUp(KeyFromSdl(e.key.keysym.sym)));
                break;
            case SDL_TEXTINPUT:
                Input::Enqueue(InputEvent::Text(e.text.text));
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL derives from touches are skipped, since the finger cases
                // already deliver those touches.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::Enqueue(InputEvent::MouseMove(toScreen(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                              : e.button.button == SDL_BUTTON_RIGHT  ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
                // Other buttons, such as the side ones, are dropped.
                if (b < 0) break;
                const Vector2 p = toScreen(e.button.x, e.button.y);
                Input::Enqueue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(p, b)
                                                             : InputEvent::MouseUp(p, b));
                break;
            }
            case SDL_MOUSEWHEEL: {
                float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
                // SDL marks the wheel as flipped when the system reverses scrolling; negating
                // undoes that, so Input sees one direction on all systems.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                    dx = -dx;
                    dy = -dy;
                }
                Input::Enqueue(InputEvent::Wheel({dx, dy}));
                break;
            }
            case SDL_FINGERDOWN:
                Input::Enqueue(InputEvent::TouchDown(fingerId(e.tfinger.fingerId, true),
                                                     fingerToScreen(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERMOTION: {
                const int id = fingerId(e.tfinger.fingerId, false);
                if (id >= 0)
                    Input::Enqueue(InputEvent::TouchMove(id, fingerToScreen(e.tfinger.x, e.tfinger.y)));
                break;
            }
            case SDL_FINGERUP: {
                const int id = fingerId(e.tfinger.fingerId, false);
                if (id >= 0)
                    Input::Enqueue(InputEvent::TouchUp(id, fingerToScreen(e.tfinger.x, e.tfinger.y)));
                // Erased only after the release is queued under its id, which is then free for the
                // next finger. For a finger that was never entered this does nothing.
                impl_->fingers.erase(e.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace engine
