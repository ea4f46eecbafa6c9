/*
 * Photographs a list of windows one after another, driven by a small state machine that advances
 * once per rendered frame. The constructor fills the list, registers the two gallery windows, then
 * hooks Step into the frame; from there wait_ spaces the phases out and next_ says which entry is
 * due. Once the menu is up, Closing opens the due entry and Showing captures it, closes it and
 * moves on, until next_ runs off the end. The log listener raises errors_ independently of the
 * phases.
 */
#include "ui/WindowGallery.hpp"

#include <memory>

#include "battle/SceneController.hpp"
#include "engine/platform/Image.hpp"
#include "engine/platform/ScriptPlayer.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Time.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/UnitPreviewGalleryWindowCtrl.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/WidgetGalleryWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionLoadingWindowCtrl.hpp"

WindowGallery::WindowGallery(std::string folder) : folder_(std::move(folder)) {
    for (const UIController::WindowTemplate& window : UIController::WindowTemplates())
        templates_.push_back(window.name);
    // The shared widgets' own window, after the game's.
    WidgetGalleryWindowCtrl::RegisterTemplate();
    templates_.push_back(WidgetGalleryWindowCtrl::kTemplate);
    UnitPreviewGalleryWindowCtrl::RegisterTemplate();
    templates_.push_back(UnitPreviewGalleryWindowCtrl::kTemplate);
    // Added before the folder check below, so a folder that cannot be made is itself counted as an
    // error. This lambda and the hook's both hold a bare this, which is why the destructor has to
    // take both out.
    listener_ = engine::Debug::Listeners().Add([this](engine::LogType type, const std::string&) {
        if (type == engine::LogType::Error) ++errors_;
    });
    hook_ = engine::Engine::AddHook(engine::FramePhase::PostRender, [this] { Step(); });
    if (!engine::Files::IsDirectory(folder_) && !engine::Files::CreateDirectory(folder_)) {
        engine::Debug::LogError("window gallery: cannot make the folder '" + folder_ + "'");
        phase_ = Phase::Done;  // nothing could be written: the game quits at the first frame
    }
}

WindowGallery::~WindowGallery() {
    engine::Engine::RemoveHook(hook_);
    engine::Debug::Listeners().Remove(listener_);
}

void WindowGallery::Step() {
    // A wait of n skips n calls and acts on the next: after kShowFrames = 30, thirty calls return
    // here and the thirty-first takes the picture.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    switch (phase_) {
        case Phase::WaitForMenu:
            // A fresh data folder starts in the first mission's tutorial; the windows open over the menu.
            if (SceneController* scene = SceneController::Current(); scene && scene->warStarted) {
                // The phase is left at WaitForMenu on this path, so later frames look again until
                // the main menu is really active.
                if (MissionLoadingWindowCtrl* loading = MissionLoadingWindowCtrl::instance.get();
                    ClosableWindowCtrl::IsActive(loading))
                    loading->Close();
                scene->Pause(false);
                scene->UnloadMission();
                if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
                return;
            }
            if (MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive() &&
                UIController::Current()) {
                phase_ = Phase::Closing;  // a pause before the first window, so the menu has settled
                wait_ = kCloseFrames;
            }
            return;
        case Phase::Showing:
            // The capture has to come before the increment, because CaptureCurrent reads the same
            // templates_[next_] that OpenCurrent opened.
            CaptureCurrent();
            ++next_;
            phase_ = Phase::Closing;
            wait_ = kCloseFrames;
            return;
        case Phase::Closing:
            // This check guards the index for both OpenCurrent and CaptureCurrent, as Showing is
            // entered only from below it. With three templates, next_ goes 0, 1, 2 and the run
            // ends at 3.
            if (next_ >= templates_.size()) {
                phase_ = Phase::Done;
                // Set only here, so a run stopped by its folder reaches Done with finished() still
                // false.
                finished_ = true;
                engine::Debug::Log("window gallery: " + std::to_string(written_.size()) + " pictures in " +
                                   folder_ + ", " + std::to_string(errors_) + " error lines");
                engine::Application::Quit();
                return;
            }
            OpenCurrent();
            phase_ = Phase::Showing;
            wait_ = kShowFrames;
            return;
        case Phase::Done:
            engine::Application::Quit();
            return;
    }
}

void WindowGallery::OpenCurrent() {
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    const std::string& name = templates_[next_];
    for (const UIController::Opener& opener : UIController::Openers()) {
        if (name == opener.templateName) {
            opener.open(*ui);
            return;
        }
    }
    // Reached only for a name that has no opener. If there is no host either, nothing opens, but
    // Showing still follows and takes the screen as it is.
    if (WindowController* host = WindowController::instance.get()) {
        auto options = std::make_shared<ClosableWindowOptions>();
        options->noQueue = true;
        host->ShowWindow(name, options);
    }
}

void WindowGallery::CaptureCurrent() {
    const std::string& name = templates_[next_];
    const std::string path = engine::Files::Combine(folder_, name + ".png");
    engine::Image picture;
    // A failed capture or save is logged, and so counted, and adds no path to written_; the run
    // goes on with the next window.
    if (!engine::CaptureScreen(picture)) {
        engine::Debug::LogError("window gallery: nothing drawn to take " + name + " from");
    } else if (!engine::ImageCodec::SavePng(picture, path)) {
        engine::Debug::LogError("window gallery: cannot write '" + path + "'");
    } else {
        written_.push_back(path);
    }
    // Close what the opener opened; the main menu stays (it is what the windows open over).
    WindowController* host = WindowController::instance.get();
    ClosableWindowCtrl* window = host ? host->LatestWindow(name) : nullptr;
    if (window && window->IsActive() && name != UIController::MainMenuWindow) window->Close();
    if (host) host->CloseAllWindows();
}
