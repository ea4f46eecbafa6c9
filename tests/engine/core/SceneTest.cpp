/*
 * Loads registered scenes and checks what happens to objects, routines and listeners across the
 * switch. A scene is a name with a builder callback; an asynchronous load advances as the host
 * steps frames, then replaces the active scene, runs the builder and reports completion. Objects
 * marked with DontDestroyOnLoad are carried over, and exceptions from builders or listeners end up
 * in the log instead of leaving the frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Routine.hpp"
#include "support/LogCapture.hpp"

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Journal j;
    TestHost host;
    SceneManager::RegisterScene("LoadingScene", [&](Scene&) { GameObject::Create("loader"); });
    SceneManager::RegisterScene("MainScene", [&](Scene&) {
        // Switched off before the probe's first Update, so the journal holds just the one-time
        // hooks.
        GameObject::Create("main").AddComponent<Probe>(j, "main").recordUpdates = false;
    });
    SceneManager::LoadSceneImmediate("LoadingScene");
    GameObject& keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);

    auto op = SceneManager::LoadSceneAsync("MainScene");
    ASSERT_TRUE(op);
    // Set before the first frame is stepped, so the load cannot activate the scene early.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        host.Frame();
        progress.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "LoadingScene");
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);

    bool completedAfterActivation = false;
    // Records which scene is active while the listener runs, proving that completion is reported
    // after the switch and not before it.
    op->completed.Add([&](AsyncOperation&) {
        completedAfterActivation = SceneManager::GetActiveScene().name() == "MainScene";
    });
    op->allowSceneActivation = true;
    host.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completedAfterActivation);
    EXPECT_EQ(GameObject::Find("loader"), nullptr) << "the old scene's objects are gone";
    EXPECT_NE(GameObject::Find("keeper"), nullptr) << "DontDestroyOnLoad keeps the object";
    // Start is already present, so the new scene's objects are built and started within the single
    // frame that activates it.
    EXPECT_EQ(j, (Journal{"main.Awake", "main.OnEnable", "main.Start"}));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST(Scenes, RoutineOnPersistentObjectSurvivesTheLoad) {
    TestHost host;
    SceneManager::RegisterScene("A", [](Scene&) {});
    SceneManager::RegisterScene("B", [](Scene&) {});
    SceneManager::LoadSceneImmediate("A");
    struct Loader : Component {
        bool done = false;
        Routine Load() {
            auto op = SceneManager::LoadSceneAsync("B");
            co_await op;
            done = true;
        }
    };
    GameObject& o = GameObject::Create("main");
    // The load is awaited by a routine on this object. Without this call the object would go with
    // scene A, ending the routine before it sets done and leaving the loader reference dangling.
    SceneManager::DontDestroyOnLoad(o);
    auto& loader = o.AddComponent<Loader>();
    loader.StartCoroutine(loader.Load(), "Load");
    host.Frames(6);
    EXPECT_TRUE(loader.done);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

TEST(Scenes, AThrowingBuilderOrCompletionListenerIsLoggedAndTheFrameGoesOn) {
    TestHost host;
    test_support::LogCapture log;
    SceneManager::RegisterScene("Broken", [](Scene&) {
        GameObject::Create("built before the fault");
        throw std::runtime_error("no such asset");
    });
    auto op = SceneManager::LoadSceneAsync("Broken");
    ASSERT_TRUE(op);
    // An int is not a std::exception and has no message, so the expected log line names the scene
    // and stops at "threw".
    op->completed.Add([](AsyncOperation&) { throw 7; });
    // Steps at most 10 frames and yields false if the load has not finished by then.
    ASSERT_TRUE(host.RunUntil([&] { return op->isDone(); }, 10));
    // Shows that the frame in which both exceptions were thrown was still brought to its end.
    EXPECT_FALSE(Engine::inFrame());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_NE(GameObject::Find("built before the fault"), nullptr) << "what was built stays";
    EXPECT_TRUE(log.Has(LogType::Exception, "building scene 'Broken' threw: no such asset"));
    EXPECT_TRUE(log.Has(LogType::Exception, "a completion listener of the load of scene 'Broken' threw"));
}
