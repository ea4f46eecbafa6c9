#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/DevGui.hpp"
#include "engine/platform/Image.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A small tool window: a label and a button at a fixed place, counting its draws and presses and
// noting where ImGui put the window and the button (ImGui coordinates: pixels from the top-left).
struct Panel {
    int draws = 0;
    int presses = 0;
    ImVec2 windowMin, windowMax, buttonMin, buttonMax;

    std::function<void()> Draw() {
        return [this] {
            ++draws;
            ImGui::SetWindowPos(ImVec2(40, 30), ImGuiCond_Always);
            ImGui::SetWindowSize(ImVec2(160, 100), ImGuiCond_Always);
            ImGui::Text("Messages: %d", presses);
            if (ImGui::Button("Export Logs")) ++presses;
            buttonMin = ImGui::GetItemRectMin();
            buttonMax = ImGui::GetItemRectMax();
            windowMin = ImGui::GetWindowPos();
            windowMax = ImVec2(windowMin.x + ImGui::GetWindowWidth(), windowMin.y + ImGui::GetWindowHeight());
        };
    }
    // The button's centre as Input sees it (screen pixels from the bottom-left).
    Vector2 ButtonCentre() const {
        const float x = (buttonMin.x + buttonMax.x) * 0.5f, y = (buttonMin.y + buttonMax.y) * 0.5f;
        return {x, static_cast<float>(kHeight - 1) - y};
    }
};

class DevGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.EnableHeadlessRendering(kWidth, kHeight);
        // The topmost overlay fills the screen: the GUI must still show above it.
        RenderPipeline::AddOverlay(1'000'000, [] {
            Graphics::DrawQuad(nullptr, Rect(0, 0, kWidth, kHeight), Color(0.1f, 0.5f, 0.3f, 1.0f));
        });
    }
    void TearDown() override {
        for (const auto& name : names)
            DevGui::RemoveWindow(name);
    }
    void Add(const std::string& name, std::function<void()> draw, int flags = 0) {
        names.push_back(name);
        DevGui::AddWindow(name, std::move(draw), flags);
    }
    Image FrameImage() {
        host.Frame();
        return host.CaptureFrame();
    }

    TestHost host;
    std::vector<std::string> names;
};

// Differences between two captures, inside and outside a rectangle (ImGui coordinates).
struct Diff {
    int inside = 0, outside = 0;
};
Diff Compare(const Image& a, const Image& b, ImVec2 min, ImVec2 max) {
    Diff d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
            const bool in = x >= min.x - 1 && x <= max.x && y >= min.y - 1 && y <= max.y;
            ++(in ? d.inside : d.outside);
        }
    return d;
}

TEST_F(DevGuiTest, AWindowWithALabelAndAButtonDrawsOverTheTopmostOverlay) {
    const Image before = FrameImage();
    Panel panel;
    Add("Console", panel.Draw());
    host.Frames(2);  // ImGui sizes a new window in its first frame
    const Image with = FrameImage();
    ASSERT_GT(panel.draws, 0);

    const Diff d = Compare(before, with, panel.windowMin, panel.windowMax);
    EXPECT_EQ(d.outside, 0);
    EXPECT_GT(d.inside,
              (panel.windowMax.x - panel.windowMin.x) * (panel.windowMax.y - panel.windowMin.y) / 2);
    // The button shows its face and its caption: more than one colour inside it.
    const std::uint32_t first =
        with.Pixel(static_cast<int>(panel.buttonMin.x) + 2, static_cast<int>(panel.buttonMin.y) + 2);
    bool twoColours = false;
    for (int y = static_cast<int>(panel.buttonMin.y); y < panel.buttonMax.y; ++y)
        for (int x = static_cast<int>(panel.buttonMin.x); x < panel.buttonMax.x; ++x)
            if (with.Pixel(x, y) != first) twoColours = true;
    EXPECT_TRUE(twoColours);
}

TEST_F(DevGuiTest, HiddenOrRemovedWindowsDrawNothingAndAreNotCalled) {
    // Another window stays shown throughout, so the GUI keeps running. (No title bar: that would
    // change colour as focus goes to the new window.)
    Add(
        "Other",
        [] {
            ImGui::SetWindowPos(ImVec2(220, 150), ImGuiCond_Always);
            ImGui::Text("FPS");
        },
        ImGuiWindowFlags_NoTitleBar);
    host.Frames(2);
    const Image before = FrameImage();
    struct Case {
        const char* name;
        std::function<void(const std::string&)> take;  // hides the shown window one way or another
        bool known;                                    // still listed afterwards
    };
    const Case cases[] = {
        {"hidden", [](const std::string& n) { DevGui::SetVisible(n, false); }, true},
        {"removed", [](const std::string& n) { DevGui::RemoveWindow(n); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        Add(c.name, panel.Draw());
        host.Frames(3);
        ASSERT_GT(Compare(before, host.CaptureFrame(), {0, 0}, {kWidth, kHeight}).inside, 0);
        c.take(c.name);
        EXPECT_FALSE(DevGui::isVisible(c.name));
        const int draws = panel.draws;
        const Image after = FrameImage();
        EXPECT_EQ(panel.draws, draws);
        EXPECT_EQ(after.pixels, before.pixels);
        // Where it was, the pointer is the game's again.
        host.InjectPointerMove(panel.ButtonCentre());
        host.Frame();
        EXPECT_FALSE(DevGui::WantsPointer());
        if (c.known) {
            DevGui::SetVisible(c.name, true);
            EXPECT_TRUE(DevGui::isVisible(c.name));
            EXPECT_NE(FrameImage().pixels, before.pixels);
            DevGui::SetVisible(c.name, false);
        }
    }

    // Hidden before its first frame: never called.
    Panel quiet;
    Add("quiet", quiet.Draw());
    DevGui::SetVisible("quiet", false);
    EXPECT_EQ(FrameImage().pixels, before.pixels);
    EXPECT_EQ(quiet.draws, 0);
}

TEST_F(DevGuiTest, AnInjectedClickOnTheButtonRunsItsHandler) {
    Panel panel;
    Add("Console", panel.Draw());
    host.Frames(3);

    // Pressed and released in separate frames, then both within one frame.
    host.Tap(panel.ButtonCentre());
    host.Frame();
    EXPECT_EQ(panel.presses, 1);
    host.InjectPointerDown(panel.ButtonCentre());
    host.InjectPointerUp(panel.ButtonCentre());
    host.Frames(2);
    EXPECT_EQ(panel.presses, 2);
    EXPECT_TRUE(DevGui::WantsPointer());

    // A click away from the window does nothing to it, and the GUI leaves the pointer to the game.
    host.Tap({kWidth - 10.0f, 10.0f});
    host.Frame();
    EXPECT_EQ(panel.presses, 2);
    EXPECT_FALSE(DevGui::WantsPointer());

    // A press that began on the button keeps the pointer while held, wherever it goes.
    host.InjectPointerDown(panel.ButtonCentre());
    host.Frame();
    host.InjectPointerMove({kWidth - 10.0f, 10.0f});
    host.Frame();
    EXPECT_TRUE(DevGui::WantsPointer());
    host.InjectPointerUp({kWidth - 10.0f, 10.0f});
    host.Frames(2);
    EXPECT_EQ(panel.presses, 2);  // released off the button: not a press
    EXPECT_FALSE(DevGui::WantsPointer());

    // Hidden, it takes nothing.
    host.InjectPointerMove(panel.ButtonCentre());
    host.Frame();
    EXPECT_TRUE(DevGui::WantsPointer());
    DevGui::SetVisible("Console", false);
    EXPECT_FALSE(DevGui::WantsPointer());
    host.Tap(panel.ButtonCentre());
    host.Frame();
    EXPECT_EQ(panel.presses, 2);
}

TEST_F(DevGuiTest, WithoutAnSdlDeviceNothingIsCalledOrTaken) {
    struct Case {
        const char* name;
        std::function<void(TestHost&)> setUp;
    };
    const Case cases[] = {
        {"no device", [](TestHost& h) { h.DisableRendering(); }},
        {"null device", [](TestHost& h) { h.EnableNullRendering(kWidth, kHeight); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(host);
        Panel panel;
        Add("Console", panel.Draw());
        host.Frames(3);
        host.Tap({60, kHeight - 50.0f});
        host.Frame();
        EXPECT_EQ(panel.draws, 0);
        EXPECT_FALSE(DevGui::WantsPointer());
        DevGui::RemoveWindow("Console");
    }
}

TEST_F(DevGuiTest, FollowsANewDeviceAfterTheOldOneIsDestroyed) {
    Panel panel;
    Add("Console", panel.Draw());
    host.Frames(3);
    // The first device, with the GUI's font texture on its renderer, is destroyed here.
    host.EnableHeadlessRendering(kWidth, kHeight);
    DevGui::SetVisible("Console", false);
    const Image before = FrameImage();
    DevGui::SetVisible("Console", true);
    host.Frames(2);
    const Diff d = Compare(before, FrameImage(), panel.windowMin, panel.windowMax);
    EXPECT_EQ(d.outside, 0);
    EXPECT_GT(d.inside, 0);
    host.Tap(panel.ButtonCentre());
    host.Frame();
    EXPECT_EQ(panel.presses, 1);
}

TEST_F(DevGuiTest, AThrowingWindowIsLoggedAndClosedWithoutSpoilingTheOthers) {
    std::vector<std::string> exceptions, warnings;
    const ListenerId listener = Debug::Listeners().Add([&](LogType type, const std::string& message) {
        if (type == LogType::Exception) exceptions.push_back(message);
        if (type == LogType::Warning) warnings.push_back(message);
    });
    const bool console = Debug::ConsoleEnabled();
    Debug::SetConsoleEnabled(false);

    Add("Broken", [] {
        ImGui::SetWindowPos(ImVec2(210, 20), ImGuiCond_Always);
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 0, 0, 255));
        ImGui::BeginChild("rows");
        ImGui::Text("half drawn");
        throw std::runtime_error("no such entry");
    });
    Add("Unbalanced", [] {
        ImGui::SetWindowPos(ImVec2(210, 150), ImGuiCond_Always);
        ImGui::BeginChild("left open");
    });
    Panel panel;
    Add("Console", panel.Draw());
    host.Frames(3);
    host.Tap(panel.ButtonCentre());
    host.Frame();

    Debug::SetConsoleEnabled(console);
    Debug::Listeners().Remove(listener);
    EXPECT_EQ(panel.draws, 6);
    EXPECT_EQ(panel.presses, 1);
    ASSERT_EQ(exceptions.size(), 6u);
    EXPECT_NE(exceptions[0].find("'Broken'"), std::string::npos);
    EXPECT_NE(exceptions[0].find("no such entry"), std::string::npos);
    bool unbalancedNamed = false;
    for (const auto& w : warnings)
        if (w.find("'Unbalanced'") != std::string::npos) unbalancedNamed = true;
    EXPECT_TRUE(unbalancedNamed);
}

// With a window, SDL's events go through the GUI first: a press or a wheel turn over one of its
// windows never reaches Input; elsewhere the game gets them. (Whether ImGui then clicks its button
// is not checked here: its SDL2 back end reads the pointer only from a window with input focus,
// which SDL's dummy video driver never gives.)
TEST_F(DevGuiTest, InAWindowWhatTheGuiTakesIsKeptFromInput) {
    host.DisableRendering();
    auto device = SdlRenderDevice::CreateWindow("gui", kWidth, kHeight, false);
    if (!device) GTEST_SKIP() << "no window under this video driver";
    RenderDevice::SetCurrent(device.get());
    const Engine::HookId pump = Engine::AddHook(
        FramePhase::Input, [&] { device->PumpEvents(); }, -1200);
    SDL_Window* window = device->sdlWindow();
    struct Seen {
        int downs = 0, ups = 0, wheels = 0;
    } seen;
    const Engine::HookId watch = Engine::AddHook(FramePhase::Render, [&] {
        if (Input::GetMouseButtonDown(0)) ++seen.downs;
        if (Input::GetMouseButtonUp(0)) ++seen.ups;
        if (Input::mouseScrollDelta().y != 0) ++seen.wheels;
    });
    auto push = [&](Uint32 type, int x, int y) {
        SDL_WarpMouseInWindow(window, x, y);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEWHEEL) {
            e.wheel.windowID = SDL_GetWindowID(window);
            e.wheel.y = 1;
            e.wheel.preciseY = 1.0f;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
        host.Frame();
    };

    Panel panel;
    Add("Console", panel.Draw());
    host.Frames(3);
    ASSERT_GT(panel.draws, 0);
    const int gx = static_cast<int>((panel.buttonMin.x + panel.buttonMax.x) * 0.5f);
    const int gy = static_cast<int>((panel.buttonMin.y + panel.buttonMax.y) * 0.5f);
    const int ax = kWidth - 10, ay = kHeight - 10;  // away from the GUI

    struct Case {
        const char* name;
        int x, y;
        Seen expected;  // what Input has seen after the press, release and wheel turn
    };
    const Case cases[] = {
        {"over the GUI", gx, gy, {0, 0, 0}},  // the release passes, but Input never saw the press
        {"away from it", ax, ay, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen = {};
        push(SDL_MOUSEBUTTONDOWN, c.x, c.y);
        push(SDL_MOUSEBUTTONUP, c.x, c.y);
        push(SDL_MOUSEWHEEL, c.x, c.y);
        host.Frame();
        EXPECT_EQ(seen.downs, c.expected.downs);
        EXPECT_EQ(seen.ups, c.expected.ups);
        EXPECT_EQ(seen.wheels, c.expected.wheels);
    }

    // Hidden, the GUI takes nothing.
    DevGui::SetVisible("Console", false);
    host.Frame();
    seen = {};
    push(SDL_MOUSEBUTTONDOWN, gx, gy);
    push(SDL_MOUSEBUTTONUP, gx, gy);
    EXPECT_EQ(seen.downs, 1);
    EXPECT_EQ(seen.ups, 1);

    Engine::RemoveHook(watch);
    Engine::RemoveHook(pump);
    DevGui::RemoveWindow("Console");
    RenderDevice::SetCurrent(nullptr);
}

TEST_F(DevGuiTest, AWindowWithoutANameOrADrawFunctionIsRefused) {
    const bool console = Debug::ConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    int errors = 0;
    const ListenerId listener = Debug::Listeners().Add([&](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    int draws = 0;
    Add("", [&] { ++draws; });
    Add("Empty", nullptr);
    host.Frames(2);
    Debug::Listeners().Remove(listener);
    Debug::SetConsoleEnabled(console);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(draws, 0);
    EXPECT_FALSE(DevGui::isVisible(""));
    EXPECT_FALSE(DevGui::isVisible("Empty"));
}

}  // namespace
}  // namespace engine
