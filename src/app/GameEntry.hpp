#pragma once
// How the host starts the game.
//
//   GameEntry::Install();  // once the engine is set up: scenes, templates, the per-frame service polls
//   GameEntry::Start();    // opens the player's preference store and the loading scene
//   ...                    // the host's frame loop
//   GameEntry::Stop();     // once the loop is over: the game's process state, in a fixed order
//
// The assets folder and the persistent data folder are the engine's (engine::Files); the host may
// move the data folder before Start. Main thread only.

class GameEntry {
public:
    // Registers the two scenes and their templates, hands the texture loader to the catalogue, and adds
    // one input-phase frame hook that polls the game's services (HTTP client, message box). Calling it
    // again replaces the hook rather than adding a second one.
    static void Install();
    // Opens the preference store file ("prefs.sqlite" in the persistent data folder) and loads
    // "LoadingScene", whose start-up object then runs the loading sequence. When the saved progress is
    // not simply kept in that file (it was kept aside, carried into a new file, or cannot be written),
    // the player is told once, through the message box (AppServices), before the loading scene.
    static void Start();
    // Ends everything the game keeps for the whole process, in this order: the progress store (which
    // takes its views back from the catalogue), the catalogue (Main::ResetProcessState), the texture
    // loader's memory cache, the platform services (AppServices::Reset), and the service poll hook.
    // The host calls it after its loop, while the engine still exists, so that the process's exit
    // destroys nothing of the game's in an order of its own. Safe to call again or without a start.
    static void Stop();
};
