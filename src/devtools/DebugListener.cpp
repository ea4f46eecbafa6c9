/*
 * Collects the engine's log messages in a bounded queue and draws them as a clickable ImGui list.
 * OnEnable registers a callback that maps the engine's log type to a Kind and hands the text to
 * OnGetLogMessage, which filters, trims, stamps and stores it; Draw later reads the same queue.
 * The static instance decides which copy may listen and own the window, so Awake has to settle it
 * before OnEnable runs. Positions in the queue identify messages, so dropping the oldest one also
 * has to move m_ExpandedEntry.
 */
#include "devtools/DebugListener.hpp"

#include <imgui.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/DevGui.hpp"
#include "engine/time/WallClock.hpp"

engine::Ref<DebugListener> DebugListener::instance;

namespace {

// Strips blanks, tabs and line breaks from both ends and leaves inner ones alone. For "  a b\n"
// first is 2 and last is 4, so three characters remain. Text with nothing but such characters
// returns early, as there is no first position to cut from.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

ImVec4 ToImGui(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Log shares the final return with values outside the enumeration, so an unknown type is shown as
// a plain message.
DebugListener::Kind DebugListener::KindOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return Kind::Error;
        case engine::LogType::Assert:
            return Kind::Assert;
        case engine::LogType::Warning:
            return Kind::Warning;
        case engine::LogType::Exception:
            return Kind::Exception;
        case engine::LogType::Log:
            break;
    }
    return Kind::Log;
}

const char* DebugListener::PrefixOf(Kind type) {
    switch (type) {
        case Kind::Error:
            return "[ERROR] ";
        case Kind::Assert:
            return "[ASSERT] ";
        case Kind::Warning:
            return "[WARNING] ";
        case Kind::Log:
            return "[LOG] ";
        case Kind::Exception:
            return "[EXCEPTION] ";
    }
    return "[UNKNOWN TYPE] ";
}

void DebugListener::Awake() {
    // One console: a second copy (a scene that brings its own) gives way to the one kept.
    if (keepAcrossScenes && instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    // With keepAcrossScenes off this also replaces an instance that is already set, so the newest
    // copy becomes the one that the other callbacks compare against.
    instance = this;
}

void DebugListener::Start() {
    if (keepAcrossScenes && instance.get() == this) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void DebugListener::OnEnable() {
    // A copy that is not the instance must not go on: it would record messages as well and
    // register its own Draw under the shared window name.
    if (instance && instance.get() != this) return;
    if (!listening_) {
        engine::Debug::Listeners().Add(
            [this](engine::LogType type, const std::string& message) {
                // This route passes no stack trace, so these entries show the "(no stack trace)"
                // text when expanded.
                OnGetLogMessage(message, "", KindOf(type));
            },
            this);
        listening_ = true;
    }
    engine::DevGui::AddWindow(
        kWindowName, [this] { Draw(); },
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
            ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    // m_Show outlives a disable, so the window comes back in the state it was left in.
    engine::DevGui::SetVisible(kWindowName, m_EnableConsole && m_Show);
}

// Stops recording and hides the window, but keeps the stored messages; the window itself is
// removed in OnDestroy.
void DebugListener::OnDisable() {
    if (listening_) engine::Debug::Listeners().RemoveOwner(this);
    listening_ = false;
    if (instance.get() == this) engine::DevGui::SetVisible(kWindowName, false);
}

void DebugListener::OnDestroy() {
    // The callback captures a bare this, so it must be gone before the object is.
    if (listening_) engine::Debug::Listeners().RemoveOwner(this);
    listening_ = false;
    // Only the owning copy removes the window and clears instance; a duplicate being destroyed
    // leaves the kept console untouched.
    if (instance.get() == this) {
        engine::DevGui::RemoveWindow(kWindowName);
        instance.reset();
    }
}

void DebugListener::Update() {
    if (m_EnableConsole && engine::Input::GetKeyDown(m_ToggleKey)) SetShown(!m_Show);
}

void DebugListener::SetShown(bool shown) {
    m_Show = shown;
    engine::DevGui::SetVisible(kWindowName, m_EnableConsole && m_Show);
}

void DebugListener::OnGetLogMessage(const std::string& condition, const std::string& stackTrace, Kind type) {
    // Returning before anything is stored means a warning cannot push an older message out of the
    // queue.
    if (type == Kind::Warning) return;
    // Trimmed before the time goes in front, so the time and the text stand one blank apart.
    std::string text = Trimmed(condition);
    if (m_ShowTimestamps) {
        const engine::DateTime now = engine::WallClock::Now();
        // At 09:05:07 the message "Saved" is stored as "[9:5:7] Saved".
        text = "[" + std::to_string(now.Hour()) + ":" + std::to_string(now.Minute()) + ":" +
               std::to_string(now.Second()) + "] " + text;
    }
    m_Messages.push_back({std::move(text), Trimmed(stackTrace), type});
    // Each call adds one message, so removing one is enough to restore the limit.
    if (m_Messages.size() > kMaxMessages) {
        m_Messages.pop_front();
        // The expanded message moved up one place, or was the one dropped.
        if (m_ExpandedEntry >= 0) --m_ExpandedEntry;
    }
}

void DebugListener::OnClickMessage(int index) {
    if (index < 0 || index >= static_cast<int>(m_Messages.size())) return;
    // A single index is kept, so at most one message is open. With 3 open, a click on 3 gives -1
    // and a click on 1 gives 1.
    m_ExpandedEntry = m_ExpandedEntry == index ? -1 : index;
}

std::string DebugListener::ExportLogs() {
    if (!m_CanExportLogs) return {};
    std::string text;
    for (const DebugMessage& message : m_Messages) {
        text += PrefixOf(message.Type);
        text += message.Condition;
        text += "\n";
        text += message.StackTrace;
        text += "\n\n";
    }
    // Not reached when exporting is off, so an earlier export text then stays in place.
    lastExport = text;
    return text;
}

engine::Color DebugListener::ColorOf(Kind type) const {
    switch (type) {
        case Kind::Log:
            return m_LogColor;
        case Kind::Warning:
            return m_WarningColor;
        case Kind::Error:
            return m_ErrorColor;
        case Kind::Exception:
            return m_ExceptionColor;
        case Kind::Assert:
            return m_AssertColor;
    }
    // Magenta marks a value outside the five kinds.
    return {1, 0, 1, 1};
}

void DebugListener::Draw() {
    if (!m_EnableConsole || !m_Show) return;
    const float width = ImGui::GetIO().DisplaySize.x;
    ImGui::SetWindowPos({0, 0});
    // The export button needs its own strip below the list: 334 high with it, 300 without.
    ImGui::SetWindowSize({width, 300 + (m_CanExportLogs ? 34.0f : 0.0f)});
    ImGui::BeginChild("messages", {width - 16, 300}, true);
    for (int i = 0; i < static_cast<int>(m_Messages.size()); ++i) {
        const DebugMessage& message = m_Messages[static_cast<std::size_t>(i)];
        // ImGui derives a button's identity from its label, and messages can repeat, so the index
        // keeps equal texts apart.
        ImGui::PushID(i);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(ColorOf(message.Type)));
        // A label-styled button: no frame, the text in its kind's colour.
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
        if (ImGui::Button(message.Condition.c_str())) OnClickMessage(i);
        // Pops only the button colour; the text colour stays pushed so that the stack trace is
        // drawn in the message's colour too.
        ImGui::PopStyleColor();
        if (m_ExpandedEntry == i) {
            ImGui::Indent();
            // Drawn unformatted so that percent signs in a trace are not taken as format codes.
            ImGui::TextUnformatted(message.StackTrace.empty() ? "(no stack trace)"
                                                              : message.StackTrace.c_str());
            ImGui::Unindent();
        }
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    // Must be read before EndChild, because the scroll functions refer to the current window.
    m_Scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    if (m_CanExportLogs && ImGui::Button("Export Logs")) {
        ExportLogs();
        ImGui::SetClipboardText(lastExport.c_str());
    }
}
