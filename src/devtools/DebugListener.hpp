#pragma once
// The on-screen log console for testers: it keeps every message the game logs (warnings excepted),
// shows them in a scrolling list at the top of the screen coloured by kind, expands one to show its
// stack trace, and builds an export text of all of them. F8 shows and hides it when the console is
// enabled (development builds only). One console survives scene loads; a second copy destroys itself.
// The list keeps the newest kMaxMessages messages, so a long session does not grow it without bound.

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Key.hpp"

class DebugListener : public engine::Component {
public:
    // The kinds of a message, as the export text numbers them.
    enum class Kind : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    struct DebugMessage {
        std::string Condition;
        std::string StackTrace;
        Kind Type = Kind::Log;
    };

    static constexpr std::size_t kMaxMessages = 2000;
    // The console GUI window's name.
    static constexpr const char* kWindowName = "Log Console";
    static engine::Ref<DebugListener> instance;

    bool m_EnableConsole = false;
    engine::Key m_ToggleKey = engine::Key::F8;
    bool m_ShowTimestamps = true;
    bool keepAcrossScenes = true;
    bool m_CanExportLogs = true;
    engine::Color m_LogColor{1, 1, 1, 1};
    engine::Color m_WarningColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color m_ErrorColor{1, 0, 0, 1};
    engine::Color m_ExceptionColor{1, 0, 0, 1};
    engine::Color m_AssertColor{1, 0, 0, 1};
    int m_ExpandedEntry = -1;
    bool m_Show = false;
    engine::Vector2 m_Scroll;
    std::deque<DebugMessage> m_Messages;
    // The last export text (what the "Export Logs" button built), kept for copying out.
    std::string lastExport;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Takes one message: warnings are dropped; the text gets the local time when time stamps are on
    // ("[h:m:s] ", no leading zeros); text and stack trace are trimmed.
    void OnGetLogMessage(const std::string& condition, const std::string& stackTrace, Kind type);
    // A tap on message `index`: expands it, or collapses it when it is the expanded one.
    void OnClickMessage(int index);
    // Every message in order: its kind's prefix, its text, a line break, its stack trace, a line break,
    // and an empty line. Empty when exporting is off.
    std::string ExportLogs();
    engine::Color ColorOf(Kind type) const;

    static Kind KindOf(engine::LogType type);
    static const char* PrefixOf(Kind type);

private:
    void Draw();
    void SetShown(bool shown);

    bool listening_ = false;
};
