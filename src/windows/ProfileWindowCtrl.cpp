/*
 * Lets the player change nickname and avatar as one choice that stays unsaved until OK. Opening
 * fills the widgets from LocalStore and rebuilds the avatar row, taps move the tick held in
 * _selectedAvatar, and OK writes both values and goes home. The frame's close button calls plain
 * Close, so edits made until then are dropped.
 */
#include "windows/ProfileWindowCtrl.hpp"

#include <cstdint>
#include <string>

#include "common/DataTypes.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Text.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/AvatarItemButtonCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<ProfileWindowCtrl> ProfileWindowCtrl::instance;

using UI = SettingsGroupUi;

namespace {

// The row is filled in the order of this table, and an avatar has to stand here to be offered.
constexpr Data::AvatarIDs kAvatars[] = {Data::AvatarIDs::SOLDIER, Data::AvatarIDs::SNIPER,
                                        Data::AvatarIDs::MACHINEGUNGUY, Data::AvatarIDs::FLAMETHROWER,
                                        Data::AvatarIDs::PARATROOPER};

}  // namespace

void ProfileWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void ProfileWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // Set before the avatar list loads, so that code run by the new items can already find this
    // window.
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(record));
    const LocalStore* store = LocalStore::instance;
    UtilsUi::ChangeText(RankText.get(), std::to_string(store ? store->currentRank() : 0));
    // Filling the field this way does not run its change listeners. Without a store the field is
    // emptied and the rank above shows 0.
    if (engine::InputField* field = NicknameInputField.get())
        field->SetTextWithoutNotify(store ? store->nickname() : std::string());
    LoadAvatars();
}

void ProfileWindowCtrl::LoadAvatars() {
    DataListComponentCtrl* list = AvatarItemsDataList.get();
    if (list == nullptr) return;
    list->Clear();
    // An item that outlives the clearing must not keep its tick; one that is already gone gives
    // null here.
    if (AvatarItemButtonCtrl* previous = _selectedAvatar.get()) previous->SetSelected(false);
    // Has to come before SetData below: the saved avatar ticks itself while the list is filled,
    // and a later reset would lose that choice.
    _selectedAvatar.reset();
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = AvatarItem;
    for (Data::AvatarIDs avatar : kAvatars) {
        auto item = std::make_shared<UIBehaviourOptions>();
        item->id = static_cast<int>(avatar);
        options->list.push_back(std::move(item));
    }
    list->SetData(options);
}

void ProfileWindowCtrl::OnClickAvatarItemButton(AvatarItemButtonCtrl* item) {
    // Unticking first makes a second tap on the same item end ticked: it goes off, then on again.
    // A null item just clears the choice.
    if (AvatarItemButtonCtrl* previous = _selectedAvatar.get()) previous->SetSelected(false);
    _selectedAvatar = item;
    if (item != nullptr) item->SetSelected(true);
}

void ProfileWindowCtrl::OnClickOKButton() {
    const engine::InputField* field = NicknameInputField.get();
    // The typed text is tested as it is, with no trimming, so a name of spaces counts as a name.
    if (field == nullptr || field->text().empty()) return;
    if (LocalStore* store = LocalStore::instance) {
        store->SetNickname(CleanNickname(field->text()));
        if (const AvatarItemButtonCtrl* avatar = _selectedAvatar.get()) store->SetAvatar(avatar->itemId);
    }
    UI::Track("nickname_change");
    OnClickHomeButton();
}

std::string ProfileWindowCtrl::CleanNickname(std::string_view text) {
    std::string out;
    // Room for well-formed text. A replaced byte grows to the three bytes of U+FFFD, so "A", a
    // stray byte and "B" go in as 3 bytes and come out as 5, and the string may still have to
    // grow.
    out.reserve(text.size());
    // The loop has no step of its own, because NextCodepoint moves `i` past what it has read.
    for (std::size_t i = 0; i < text.size();)
        engine::AppendUtf8(out, engine::NextCodepoint(text, i));
    return out;
}

void ProfileWindowCtrl::RegisterTemplate() {
    // The avatar template must be known before LoadAvatars asks the list to build items by its
    // name.
    AvatarItemButtonCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::ProfileWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const float body = engine::Theme::fontSizes().body;
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "PROFILE", {1100, 800});
        engine::GameObject& content = frame.content->gameObject();

        UI::Label(content, "RankLabel", "RANK", {0.5f, 1}, {-200, -50}, {300, 80}, body, c.text,
                  engine::TextAnchor::MiddleRight, true);
        engine::Text& rank =
            UI::Label(content, "RankText", "0", {0.5f, 1}, {60, -50}, {200, 80},
                      engine::Theme::fontSizes().title, c.header, engine::TextAnchor::MiddleLeft, true);
        UI::Label(content, "NicknameLabel", "NICKNAME", {0.5f, 1}, {0, -140}, {700, 60}, body, c.textMuted);
        // The length limit is enforced by the field; CleanNickname does not shorten anything.
        engine::InputField& nickname = UI::TextField(content, "NicknameInputField", "", {0.5f, 1}, {0, -215},
                                                     {700, 90}, kNicknameLimit, false);
        UI::Label(content, "AvatarLabel", "CHOOSE AVATAR", {0.5f, 1}, {0, -310}, {700, 60}, body,
                  c.textMuted);
        // Five avatars leave four gaps of 24, or 96 in all, so an item may be up to about 180 wide
        // within the 1000 of the row.
        engine::GameObject& avatars =
            UI::Row(content, "AvatarItemsDataList", {0.5f, 1}, {0, -430}, {1000, 170}, 24);
        auto& avatarList = avatars.AddComponent<DataListComponentCtrl>();
        engine::ButtonParts ok = UI::Button(content, "OKButton", "OK", {0.5f, 0}, {0, 60}, {320, 96},
                                            engine::ButtonStyle::Success);

        auto& window = root.AddComponent<ProfileWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.AvatarItem = AvatarItemButtonCtrl::kTemplate;
        window.RankText = &rank;
        window.NicknameInputField = &nickname;
        window.AvatarItemsDataList = &avatarList;
        UI::OnTap(ok, UI::Call(window, &ProfileWindowCtrl::OnClickOKButton));
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &ProfileWindowCtrl::Close));
    });
}
