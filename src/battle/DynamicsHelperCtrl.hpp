#pragma once
// The per-mission dressing of a backdrop: the time of day tints the backdrop's sprites, chosen from the
// mission number so that a mission always looks the same.
//
// Battle start (OnMissionLoaded; nothing without an orchestrator or a stage): a mission number equal to
// the one this backdrop was last dressed for changes nothing (a restart keeps the look). Otherwise the
// time of day, when `enableDayTimeChange`, then the weather, when `enableWeathers`.
//
// The time of day (even missions from 6 on; the others keep the colours the backdrop has) reseeds the
// shared generator with the mission number and takes its first value v: Evening (`eveningShade`) for
// 0.5 < v < 0.8, Night (`nightShade`) for v >= 0.8, Morning (white) otherwise. Every active sprite below
// this object gets tint x `nightShadeFactor` as its colour, alpha included. Every later draw of the battle
// continues from the seeded sequence.
//
// The weather (rain, mist, wind, birds, smoke and their sounds) is a hook here: SetRandomWeather and the
// unload's cleanup are where it joins; until then a backdrop has no weather.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

class DynamicsHelperCtrl : public engine::Component {
public:
    enum class DayTime { Morning = 0, Evening = 1, Night = 2 };
    enum class Weather { Normal = 0, Rainy = 1, Cloudy = 2, Sunny = 3, Misty = 4 };

    bool enableDayTimeChange = false;
    bool enableWeathers = false;
    bool enableBirds = false;
    bool enableWind = false;
    bool enableMist = false;
    bool enableSeaSound = false;
    engine::Color eveningShade = engine::Color::white();
    engine::Color nightShade = engine::Color::white();
    engine::Color cloudyShade = engine::Color::white();
    float nightShadeFactor = 1;
    std::vector<engine::Ref<engine::GameObject>> smokePoints;
    // Objects made for the current mission; destroyed on unload.
    std::vector<engine::Ref<engine::GameObject>> instances;
    int _currentMission = -1;
    Weather currentWeather = Weather::Normal;

    virtual void OnMissionLoaded();
    virtual void OnMissionUnloaded();

    // The tint of a first value v (see the header comment).
    static DayTime DayTimeFor(float v);
    void SetRandomDayTime();
    virtual void SetRandomWeather() {}
    // The colour every active sprite below this object gets.
    void ApplyTint(engine::Color tint);
};
