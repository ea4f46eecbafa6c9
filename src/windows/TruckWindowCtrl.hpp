#pragma once
// The truck window (UIController::ShowTruckWindow, the singleton "truck_window"): the truck models and
// their upgrades (the stats panel in TRUCK mode), a select button that drives the chosen model and
// leaves through the home action, and the skin colour picker (a popup of ColorPickerComponentCtrl
// entries: Default always, then Blue, Red and Yellow while the skin colours are unlocked).
//
// The chosen model follows the panel's selection; the driven truck and the skin are saved at once and
// read again on every refresh.

#include <memory>
#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Button;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine
class UnitsStatsComponentCtrl;

struct ColorPickerComponentOptions : UIBehaviourOptions {
    Data::SkinColor skinColor = Data::SkinColor::DEFAULT;
};

class ColorPickerComponentCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "ColorPicker";

    engine::Ref<engine::UIImage> ColorImage;
    engine::Ref<engine::Text> ColorText;
    // Indexed by Data::SkinColor.
    std::vector<std::shared_ptr<engine::Sprite>> bucketSprites;
    Data::SkinColor skin = Data::SkinColor::DEFAULT;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void SetData(const ColorPickerComponentOptions& options);
    std::shared_ptr<engine::Sprite> GetSkinBucket(Data::SkinColor skinColor) const;
    void OnClickThis();

    // "Default", "Yellow", "Red", "Blue"; empty for any other value.
    static std::string SkinName(Data::SkinColor skinColor);
    // The paint buckets, one per skin colour.
    static std::vector<std::shared_ptr<engine::Sprite>> BucketSprites();

    static void RegisterTemplate();
};

class TruckWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<TruckWindowCtrl> instance;

    const char* ColorPicker = ColorPickerComponentCtrl::kTemplate;
    engine::Ref<engine::Button> SelectButton;
    engine::Ref<engine::Button> SkinButton;
    engine::Ref<engine::UIImage> SkinButtonIcon;
    engine::Ref<UnitsStatsComponentCtrl> UnitsStatsComponent;
    int selectedTruck = -1;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Init();
    // The chosen model follows the panel's selection.
    void Update() override;
    void OnSelectTruck(int truckId);
    void OnClickSelectButton();
    void OnClickSkinButton();
    void OnSelectSkinColor(Data::SkinColor skin);
    void RefreshSkin();

    // The popup's entries for the current unlock state, in order.
    static std::vector<Data::SkinColor> SkinEntries();

    static void RegisterTemplates();

private:
    engine::Routine _Init();
    engine::RoutineHandle initRoutine_;
};
