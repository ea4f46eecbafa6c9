#pragma once
// The mission caption the pause and result windows show: for a campaign mission `campaignLabel`
// ("CAMPAIGN" or "MISSION") and the mission's number within its location; for a boss mission "BOSS"
// and the boss's name; nothing for a challenge (the template's texts stay).

#include <optional>
#include <string>

struct MissionCaption {
    std::string label;
    std::string text;
};

// From the running battle (SceneController) and the catalogue; none without either or without the
// location or boss record.
std::optional<MissionCaption> CurrentMissionCaption(const char* campaignLabel);
