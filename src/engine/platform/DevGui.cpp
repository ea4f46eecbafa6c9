/*
 * Keeps one list of named tool windows and draws the visible ones from a single Render hook.
 * AddWindow fills the list and installs the hook; RunFrame then opens a GUI frame through
 * ImGuiHost, hands a copy of each draw function to DrawWindow, and closes the frame. DrawWindow
 * contains exceptions and rebalances ImGui's window stack after each tool. The list is a static
 * without a lock, so calls must not overlap across threads.
 */
#include "engine/platform/DevGui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/ImGuiHost.hpp"

namespace engine {
namespace {

struct GuiWindow {
    std::string name;
    std::function<void()> draw;
    int flags = 0;
    bool visible = true;
};

struct DevGuiState {
    std::vector<GuiWindow> windows;  // in the order they were added
    Engine::HookId hook = 0;
};

DevGuiState& S() {
    static DevGuiState s;
    return s;
}

// The pointer goes stale once the list grows or shrinks, so it must not be used after a draw
// function has run.
GuiWindow* Find(const std::string& name) {
    auto& w = S().windows;
    auto it = std::find_if(w.begin(), w.end(), [&](const GuiWindow& x) { return x.name == name; });
    return it == w.end() ? nullptr : &*it;
}

bool AnyVisible() {
    const auto& w = S().windows;
    return std::any_of(w.begin(), w.end(), [](const GuiWindow& x) { return x.visible; });
}

// ImGui reports each thing it closes on a tool's behalf here ("Recovered from missing End()...").
void LogRecovery(void* userData, const char* fmt, ...) {
    char text[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Debug::LogWarning("developer GUI window '" + *static_cast<const std::string*>(userData) + "': " + text);
}

void DrawWindow(const std::string& name, const std::function<void()>& draw, int flags) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGui::Begin(name.c_str(), nullptr, flags);
    // Taken after Begin, so it includes the tool's own window. If depth is 2, a child left open
    // makes the size 3 and the loop closes one; a surplus End makes it 1, and another End here
    // would close a window that is not the tool's.
    const int depth = g.CurrentWindowStack.Size;
    try {
        draw();
    } catch (const std::exception& e) {
        Debug::LogException("developer GUI window '" + name + "' threw: " + e.what());
    } catch (...) {
        Debug::LogException("developer GUI window '" + name + "' threw");
    }
    // Close whatever the tool left open inside its window, then the window itself.
    std::string label = name;
    while (g.CurrentWindowStack.Size > depth) {
        // Recovery works on the current window's contents, so it runs before that window is ended;
        // the name is logged before the pop changes CurrentWindow.
        ImGui::ErrorCheckEndWindowRecover(LogRecovery, &label);
        LogRecovery(&label, "closed '%s', left open", g.CurrentWindow->Name);
        if (g.CurrentWindow->Flags & ImGuiWindowFlags_ChildWindow) {
            ImGui::EndChild();
        } else {
            ImGui::End();
        }
    }
    if (g.CurrentWindowStack.Size == depth) {
        ImGui::ErrorCheckEndWindowRecover(LogRecovery, &label);
        ImGui::End();
    } else {
        Debug::LogError("developer GUI window '" + name + "' ended more windows than it began");
    }
}

void RunFrame() {
    if (!AnyVisible()) {
        // Drops the remembered window rectangles, so windows just hidden stop capturing the
        // pointer.
        ImGuiHost::Idle();
        return;
    }
    if (!ImGuiHost::BeginFrame()) return;
    // Over a snapshot: a draw function may add, remove or hide windows.
    std::vector<std::string> names;
    for (const auto& w : S().windows)
        if (w.visible) names.push_back(w.name);
    for (const auto& name : names) {
        // Looked up afresh each time: a window that an earlier draw removed or hid is skipped, and
        // one added meanwhile waits for the next frame.
        const GuiWindow* w = Find(name);
        if (!w || !w->visible) continue;
        const auto draw = w->draw;  // the entry may be replaced or removed while it draws
        DrawWindow(name, draw, w->flags);
    }
    ImGuiHost::EndFrame();
}

}  // namespace

void DevGui::AddWindow(const std::string& name, std::function<void()> draw, int flags) {
    // ImGui cannot begin a window without a name.
    if (name.empty()) {
        Debug::LogError("a developer GUI window needs a name");
        return;
    }
    if (!draw) {
        Debug::LogError("developer GUI window '" + name + "' has no draw function");
        return;
    }
    auto& s = S();
    if (GuiWindow* w = Find(name)) {
        w->draw = std::move(draw);
        w->flags = flags;
    } else {
        s.windows.push_back({name, std::move(draw), flags, true});
    }
    // Replace rather than trust an old id: Engine::ResetAll forgets every hook.
    if (s.hook) Engine::RemoveHook(s.hook);
    s.hook = Engine::AddHook(
        FramePhase::Render, [] { RunFrame(); }, kHookOrder);
}

void DevGui::RemoveWindow(const std::string& name) {
    // The hook stays installed; with no visible window left, RunFrame merely idles.
    std::erase_if(S().windows, [&](const GuiWindow& w) { return w.name == name; });
}

void DevGui::SetVisible(const std::string& name, bool visible) {
    if (GuiWindow* w = Find(name)) w->visible = visible;
}

bool DevGui::isVisible(const std::string& name) {
    const GuiWindow* w = Find(name);
    return w && w->visible;
}

bool DevGui::WantsPointer() {
    // The list is checked first because, after the last window is hidden, the host keeps its old
    // rectangles until the next Render phase.
    return AnyVisible() && ImGuiHost::CapturesPointer(Input::mousePosition());
}

}  // namespace engine
