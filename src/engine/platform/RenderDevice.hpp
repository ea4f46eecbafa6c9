#pragma once
// The drawing back end under the renderer: textures, render targets, clipping and triangle lists.
// The render module draws only through the current device; there is at most one.
//
// Three kinds exist: an SDL window with the hardware renderer, SDL's software renderer drawing into
// a memory surface (headless: tests, CI, screenshots; see SdlRenderDevice), and NullRenderDevice,
// which accepts everything and draws nothing (logic tests, measuring the engine's own cost).
// With no device at all, scene rendering is skipped entirely.
//
// Coordinates here are the target's pixels with the origin at the TOP-left, y down. Texture
// coordinates in DeviceVertex are normalised with (0,0) at the top-left texel corner (the render
// module converts from its bottom-left convention). Pixels passed in and out are 0xRRGGBBAA values,
// top row first. Blending is the usual "source over" alpha blend.

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// Same layout as the platform's vertex record, so batches pass through without copying.
struct DeviceVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

enum class FilterMode { Point, Bilinear };

// One textured rectangle for DrawCopies: the texels (sx, sy, sw, sh) of the texture (top-left
// origin) stretched onto the target rectangle (x, y, w, h), mirrored when `flip` says so, each
// texel multiplied by the colour (r, g, b, a).
struct DeviceCopy {
    int sx, sy, sw, sh;
    float x, y, w, h;
    std::uint8_t r, g, b, a;
    std::uint8_t flip;  // kFlipHorizontal | kFlipVertical
    static constexpr std::uint8_t kFlipHorizontal = 1, kFlipVertical = 2;
};

// 0 is "no texture" for drawing (untextured, vertex colour only) and "the screen" for targets.
using DeviceTexture = std::uint32_t;

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Distinct for every device ever made in this process (textures use it to notice a new device).
    std::uint64_t serial() const { return serial_; }

    // Pixel size of the screen target (the window's drawable area, or the surface).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual float dpi() const { return 96.0f; }
    // False for the null device.
    virtual bool drawsPixels() const = 0;

    virtual DeviceTexture CreateTexture(int width, int height, bool renderTarget) = 0;
    // Replaces the whole texture's pixels (0xRRGGBBAA, top row first, width*height values).
    virtual void UpdateTexture(DeviceTexture texture, const std::uint32_t* pixels) = 0;
    virtual void SetTextureFilter(DeviceTexture texture, FilterMode mode) = 0;
    virtual void DestroyTexture(DeviceTexture texture) = 0;

    // 0 = the screen. The clip is reset to none by a target change.
    virtual void SetTarget(DeviceTexture target) = 0;
    // Clips later draws to the rectangle (x, y, w, h), or lifts the clip when `rect` is null.
    virtual void SetClip(const int* rect) = 0;
    // Fills the whole current target (the clip does not apply).
    virtual void Clear(Color color) = 0;
    virtual void DrawGeometry(DeviceTexture texture, const DeviceVertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // Copies rectangles of one texture, in order: the same picture as each rectangle drawn as a quad
    // of two triangles. With `blend` false the texels are written as they are, which is the same
    // picture when the texture and every colour are opaque, and much cheaper in software.
    virtual void DrawCopies(DeviceTexture texture, bool blend, const DeviceCopy* copies, int count) = 0;
    // Fills the pixel rectangle (x, y, w, h) of the current target, within the clip, with the colour
    // 0xRRGGBBAA: an opaque colour is written as it is (no blending), a translucent one is blended
    // like geometry. Plain rectangles cost far less this way than as triangles in software.
    virtual void FillRect(const int* rect, std::uint32_t rgba) = 0;
    // Reads a rectangle of the current target (top-left origin) into `out`, top row first.
    virtual bool ReadPixels(int x, int y, int w, int h, std::vector<std::uint32_t>& out) = 0;
    // Executes queued drawing now (the software renderer queues until asked).
    virtual void Flush() = 0;
    // Shows the frame (window) or completes it (headless).
    virtual void Present() = 0;

    // The device the renderer draws with; null when none is installed. A device removes itself
    // from this slot when destroyed.
    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);

    // A held screen keeps the picture on it as last drawn: drawing to the screen is dropped and
    // Present shows nothing new, while textures and render targets take their drawing as usual. The
    // host sets it before each frame (off, or on for frames a scripted headless run need not draw);
    // code that knows a frame's picture is not complete yet holds the rest of that frame with
    // HoldScreen, so the player goes on seeing the previous picture instead of a partial one.
    void SetScreenHeld(bool held) { screenHeld_ = held; }
    bool screenHeld() const { return screenHeld_; }
    // Holds the current device's screen until the host sets it again; nothing without a device.
    static void HoldScreen();

private:
    std::uint64_t serial_;
    bool screenHeld_ = false;
};

// Accepts every call and draws nothing; counts draws so tests and benchmarks can see the traffic.
class NullRenderDevice : public RenderDevice {
public:
    NullRenderDevice(int width = 1280, int height = 720) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool drawsPixels() const override { return false; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    DeviceTexture CreateTexture(int, int, bool) override { return ++nextTexture_; }
    void UpdateTexture(DeviceTexture, const std::uint32_t*) override {}
    void SetTextureFilter(DeviceTexture, FilterMode) override {}
    void DestroyTexture(DeviceTexture) override {}
    void SetTarget(DeviceTexture) override {}
    void SetClip(const int*) override {}
    void Clear(Color) override {}
    void DrawGeometry(DeviceTexture, const DeviceVertex*, int vertexCount, const int*, int) override {
        ++drawCalls;
        vertices += static_cast<std::uint64_t>(vertexCount);
    }
    void DrawCopies(DeviceTexture, bool blend, const DeviceCopy*, int count) override {
        ++copyCalls;
        copies += static_cast<std::uint64_t>(count);
        if (!blend) opaqueCopies += static_cast<std::uint64_t>(count);
    }
    void FillRect(const int* rect, std::uint32_t rgba) override {
        ++fills;
        if ((rgba & 0xFFu) == 0xFFu) ++opaqueFills;
        filledPixels += static_cast<std::uint64_t>(rect[2]) * static_cast<std::uint64_t>(rect[3]);
    }
    bool ReadPixels(int, int, int, int, std::vector<std::uint32_t>& out) override {
        out.clear();
        return false;
    }
    void Flush() override {}
    void Present() override {}

    std::uint64_t drawCalls = 0;
    std::uint64_t vertices = 0;
    std::uint64_t copyCalls = 0;
    std::uint64_t copies = 0;
    std::uint64_t opaqueCopies = 0;
    std::uint64_t fills = 0;
    std::uint64_t opaqueFills = 0;
    std::uint64_t filledPixels = 0;

private:
    int width_, height_;
    DeviceTexture nextTexture_ = 0;
};

}  // namespace engine
