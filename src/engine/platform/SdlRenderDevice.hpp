#pragma once
// The SDL back ends: a window with the hardware renderer (to play), or SDL's software renderer
// drawing into a memory surface (headless: no display needed).
//
// The window is resizable and can be made desktop fullscreen (the host binds F11 to it). PumpEvents
// turns the window's events into InputEvents (see Input.hpp for the coordinate convention), requests
// Application::Quit when the window is closed, and is run by the host in the Input phase.

#include <memory>
#include <string>

#include "engine/platform/RenderDevice.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // A memory surface of the given size drawn by the software renderer. Null (with an error line)
    // when it cannot be made.
    static std::unique_ptr<SdlRenderDevice> CreateHeadless(int width, int height);
    // A window with the hardware renderer (falling back to the software renderer when no hardware
    // one opens). `vsync` waits for the display's refresh in Present. Null (with an error line) when
    // no window opens, and when there is no display: SDL's invisible drivers ("offscreen", "dummy")
    // are used only when SDL_VIDEODRIVER names them.
    static std::unique_ptr<SdlRenderDevice> CreateWindow(const std::string& title, int width, int height,
                                                         bool vsync);
    ~SdlRenderDevice() override;

    bool isWindow() const;
    void ToggleFullscreen();
    bool isFullscreen() const;
    // Window only: drains the platform's event queue into Input::Enqueue.
    void PumpEvents();
    // A name for logs: the SDL renderer's name ("software", "opengl", ...).
    std::string rendererName() const;
    // The SDL objects behind the device, for the developer GUI's back ends (ImGuiHost); the window
    // is null headless.
    SDL_Window* sdlWindow() const;
    SDL_Renderer* sdlRenderer() const;

    int width() const override;
    int height() const override;
    float dpi() const override;
    bool drawsPixels() const override { return true; }
    DeviceTexture CreateTexture(int width, int height, bool renderTarget) override;
    void UpdateTexture(DeviceTexture texture, const std::uint32_t* pixels) override;
    void SetTextureFilter(DeviceTexture texture, FilterMode mode) override;
    void DestroyTexture(DeviceTexture texture) override;
    void SetTarget(DeviceTexture target) override;
    void SetClip(const int* rect) override;
    void Clear(Color color) override;
    void DrawGeometry(DeviceTexture texture, const DeviceVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void DrawCopies(DeviceTexture texture, bool blend, const DeviceCopy* copies, int count) override;
    void FillRect(const int* rect, std::uint32_t rgba) override;
    bool ReadPixels(int x, int y, int w, int h, std::vector<std::uint32_t>& out) override;
    void Flush() override;
    void Present() override;

    // The software renderer draws colour-modulated copies far slower than plain ones. A texture drawn
    // under the same colour in two frames gets a copy with that colour applied once (by the renderer
    // itself, so the texels are the ones a modulated copy would blend), and later copies draw it
    // plainly wherever that gives the very same pixels (unblended copies, and blended ones stretched
    // and not mirrored; see SameWithTintedCopy). A tinted copy goes when its texture is changed or destroyed,
    // and once it has not been drawn for kTintIdleFrames frames. Render targets, whose pixels change by
    // drawing, are never tinted this way. On for the software renderer; off for hardware ones, which modulate
    // for free.
    static constexpr int kTintIdleFrames = 120;
    void SetTintCache(bool on);
    bool tintCache() const;
    // The tinted copies held now.
    int tintedCopies() const;

    struct Impl;

private:
    explicit SdlRenderDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
