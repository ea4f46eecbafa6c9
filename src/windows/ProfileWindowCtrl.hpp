#pragma once
// The profile window (template "ProfileWindow", singleton "profile_window", title "PROFILE", back and
// home buttons; opened by UIController::ShowProfileWindow from the main menu's profile panel): the
// player's rank, the nickname in a text field and the five avatars (unit portraits) with the saved one
// ticked. OK saves the nickname and the ticked avatar together and goes home (the main menu).
//
// The nickname is kept as typed, quotes and letters of any alphabet included, up to kNicknameLimit
// characters; bytes that are not UTF-8 (a paste from elsewhere) are each replaced by U+FFFD, so the
// saved name is always text that the saved-game document and the labels can carry.
//
// `instance` is set by SetOptions and cleared when the object is destroyed.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class AvatarItemButtonCtrl;
class DataListComponentCtrl;

class ProfileWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<ProfileWindowCtrl> instance;
    static constexpr int kNicknameLimit = 24;

    // The template name of an avatar item.
    std::string AvatarItem;
    engine::Ref<engine::Text> RankText;
    engine::Ref<engine::InputField> NicknameInputField;
    engine::Ref<DataListComponentCtrl> AvatarItemsDataList;
    // The avatar item ticked now; none until one is ticked.
    engine::Ref<AvatarItemButtonCtrl> _selectedAvatar;

    void OnDestroy() override;
    // `instance`, the base, the rank and the saved nickname shown, then the avatar list loaded (the
    // saved avatar ticks itself).
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;

    // The list cleared, then one item per avatar id in ascending order.
    void LoadAvatars();
    // Unticks the item ticked before (if any), then ticks `item`.
    void OnClickAvatarItemButton(AvatarItemButtonCtrl* item);
    // Nothing while the text field is empty. Otherwise the nickname and the avatar are saved (the ticked
    // one; the saved one stays when none is ticked), "nickname_change" is sent and the window goes home.
    void OnClickOKButton();

    // The text with each ill-formed UTF-8 sequence replaced by U+FFFD.
    static std::string CleanNickname(std::string_view text);
    static void RegisterTemplate();
};
