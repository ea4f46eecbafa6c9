#include "engine/platform/ImGuiHost.hpp"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <cstdint>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);
static_assert(kKeyCount <= 512, "engine keys index ImGui's KeysDown array");

struct HostState {
    ImGuiContext* context = nullptr;    // made once, kept for the process
    SdlRenderDevice* device = nullptr;  // the device the back ends are bound to
    std::uint64_t serial = 0;
    bool window = false;          // the SDL2 platform back end is bound (a window); false: fed from Input
    bool running = false;         // a GUI frame ran last frame
    bool inFrame = false;         // between BeginFrame and EndFrame
    std::vector<ImRect> windows;  // where the GUI's windows were last frame (ImGui coordinates)
    ImVec2 scale{1.0f, 1.0f};     // device pixels per ImGui unit
    int screenHeight = 0;         // device pixels
};

HostState& S() {
    static HostState s;
    return s;
}

void EnsureContext() {
    auto& s = S();
    if (s.context) return;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file written into the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
}

// Keys the headless path feeds are indexed by the engine's Key values.
void MapEngineKeys(ImGuiIO& io) {
    auto map = [&](ImGuiKey k, Key key) { io.KeyMap[k] = static_cast<int>(key); };
    map(ImGuiKey_Tab, Key::Tab);
    map(ImGuiKey_LeftArrow, Key::LeftArrow);
    map(ImGuiKey_RightArrow, Key::RightArrow);
    map(ImGuiKey_UpArrow, Key::UpArrow);
    map(ImGuiKey_DownArrow, Key::DownArrow);
    map(ImGuiKey_PageUp, Key::PageUp);
    map(ImGuiKey_PageDown, Key::PageDown);
    map(ImGuiKey_Home, Key::Home);
    map(ImGuiKey_End, Key::End);
    map(ImGuiKey_Insert, Key::Insert);
    map(ImGuiKey_Delete, Key::Delete);
    map(ImGuiKey_Backspace, Key::Backspace);
    map(ImGuiKey_Space, Key::Space);
    map(ImGuiKey_Enter, Key::Return);
    map(ImGuiKey_Escape, Key::Escape);
    map(ImGuiKey_KeyPadEnter, Key::KeypadEnter);
    map(ImGuiKey_A, Key::A);
    map(ImGuiKey_C, Key::C);
    map(ImGuiKey_V, Key::V);
    map(ImGuiKey_X, Key::X);
    map(ImGuiKey_Y, Key::Y);
    map(ImGuiKey_Z, Key::Z);
}

// Forgets keys, wheel turns and typed text that ImGui may still hold from an earlier frame.
void ClearTransientInput(ImGuiIO& io) {
    io.ClearInputKeys();
    io.ClearInputCharacters();
    io.KeyCtrl = io.KeyShift = io.KeyAlt = io.KeySuper = false;
    io.MouseWheel = io.MouseWheelH = 0.0f;
    for (bool& b : io.MouseDown)
        b = false;
}

void Unbind() {
    auto& s = S();
    if (!s.device) return;
    // During a GUI frame (a device closed by a tool's window code) the frame stays open; EndFrame
    // ends it without drawing.
    ImGuiIO& io = ImGui::GetIO();
    if (s.window) ImGui_ImplSDL2_Shutdown();
    ImGui_ImplSDLRenderer_Shutdown();
    io.BackendFlags = ImGuiBackendFlags_None;
    s.device = nullptr;
    s.serial = 0;
    s.window = false;
    s.running = false;
    s.windows.clear();
}

void Bind(SdlRenderDevice& device) {
    auto& s = S();
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_Init(device.sdlRenderer());
    s.window = device.sdlWindow() != nullptr;
    if (s.window) {
        ImGui_ImplSDL2_InitForSDLRenderer(device.sdlWindow());
    } else {
        MapEngineKeys(io);
    }
    ClearTransientInput(io);
    s.device = &device;
    s.serial = device.serial();
}

// Headless: this frame's Input state as ImGui input. A press and release within one frame is
// shown as held for this frame, so the click is not lost.
void FeedFromInput(ImGuiIO& io, int screenHeight) {
    const Vector2 p = Input::mousePosition();
    io.MousePos = ImVec2(p.x, static_cast<float>(screenHeight - 1) - p.y);
    for (int b = 0; b < Input::kMouseButtons; ++b)
        io.MouseDown[b] = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b);
    const Vector2 wheel = Input::mouseScrollDelta();
    io.MouseWheel = wheel.y;
    io.MouseWheelH = wheel.x;
    for (int k = 1; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        io.KeysDown[k] = Input::GetKey(key) || Input::GetKeyDown(key);
    }
    auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
    io.KeyShift = held(Key::LeftShift, Key::RightShift);
    io.KeyCtrl = held(Key::LeftControl, Key::RightControl);
    io.KeyAlt = held(Key::LeftAlt, Key::RightAlt);
    io.KeySuper = false;
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
}

bool OverGuiWindow(ImVec2 p) {
    for (const ImRect& r : S().windows)
        if (r.Contains(p)) return true;
    return false;
}

// A button is held whose press began over the GUI (a drag of a window, a slider, a button).
bool PressHeldByGui() {
    const ImGuiIO& io = ImGui::GetIO();
    for (int b = 0; b < Input::kMouseButtons; ++b)
        if (io.MouseDown[b] && io.MouseDownOwned[b]) return true;
    return false;
}

}  // namespace

bool ImGuiHost::BeginFrame() {
    auto& s = S();
    auto* device = dynamic_cast<SdlRenderDevice*>(RenderDevice::Current());
    if (!device || !device->sdlRenderer()) {
        Idle();
        return false;
    }
    EnsureContext();
    if (s.device != device || s.serial != device->serial()) {
        Unbind();
        Bind(*device);
    }
    ImGuiIO& io = ImGui::GetIO();
    if (!s.running) ClearTransientInput(io);  // keys let go while the GUI was not running
    if (s.window) {
        ImGui_ImplSDL2_NewFrame();
        // The back end takes the scale from a GL drawable; what counts here is the renderer's output.
        if (io.DisplaySize.x > 0 && io.DisplaySize.y > 0)
            io.DisplayFramebufferScale = ImVec2(static_cast<float>(device->width()) / io.DisplaySize.x,
                                                static_cast<float>(device->height()) / io.DisplaySize.y);
    } else {
        io.DisplaySize = ImVec2(static_cast<float>(device->width()), static_cast<float>(device->height()));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        const float dt = Time::unscaledDeltaTime();
        io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
        FeedFromInput(io, device->height());
    }
    s.scale = io.DisplayFramebufferScale;
    s.screenHeight = device->height();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    s.inFrame = true;
    return true;
}

void ImGuiHost::EndFrame() {
    auto& s = S();
    if (!s.inFrame) return;
    s.inFrame = false;
    if (!s.device) {
        ImGui::EndFrame();
        return;
    }
    ImGui::Render();
    SDL_Renderer* renderer = s.device->sdlRenderer();
    // Over the screen, whatever target was left current; a held screen takes no drawing.
    if (!s.device->screenHeld()) {
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        if (target) SDL_SetRenderTarget(renderer, nullptr);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        if (target) SDL_SetRenderTarget(renderer, target);
    }

    s.windows.clear();
    for (ImGuiWindow* w : s.context->Windows)
        if (w->Active && !w->Hidden && !(w->Flags & ImGuiWindowFlags_NoMouseInputs))
            s.windows.push_back(w->Rect());
    s.running = true;
}

void ImGuiHost::Idle() {
    auto& s = S();
    // The GUI may have left a resize or text cursor showing.
    if (s.running && s.window) SDL_SetCursor(SDL_GetDefaultCursor());
    s.running = false;
    s.windows.clear();
}

bool ImGuiHost::CapturesPointer(Vector2 screenPoint) {
    auto& s = S();
    if (!s.running) return false;
    const ImVec2 p(screenPoint.x / s.scale.x,
                   (static_cast<float>(s.screenHeight - 1) - screenPoint.y) / s.scale.y);
    return OverGuiWindow(p) || PressHeldByGui();
}

bool ImGuiHost::HandleSdlEvent(const SDL_Event& event) {
    auto& s = S();
    if (!s.running || !s.window) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            return OverGuiWindow(
                       ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y))) ||
                   PressHeldByGui();
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            return OverGuiWindow(ImVec2(static_cast<float>(x), static_cast<float>(y)));
        }
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void ImGuiHost::ReleaseDevice(const SdlRenderDevice& device) {
    auto& s = S();
    if (s.device == &device) Unbind();
}

}  // namespace engine
