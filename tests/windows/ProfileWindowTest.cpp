// The profile window: the saved avatar ticked (the soldier when none was chosen), a tap moving the
// tick, OK with and without a name, and the nickname round trip: any text (quotes, backslashes, letters
// of other alphabets, emoji) comes back the same after OK, after the game starts again and through the
// saved-game document; bytes that are not UTF-8 come back as U+FFFD.

#include <memory>
#include <string>

#include "SettingsGroupTestSupport.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "store/SaveGame.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/AvatarItemButtonCtrl.hpp"
#include "windows/ProfileWindowCtrl.hpp"

namespace settings_test {
namespace {

class ProfileWindowTest : public SettingsGroupTest {
protected:
    ProfileWindowCtrl& Open() {
        Ui().ShowProfileWindow();
        EXPECT_TRUE(ProfileWindowCtrl::instance);
        return *ProfileWindowCtrl::instance;
    }
    // The ids of the ticked avatar items, in list order.
    static std::vector<int> Ticked(ProfileWindowCtrl& window) {
        std::vector<int> ids;
        for (const auto& [id, item] : window.AvatarItemsDataList->items()) {
            auto* avatar = dynamic_cast<AvatarItemButtonCtrl*>(item.get());
            if (avatar && avatar->isSelected && avatar->TickMark && avatar->TickMark->activeSelf())
                ids.push_back(id);
        }
        return ids;
    }
    AvatarItemButtonCtrl& Avatar(ProfileWindowCtrl& window, int id) {
        return *dynamic_cast<AvatarItemButtonCtrl*>(window.AvatarItemsDataList->GetItem(id));
    }
    void Type(ProfileWindowCtrl& window, const std::string& text) {
        window.NicknameInputField->SetText(text);
    }
    // The process ends and starts again on the same preferences.
    void Restart() {
        store.reset();
        store = std::make_unique<LocalStore>();
        store->LoadUserData("", nullptr);
    }
};

TEST_F(ProfileWindowTest, TheSavedAvatarIsTickedWithEachPortraitAndTheSoldierByDefault) {
    ProfileWindowCtrl& window = Open();
    ASSERT_EQ(window.AvatarItemsDataList->items().size(), 5u);
    EXPECT_EQ(Ticked(window), std::vector<int>{56});
    for (int id : {56, 58, 59, 60, 250}) {
        SCOPED_TRACE(id);
        const engine::UIImage* thumb = Avatar(window, id).Thumb.get();
        ASSERT_NE(thumb, nullptr);
        ASSERT_NE(thumb->sprite(), nullptr);
        EXPECT_EQ(thumb->sprite()->name, items->GetSceneItemById(id)->renderData.avatar);
    }
    EXPECT_EQ(window.RankText->text(), std::to_string(store->currentRank()));
    EXPECT_EQ(window.NicknameInputField->text(), store->nickname());
    window.Close();
    host.RunFor(1);

    store->SetAvatar(59);
    ProfileWindowCtrl& again = Open();
    EXPECT_EQ(&again, &window);  // the one kept window
    EXPECT_EQ(Ticked(again), std::vector<int>{59});

    Press(Avatar(again, 250).gameObject(), "Button");
    EXPECT_EQ(Ticked(again), std::vector<int>{250});
    EXPECT_EQ(store->avatar(), 59);  // not saved before OK
}

TEST_F(ProfileWindowTest, OkWithAnEmptyNameChangesNothingAndWithANameSavesBothAndGoesHome) {
    store->SetNickname("Before");
    ProfileWindowCtrl& window = Open();
    Press(Avatar(window, 60).gameObject(), "Button");
    Type(window, "");
    Press(window.gameObject(), "OKButton");
    EXPECT_EQ(store->nickname(), "Before");
    EXPECT_EQ(store->avatar(), 56);
    EXPECT_FALSE(window.isClosing);
    EXPECT_TRUE(Log().events.empty());

    Type(window, "After");
    Press(window.gameObject(), "OKButton");
    EXPECT_EQ(store->nickname(), "After");
    EXPECT_EQ(store->avatar(), 60);
    EXPECT_EQ(Log().events, std::vector<std::string>{"nickname_change"});
    EXPECT_TRUE(window.isClosing);
}

TEST_F(ProfileWindowTest, AnyNicknameSurvivesOkARestartAndTheSavedGameDocument) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"He said \"hi\"", "He said \"hi\""},
        {"O'Neil \\ back", "O'Neil \\ back"},
        {"Zoë Ñandú", "Zoë Ñandú"},
        {"Сергей Петров", "Сергей Петров"},
        {"東京の兵士", "東京の兵士"},
        {"Ace \xF0\x9F\x8E\x96", "Ace \xF0\x9F\x8E\x96"},
        {"{\"nickname\": 1}", "{\"nickname\": 1}"},
        // Not UTF-8: a stray byte, a cut sequence at the end.
        {"Bad\xFFName", "Bad\xEF\xBF\xBDName"},
        {"Cut\xC3", "Cut\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        ProfileWindowCtrl& window = Open();
        Type(window, c.typed);
        Press(window.gameObject(), "OKButton");
        EXPECT_EQ(store->nickname(), c.kept);
        host.RunFor(1);

        Restart();
        EXPECT_EQ(store->nickname(), c.kept);
        EXPECT_EQ(Open().NicknameInputField->text(), c.kept);
        ProfileWindowCtrl::instance->Close();
        host.RunFor(1);

        // The saved game, restored into a new player's progress.
        const std::string document = SaveGame::GetUserDataText();
        ASSERT_TRUE(JsonValue::Parse(document).IsObject()) << document;
        store.reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        store = std::make_unique<LocalStore>();
        store->LoadUserData("", nullptr);
        EXPECT_EQ(store->nickname(), "Player");
        SaveGame::SetUserDataText(document);
        EXPECT_EQ(store->nickname(), c.kept);
    }
}

TEST_F(ProfileWindowTest, AStoredAvatarThatIsNoneOfTheFiveIsKeptByOk) {
    store->SetAvatar(999);
    ProfileWindowCtrl& window = Open();
    EXPECT_TRUE(Ticked(window).empty());
    Type(window, "Someone");
    Press(window.gameObject(), "OKButton");
    EXPECT_EQ(store->nickname(), "Someone");
    EXPECT_EQ(store->avatar(), 999);
}

TEST_F(ProfileWindowTest, TheNicknameFieldStopsAtItsLimit) {
    ProfileWindowCtrl& window = Open();
    Type(window, std::string(40, 'x'));
    Press(window.gameObject(), "OKButton");
    EXPECT_EQ(store->nickname(), std::string(ProfileWindowCtrl::kNicknameLimit, 'x'));
}

}  // namespace
}  // namespace settings_test
