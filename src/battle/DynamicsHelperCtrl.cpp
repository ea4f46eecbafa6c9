/*
 * Dresses a backdrop for the mission that starts and takes the dressing away on unload. Control
 * enters through OnMissionLoaded, which draws a new look or, for the mission already dressed,
 * replays what `_dressing` remembers. The day colours must be settled before the weather, because
 * the weather multiplies its tint onto them. Each Start method and PlayWeatherSound records itself
 * in `_dressing`, while the objects they create go into `instances`, the list UnloadMission
 * destroys. `_dressing`, `_currentMission` and the day colours outlive an unload, and that is what
 * makes a restart look the same.
 */
#include "battle/DynamicsHelperCtrl.hpp"

#include <algorithm>

#include "battle/BirdItemCtrl.hpp"
#include "battle/MistItemCtrl.hpp"
#include "battle/ParallaxLayerCtrl.hpp"
#include "battle/RainItemCtrl.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "common/JsonValue.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "services/SoundController.hpp"
#include "ui/UtilsUi.hpp"

namespace {

// Falls back as a whole when the value is not an array of at least three elements; a missing
// fourth element only makes the colour opaque. [255, 51, 0] becomes (1, 0.2, 0, 1).
engine::Color ColourOf(const JsonValue& value, engine::Color fallback) {
    if (!value.IsArray() || value.Elements().size() < 3) return fallback;
    auto channel = [&value](std::size_t i, float otherwise) {
        return i < value.Elements().size() ? value.At(i).NumericValue() / 255.0f : otherwise;
    };
    return {channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
}

}  // namespace

// Can be called more than once: scalar settings are overwritten only by keys that are present, but
// smoke points are appended to those already there.
void DynamicsHelperCtrl::Configure(const JsonValue& settings) {
    if (!settings.IsObject()) return;
    auto flag = [&settings](const char* key, bool& into) {
        if (settings.Has(key)) into = settings.Get(key).BoolValue();
    };
    flag("enableDayTimeChange", enableDayTimeChange);
    flag("enableWeathers", enableWeathers);
    flag("enableBirds", enableBirds);
    flag("enableWind", enableWind);
    flag("enableMist", enableMist);
    flag("enableSeaSound", enableSeaSound);
    eveningShade = ColourOf(settings.Get("eveningShade"), eveningShade);
    nightShade = ColourOf(settings.Get("nightShade"), nightShade);
    cloudyShade = ColourOf(settings.Get("cloudyShade"), cloudyShade);
    if (settings.Has("nightShadeFactor")) nightShadeFactor = settings.Get("nightShadeFactor").NumericValue();
    if (settings.Get("rainItem").HasText()) rainItemName = settings.Get("rainItem").Text();
    if (settings.Get("rainSound").HasText()) rainSoundName = settings.Get("rainSound").Text();
    for (const JsonValue& point : settings.Get("smokePoints").Elements()) {
        // The marker is a child of this object, so its coordinates are relative to the backdrop
        // and follow it when it moves.
        engine::GameObject& marker = engine::GameObject::Create("SmokePoint", &gameObject());
        marker.transform().SetLocalPosition({point.At(0).NumericValue(), point.At(1).NumericValue(), 0});
        smokePoints.emplace_back(&marker);
    }
}

// ---- Battle start and unload ------------------------------------------------------------------------------

void DynamicsHelperCtrl::OnMissionLoaded() {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->stage) return;
    const int mission = scene->currentMission;
    StopWeatherSound();
    // Only forgets the references; destroying the objects is UnloadMission's work.
    instances.clear();
    if (mission == _currentMission) {
        // A restart: the colours and the draws stay as they were; what the unload took away comes back.
        Redress();
    } else {
        // Must be set before the draws below, which read the mission number from this field and
        // not from the scene.
        _currentMission = mission;
        // Cleared so that a later restart does not bring back rain or mist from the mission
        // before.
        _dressing = {};
        if (enableDayTimeChange) SetRandomDayTime();
        if (enableWeathers) SetRandomWeather();
        // The roll decides this mission only: a failed roll does not switch the wind off for good.
        if (enableWind) {
            // Rolled after the weather, since the test needs the weather just chosen. The roll is
            // made even when it rains, so the generator advances by one value either way.
            const float r = engine::Random::Value();
            if (r > 0.7f && currentWeather != Weather::Rainy) StartWind();
        }
    }
    if (enableBirds) StartBirdsFlying(true);
    if (!smokePoints.empty()) StartDistantSmoke();
}

void DynamicsHelperCtrl::Redress() {
    // Works from a copy because the Start methods write to `_dressing` while it is being replayed.
    const Dressing dressing = _dressing;
    if (dressing.rain) StartRain();
    if (dressing.wind) StartWind();
    if (dressing.mist) StartMist();
    if (dressing.sound) PlayWeatherSound(dressing.soundWeather);
}

// Leaves `_currentMission` and `_dressing` alone, so loading the same mission next is recognised
// as a restart.
void DynamicsHelperCtrl::UnloadMission() {
    StopWeatherSound();
    for (auto& made : instances)
        if (made) engine::Destroy(made.get());
    instances.clear();
    // A flight still pending would otherwise put new birds on the stage after the unload.
    engine::Timer::Cancel(birdsFlyingTimer);
    birdsFlyingTimer = {};
}

// ---- Decisions --------------------------------------------------------------------------------------------

DynamicsHelperCtrl::DayTime DynamicsHelperCtrl::DayTimeFor(float v) {
    // The bounds are uneven: exactly 0.5 is still Morning, exactly 0.8 is already Night.
    if (v >= 0.8f) return DayTime::Night;
    if (v > 0.5f) return DayTime::Evening;
    return DayTime::Morning;
}

// Tested from the top down, so each line needs only its lower bound; exactly 0.5 is Normal and
// exactly 0.7 is Cloudy. Because time of day and weather see the same v, they are linked where
// both are drawn: 0.6 is a rainy evening, 0.85 a cloudy night, 0.95 a sunny night.
DynamicsHelperCtrl::Weather DynamicsHelperCtrl::WeatherFor(float v) {
    if (v >= 0.9f) return Weather::Sunny;
    if (v >= 0.7f) return Weather::Cloudy;
    if (v > 0.5f) return Weather::Rainy;
    return Weather::Normal;
}

void DynamicsHelperCtrl::SetRandomDayTime() {
    const int mission = _currentMission;
    // Missions 4 and 7 return here, 6 and 8 go on. Returning before InitState also leaves the
    // shared generator's sequence untouched.
    if (mission % 2 != 0 || mission < 6) return;
    engine::Random::InitState(mission);
    const float v = engine::Random::Value();
    engine::Color tint = engine::Color::white();
    switch (DayTimeFor(v)) {
        case DayTime::Evening:
            tint = eveningShade;
            break;
        case DayTime::Night:
            tint = nightShade;
            break;
        case DayTime::Morning:
            break;
    }
    // The factor also applies to Morning's white: with 0.5 every channel becomes 0.5.
    const engine::Color colour = tint * nightShadeFactor;
    for (engine::SpriteRenderer* sprite :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        // The entry is overwritten, not multiplied, so shades do not build up over missions.
        // SetRandomWeather later starts from this stored colour.
        DayColourEntry(*sprite).colour = colour;
        sprite->color = colour;
    }
}

void DynamicsHelperCtrl::SetRandomWeather() {
    if (const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get())
        if (waves->editor) return;
    const int mission = _currentMission;
    // Missions 1, 9, 17 and so on. Returning this early leaves the sprite colours and the back
    // layer's picture as they are.
    if (mission % 8 == 1) {
        if (enableSeaSound) PlayWeatherSound(Weather::Normal);
        return;
    }
    if (mission < 3) return;

    engine::SpriteRenderer* back = BackLayer();
    // Has to happen before a new CloudyBG swap. Otherwise a second cloudy mission in a row would
    // save CloudyBG itself as the normal picture, and the original would be lost.
    if (_normalBackLayer && back) back->sprite = _normalBackLayer;

    currentWeather = Weather::Normal;
    engine::Random::InitState(mission);
    // Drawn even when the mist overrides it below, so later draws continue from the same point of
    // the sequence with or without mist.
    currentWeather = WeatherFor(engine::Random::Value());

    engine::Color tint = engine::Color::white();
    if (enableMist) {
        currentWeather = Weather::Misty;
        StartMist();
    } else if (currentWeather == Weather::Rainy || currentWeather == Weather::Cloudy) {
        tint = cloudyShade;
        // The scrolling speed belongs to the parallax layer at or above the sprite; a back sprite
        // without such a layer keeps its picture.
        const ParallaxLayerCtrl* layer =
            back ? back->gameObject().GetComponentInParent<ParallaxLayerCtrl>(true) : nullptr;
        if (back && layer && layer->relativeVelocity != 1 && CloudyBG) {
            _normalBackLayer = back->sprite;
            back->sprite = CloudyBG;
        }
        if (currentWeather == Weather::Rainy) StartRain();
    }
    // Runs for every weather that gets this far. With a white tint it puts the plain day colours
    // back, which removes the cloudy shade of an earlier mission.
    for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false))
        sprite->color = DayColourOf(*sprite) * tint;
    PlayWeatherSound(currentWeather);
}

engine::SpriteRenderer* DynamicsHelperCtrl::BackLayer() const {
    engine::SpriteRenderer* back = nullptr;
    // The <= lets a later sprite win a tie: with orders 3, 1, 1 the third is returned.
    for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false))
        if (back == nullptr || sprite->sortingOrder <= back->sortingOrder) back = sprite;
    return back;
}

// Finds or creates the sprite's entry. The reference holds only until the next call, which may
// erase entries or make the vector reallocate.
DynamicsHelperCtrl::DayColour& DynamicsHelperCtrl::DayColourEntry(engine::SpriteRenderer& sprite) {
    // Drops entries whose sprite is gone, so the list does not grow as sprites come and go.
    std::erase_if(_dayColours, [](const DayColour& entry) { return !entry.sprite; });
    for (DayColour& entry : _dayColours)
        if (entry.sprite.get() == &sprite) return entry;
    // First seen: the colour it has now, the template's own, is its day colour.
    _dayColours.push_back({&sprite, sprite.color});
    return _dayColours.back();
}

// Not a pure read: a sprite seen for the first time has its present colour stored as its day
// colour. Call it before tinting, or the tint becomes part of the base.
engine::Color DynamicsHelperCtrl::DayColourOf(engine::SpriteRenderer& sprite) {
    return DayColourEntry(sprite).colour;
}

// ---- Created objects --------------------------------------------------------------------------------------

engine::GameObject* DynamicsHelperCtrl::CreateDynamicItem(std::string_view itemName) {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->stage || !scene->stage->Art) return nullptr;
    const std::string* templateName = scene->GetDynamicsItemPrefabByName(itemName);
    if (templateName == nullptr) {
        engine::Debug::LogError("DynamicsHelperCtrl: no backdrop item named '" + std::string(itemName) + "'");
        return nullptr;
    }
    engine::GameObject* made = UtilsUi::CreateInstance(*templateName, *scene->stage->Art, true);
    // Registering the object here is what gets it destroyed on unload; an object created by
    // another route would stay behind.
    if (made != nullptr) instances.emplace_back(made);
    return made;
}

void DynamicsHelperCtrl::StartRain() {
    // Noted before the object is created, so a restart tries again even if creation fails this
    // time. Wind and mist do the same.
    _dressing.rain = true;
    engine::GameObject* rain = CreateDynamicItem(rainItemName);
    if (rain == nullptr) return;
    rain->transform().SetLocalPosition({0, 0, 0});
    if (RainItemCtrl* item = rain->GetComponent<RainItemCtrl>()) item->Init();
}

void DynamicsHelperCtrl::StartWind() {
    _dressing.wind = true;
    engine::GameObject* leaves = CreateDynamicItem("LeafItem");
    if (leaves == nullptr) return;
    // The leaves are driven by the same component as the rain, RainItemCtrl.
    leaves->transform().SetLocalPosition({0, 0, 0});
    if (RainItemCtrl* item = leaves->GetComponent<RainItemCtrl>()) item->Init();
}

void DynamicsHelperCtrl::StartMist() {
    _dressing.mist = true;
    engine::GameObject* mist = CreateDynamicItem("MistItem");
    if (mist == nullptr) return;
    mist->transform().SetLocalPosition({0, 0, 0});
    _mistItem = mist->GetComponent<MistItemCtrl>();
    if (MistItemCtrl* item = _mistItem.get()) item->Init();
}

void DynamicsHelperCtrl::StartDistantSmoke() {
    if (smokePoints.empty()) return;
    // Any of the points, the last one included.
    const int index = engine::Random::Range(0, static_cast<int>(smokePoints.size()));
    const engine::GameObject* point = smokePoints[static_cast<std::size_t>(index)].get();
    if (point == nullptr) return;
    engine::GameObject* smoke = CreateDynamicItem("SmokeItem");
    if (smoke != nullptr) smoke->transform().SetLocalPosition(point->transform().position());
}

void DynamicsHelperCtrl::StartBirdsFlying(bool firstTime) {
    const int seconds = firstTime ? engine::Random::Range(3, 15) : engine::Random::Range(30, 40);
    // Cancelling first keeps at most one flight pending, however often this is called.
    engine::Timer::Cancel(birdsFlyingTimer);
    // The timer fires once; the cycle goes on because FlyBirds calls this method again with
    // firstTime false.
    birdsFlyingTimer = engine::Timer::Register(
        static_cast<float>(seconds), [this] { FlyBirds(); }, nullptr, false, false, &gameObject());
}

void DynamicsHelperCtrl::FlyBirds() {
    // Drawn once, outside the loop, so all birds of a flight get the same direction.
    const float v = engine::Random::Value();
    const int count = engine::Random::Range(1, 4);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* bird = CreateDynamicItem("BirdItem");
        // A bird that cannot be made is skipped, and the next flight is still timed below.
        if (bird == nullptr) continue;
        if (BirdItemCtrl* item = bird->GetComponent<BirdItemCtrl>()) item->SetData(v > 0.5f);
    }
    StartBirdsFlying(false);
}

// ---- Sounds -----------------------------------------------------------------------------------------------

void DynamicsHelperCtrl::PlayWeatherSound(Weather weather) {
    // Recorded before the mixer is looked up, so a restart can play the sound even if no mixer
    // exists now.
    _dressing.sound = true;
    _dressing.soundWeather = weather;
    SoundController* mixer = SoundController::instance.get();
    if (mixer == nullptr) return;
    const std::string name = weather == Weather::Rainy   ? rainSoundName
                             : weather == Weather::Misty ? std::string("snow_wind")
                                                         : std::string();
    // Overwrites the stored sources without stopping them. StopWeatherSound has to run first, as
    // OnMissionLoaded does, or a sound still playing could no longer be stopped through these
    // fields.
    _weatherSource = mixer->PlayEnvSoundEffect(name, 1.0f);
    if (enableSeaSound) _seaSoundSource = mixer->PlayEnvSoundEffect("sea_sound", 1.0f);
}

void DynamicsHelperCtrl::StopWeatherSound() {
    SoundController* mixer = SoundController::instance.get();
    if (mixer != nullptr) {
        if (_weatherSource) mixer->StopSound(_weatherSource);
        if (_seaSoundSource) mixer->StopSound(_seaSoundSource);
    }
    // Cleared even without a mixer, so no old source is stopped later by mistake. `_dressing`
    // keeps its sound entry, which Redress needs.
    _weatherSource = {};
    _seaSoundSource = {};
}
