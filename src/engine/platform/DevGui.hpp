#pragma once
// The developer GUI: immediate-mode tool windows (the log viewer, debugging panels) drawn with Dear
// ImGui above everything else on the screen.
//
// A tool registers a window by name with a draw function. Each frame in which at least one window
// is shown, the Render phase hook (order kHookOrder: after the render pipeline's cameras, UI and
// overlays) starts an ImGui frame, calls the draw function of every shown window between
// ImGui::Begin(name, nullptr, flags) and ImGui::End(), in the order the windows were added, and
// draws the result over the finished frame. While no window is shown, ImGui does no work at all.
//
// Widgets: a tool's .cpp includes <imgui.h> and calls the ImGui API (ImGui::Text, ImGui::Button,
// ImGui::BeginChild, ImGui::SetWindowPos...) inside its draw function. <imgui.h> is the one library
// header allowed outside src/engine/platform, because it IS the immediate-mode API; the context,
// the back ends, SDL and imgui_internal.h stay in here. ImGui calls are valid only inside a draw
// function. Positions are pixels from the top-left of the window's drawable area.
//
// A draw function that throws is logged (with the window's name) and its window is closed for that
// frame; what it left open (Begin/End, pushes, child windows) is closed too, so one tool cannot
// break the frame for the others.
//
// Input: with a window on screen, presses, wheel turns and key presses that the GUI takes never
// reach Input (the GUI takes a press over one of its windows, and keys while one of its text
// fields is active). Headless, the GUI reads the events from Input itself, so the game sees them as
// well: code that handles the pointer asks WantsPointer() (true in both cases) and leaves it alone.
//
// With no SDL render device (none, or the null device), windows are kept but nothing is created,
// called or drawn, and WantsPointer() is false.

#include <functional>
#include <string>

namespace engine {

class DevGui {
public:
    // After RenderPipeline's hook (order 0) in the Render phase; before PostRender screenshots.
    static constexpr int kHookOrder = 1000;

    // Adds a shown window called `name` (also its ImGui title and id), drawn by `draw` with
    // `flags` (ImGuiWindowFlags values, e.g. ImGuiWindowFlags_NoTitleBar). Adding a name again
    // replaces its draw function and flags and keeps its place and visibility. An empty name or a
    // null `draw` is refused with an error line. (Re)installs the Render phase hook, so adding a window after
    // Engine::ResetAll works again.
    static void AddWindow(const std::string& name, std::function<void()> draw, int flags = 0);
    // Removes the window; a name never added is ignored. May be called from a draw function.
    static void RemoveWindow(const std::string& name);
    // Shows or hides the window; a hidden window's draw function is not called and nothing of it
    // is drawn. Unknown names are ignored.
    static void SetVisible(const std::string& name, bool visible);
    // False for unknown names.
    static bool isVisible(const std::string& name);

    // The GUI takes the pointer where Input has it now: over one of the windows drawn last frame,
    // or holding a press that began in the GUI. False while no window is shown.
    static bool WantsPointer();
};

}  // namespace engine
