#pragma once
// The developer tools' templates and the console object of the first scene.

namespace engine {
class GameObject;
}

class DevTools {
public:
    // A development battle in editing mode: the wave-graph player edits (no enemy comes until a graph
    // is played) and the overlay offers the editor. Set before start-up.
    static inline bool waveEditing = false;

    // The log console, the test-suite window and the wave-graph editor with its items.
    static void RegisterTemplates();
    // The log console (enabled in development builds only); it then survives scene loads.
    static void CreateConsole();
    // The wave-graph editor's window under the interface root `uiRoot`, hidden, handed to the
    // interface controller; for a development battle in editing mode.
    static void CreateWaveGraphEditor(engine::GameObject& uiRoot);
};
