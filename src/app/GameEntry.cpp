/*
 * Ties the game to the engine's life: registration, the jump into the loading scene, and the final
 * teardown. The id behind PollHook is the state shared between Install and Stop, so either can
 * tell whether a poll hook is registered.
 */
#include "app/GameEntry.hpp"

#include "app/Main.hpp"
#include "app/Scenes.hpp"
#include "common/AppServices.hpp"
#include "data/Items.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/MessageBox.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "services/IO.hpp"

namespace {

// Zero stands for no hook, which is why both callers test for it before removing.
engine::Engine::HookId& PollHook() {
    static engine::Engine::HookId id = 0;
    return id;
}

}  // namespace

void GameEntry::Install() {
    Scenes::Register();
    Items::tryGetTextureFromPath = [](const std::string& path, Items::TextureCallback callback) {
        IO::TryGetTextureFromPath(path, std::move(callback));
    };
    if (PollHook() != 0) engine::Engine::RemoveHook(PollHook());
    PollHook() = engine::Engine::AddHook(engine::FramePhase::Input, [] { AppServices::Poll(); });
}

void GameEntry::Start() {
    // Opened first because the notice read below describes the outcome of this open.
    engine::PlayerPrefs::OpenFile(
        engine::Files::Combine(engine::Files::PersistentDataPath(), "prefs.sqlite"));
    // Told once, before anything is played: where the saved progress stands when it is not simply kept.
    if (const std::string& notice = engine::PlayerPrefs::FileNotice(); !notice.empty())
        AppServices::MessageBox().Show("Saved progress", notice, engine::MessageBoxKind::Warning);
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
}

void GameEntry::Stop() {
    Main::ResetProcessState();
    IO::ClearMemoryCache();
    AppServices::Reset();
    if (PollHook() != 0) engine::Engine::RemoveHook(PollHook());
    // Back to zero, so a second Stop skips the removal and a later Install adds a fresh hook.
    PollHook() = 0;
}
