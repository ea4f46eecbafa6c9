#pragma once
// The per-mission dressing of a backdrop: a time of day and a weather that tint its sprites, rain or
// snow, blowing leaves, mist, distant smoke and birds in front of it, and their sounds. The time of day
// and the weather are chosen from the mission number, so a mission always looks the same.
//
// Battle start (OnMissionLoaded; nothing without an orchestrator or a stage): the weather sounds stop
// and a new list of created objects starts. A mission number other than the one this backdrop was last
// dressed for is dressed afresh: the time of day when `enableDayTimeChange`, the weather when
// `enableWeathers`, then, when `enableWind`, a roll r from the shared generator: r > 0.7 starts the
// wind unless it rains. The same mission again (a restart) keeps the colours and draws nothing, but
// gets the same rain, leaves, mist and sounds back. Then, when `enableBirds`, the first bird flight is
// timed, and with smoke points the distant smoke rises.
//
// Seeded draw: the time of day and the weather each reseed the shared generator with the mission number
// and take its first value v, so both see the same v; every later draw of the battle (the wind roll,
// the birds, the stage, the enemy) continues from that seeded sequence.
//
// Time of day (even missions from 6 on; the others keep the day colours the backdrop has): Evening
// (`eveningShade`) for 0.5 < v < 0.8, Night (`nightShade`) for v >= 0.8, Morning (white) otherwise.
// Every active sprite below this object gets tint x `nightShadeFactor` as its day colour, alpha
// included.
//
// Weather: nothing while the wave-graph editor runs. Missions with m mod 8 = 1 get none (the weather
// keeps its last value), only the sea sound when `enableSeaSound`; missions below 3 get none. Otherwise
// the back layer (the active sprite with the lowest sorting order, of equal ones the later) gets its own
// picture back, and v gives Rainy (0.5 < v < 0.7), Cloudy (0.7 <= v < 0.9), Sunny (v >= 0.9) or Normal.
// With `enableMist` the weather is Misty whatever was drawn: the mist rises and nothing is tinted.
// Rainy and Cloudy tint with `cloudyShade` and show `CloudyBG` on a back layer that scrolls (relative
// velocity not 1); Rainy starts the rain (the `rainItemName` template: "RainItem", or "SnowItem" on a
// snowy backdrop). Every active sprite's colour becomes its day colour x the tint: a weather never
// tints over the last mission's weather, so colours do not darken from mission to mission.
//
// Sounds: Rainy plays `rainSoundName` ("rain"), Misty "snow_wind", at volume 1 on the mixer's ambient
// sources; with `enableSeaSound` "sea_sound" plays beside them. Unload (UnloadMission) stops them,
// destroys every object made for the mission and cancels the next bird flight.
//
// Birds: a flight comes 3 to 14 whole seconds after the battle starts, then every 30 to 39 s: 1 to 3
// birds, all from the right or all from the left. Created objects live under the stage's `Art`.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"

class JsonValue;
class MistItemCtrl;

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class DynamicsHelperCtrl : public engine::Component {
public:
    enum class DayTime { Morning = 0, Evening = 1, Night = 2 };
    enum class Weather { Normal = 0, Rainy = 1, Cloudy = 2, Sunny = 3, Misty = 4 };

    // ---- Settings of the backdrop ----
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
    // Replaces the back layer's picture in cloudy and rainy weather.
    std::shared_ptr<engine::Sprite> CloudyBG;
    // Where distant smoke may rise.
    std::vector<engine::Ref<engine::GameObject>> smokePoints;
    // The template of the rain and the sound of a rainy mission on this backdrop.
    std::string rainItemName = "RainItem";
    std::string rainSoundName = "rain";

    // ---- State ----
    // Objects made for the current mission; destroyed on unload.
    std::vector<engine::Ref<engine::GameObject>> instances;
    engine::TimerHandle birdsFlyingTimer;
    int _currentMission = -1;
    // The back layer's own picture while CloudyBG replaces it.
    std::shared_ptr<engine::Sprite> _normalBackLayer;
    Weather currentWeather = Weather::Normal;
    engine::Ref<MistItemCtrl> _mistItem;
    engine::Ref<engine::AudioSource> _weatherSource;
    engine::Ref<engine::AudioSource> _seaSoundSource;

    // Reads the settings of a backdrop description's "dynamics" object (switches, shades as [r, g, b, a]
    // from 0 to 255, "nightShadeFactor", the "rainItem" template and "rainSound" names, "smokePoints" as
    // [x, y] below this object). Keys that are absent keep their values.
    void Configure(const JsonValue& settings);

    virtual void OnMissionLoaded();
    virtual void UnloadMission();

    // The decisions of a first value v (see the header comment).
    static DayTime DayTimeFor(float v);
    static Weather WeatherFor(float v);

    void SetRandomDayTime();
    void SetRandomWeather();
    void StartWind();
    void StartRain();
    void StartMist();
    void StartDistantSmoke();
    void StartBirdsFlying(bool firstTime);
    // The template of that name, created active under the stage's `Art` and kept in `instances`; null
    // without a stage or a template of that name.
    engine::GameObject* CreateDynamicItem(std::string_view itemName);
    void PlayWeatherSound(Weather weather);
    void StopWeatherSound();

    // The back layer (see the header comment); null when no sprite is active.
    engine::SpriteRenderer* BackLayer() const;
    // The colour a sprite has before the weather tints it.
    engine::Color DayColourOf(engine::SpriteRenderer& sprite);

private:
    // What the current mission's dressing started, so that a restart brings it back.
    struct Dressing {
        bool rain = false;
        bool wind = false;
        bool mist = false;
        bool sound = false;
        Weather soundWeather = Weather::Normal;
    };
    struct DayColour {
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Color colour;
    };

    void FlyBirds();
    void Redress();
    DayColour& DayColourEntry(engine::SpriteRenderer& sprite);

    Dressing _dressing;
    std::vector<DayColour> _dayColours;
};
