// UIController's services beyond the message log and blockers: the popup bubble, the flying count,
// the tutorial arrow, the offers, the look-ups, the connection-lost indicator and the development keys.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.hpp"
#include "engine/input/Key.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "services/APIController.hpp"
#include "services/AdController.hpp"
#include "ui/UiTestSupport.hpp"
#include "ui/WindowOptions.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"

namespace {

// A list row that keeps the id of its record.
class IdRow : public UIBehaviour {
public:
    int id = -1;
    // An id of -1 stands for no record, both before the first fill and after a null one.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override { id = data ? data->id : -1; }
};

// Runs the services of Ui() and reads the outcome from the layers of Host(), where bubbles, flying
// counts, arrows and deal windows appear as children. Rows come from a small template that keeps
// just an id, enough to tell which record filled which row.
class ServicesTest : public ui_test::CatalogueUiTest {
protected:
    void SetUp() override {
        CatalogueUiTest::SetUp();
        // Registered by name, because the popup's list and the look-ups further down find it
        // through Templates.
        engine::Templates::Register("IdRow", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).SetSizeDelta({80, 80});
            root.AddComponent<IdRow>();
        });
    }
    void TearDown() override {
        Config::env = Data::ENVIRONMENT::PRODUCTION;
        // A static flag like the environment above it; both are put back so that no offer or build
        // setting carries over.
        AdController::removeAdsPopupNeeded = false;
        CatalogueUiTest::TearDown();
    }

    // Builds a bubble request with one bare record per id. An empty title is allowed and leaves
    // the title label hidden.
    std::shared_ptr<PopupComponentOptions> Popup(std::string title, std::vector<int> ids) {
        auto options = std::make_shared<PopupComponentOptions>();
        options->title = std::move(title);
        options->direction = BubbleDirection::TOP;
        options->position = {400, 300, 0};
        options->listOptions = std::make_shared<DataListComponentOptions>();
        options->listOptions->prefab = "IdRow";
        for (int id : ids) {
            auto row = std::make_shared<UIBehaviourOptions>();
            row->id = id;
            options->listOptions->list.push_back(row);
        }
        return options;
    }
    // The deal ids of the deal windows opened so far, in order.
    std::vector<int> DealsOpened() {
        // Walks the overlay first and the popup overlay second, so the order is that of opening
        // within one layer. The cast on the options leaves out windows that are not deals. The
        // active flag is not looked at: a hidden deal window still counts while it remains a
        // child.
        std::vector<int> deals;
        for (engine::GameObject* layer : {Host().Overlay.get(), Host().PopupOverlay.get()})
            for (engine::GameObject* child : layer->children())
                if (auto* window = child->GetComponent<ClosableWindowCtrl>())
                    if (auto deal = std::dynamic_pointer_cast<DealPopupWindowOptions>(window->options))
                        deals.push_back(deal->dealId);
        return deals;
    }
};

TEST_F(ServicesTest, APopupBubbleShowsOverItsBlockerUntilHidden) {
    Ui().ShowPopup(Popup("", {4, 5}));
    PopupComponentCtrl* bubble = PopupComponentCtrl::instance.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject().parent(), Ui().PopupOverlay.get());
    EXPECT_TRUE(Ui().PopupBlocker->activeSelf());
    EXPECT_FALSE(bubble->TitleText->gameObject().activeSelf());  // empty title: no title label
    // The pivot at the middle of the bottom edge puts that point on the requested position, so a
    // TOP bubble stands above it.
    EXPECT_EQ(bubble->rectTransform->pivot(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(bubble->gameObject().transform().position(), (engine::Vector3{400, 300, 0}));
    ASSERT_EQ(bubble->DataList->items().size(), 2u);
    // The static cast holds because the rows of this list are made from the IdRow template.
    EXPECT_EQ(static_cast<IdRow*>(bubble->DataList->GetItem(5))->id, 5);

    // A second bubble becomes the known one; the first stays until something removes it.
    const engine::Ref<PopupComponentCtrl> first(bubble);
    Ui().ShowPopup(Popup("Colours", {1}));
    PopupComponentCtrl* second = PopupComponentCtrl::instance.get();
    EXPECT_NE(second, first.get());
    EXPECT_TRUE(second->TitleText->gameObject().activeSelf());
    EXPECT_EQ(second->TitleText->text(), "Colours");
    const engine::Ref<PopupComponentCtrl> secondRef(second);

    // A tap beside the bubble lands on the blocker, which hides the latest bubble.
    host.Tap({1700, 900});
    // Gives the hidden bubble a frame to be destroyed before its reference is tested.
    host.Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(first);
    // The blocker goes down with the latest bubble, even though the first one still exists.
    EXPECT_FALSE(Ui().PopupBlocker->activeSelf());
    // The known bubble is gone, so a further call must not fall back to the older one.
    Ui().HidePopup();  // nothing left to hide: no harm
    EXPECT_TRUE(first);
}

TEST_F(ServicesTest, AFlyingCountRisesInRedAndGoesAfterASecondEvenWhilePaused) {
    Ui().ShowFlyingResourceItem(257, -2, {800, 500, 0});
    engine::GameObject* layer = Host().PopupOverlay.get();
    ASSERT_EQ(layer->childCount(), 1);
    auto* item = layer->GetChild(0)->GetComponent<FlyingResourceItemCtrl>();
    ASSERT_NE(item, nullptr);
    const engine::Ref<FlyingResourceItemCtrl> ref(item);
    EXPECT_EQ(item->CountText->text(), "-2");
    // A negative count, a loss, is written in red with its minus sign.
    EXPECT_EQ(item->CountText->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(item->gameObject().transform().position(), (engine::Vector3{800, 500, 0}));
    // A time scale of 0 stops game time, but the item lives on unscaled time. It is still there
    // after 0.9 s and gone after 1.1 s, on either side of its one second.
    host.SetTimeScale(0);
    host.RunFor(0.9f);
    EXPECT_TRUE(ref);
    host.RunFor(0.2f);
    EXPECT_FALSE(ref);
    host.SetTimeScale(1);
}

TEST_F(ServicesTest, TheTutorialArrowIsOneObjectThatFollowsItsTargetAndCoversNoTooltip) {
    engine::GameObject& button = engine::CreateUIObject("Button", root.get());
    engine::RectTransform::Ensure(button).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -100},
                                              {200, 80});
    // The tooltip is a child of the target, so pointing the arrow at the button has to hide it.
    engine::GameObject* tip = engine::Instantiate(ToolTipComponentCtrl::kTemplate, &button, true);
    ASSERT_NE(tip, nullptr);

    Ui().ShowTutorialArrow(&button, 0);
    TutorialArrowCtrl* arrow = Ui().tutorialArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->gameObject().parent(), Host().Overlay.get());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FALSE(arrow->Arrow->activeSelf());  // hidden until placed
    // Placing happens in the frame after the call, not in the call itself.
    host.Frame();
    ASSERT_TRUE(arrow->Arrow->activeSelf());
    // At angle 0 it stands above the target (half a world unit: 108 pixels at 1080 and size 5).
    const engine::Vector2 placed = engine::RectTransform::Of(arrow->gameObject())->anchoredPosition();
    EXPECT_NEAR(placed.x, 200, 0.5f);
    // The target's centre is at y -100 and its top edge at -60, so anything beyond -50 is clear of
    // the button.
    EXPECT_GT(placed.y, -100 + 50);

    // Again, elsewhere: the same arrow, on its new target and side.
    Ui().HideTutorialArrow();
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    engine::GameObject& other = engine::CreateUIObject("Other", root.get());
    engine::RectTransform::Ensure(other).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 0}, {100, 100});
    Ui().ShowTutorialArrow(&other, 90);
    // Hiding merely deactivates the arrow, so the second request finds the same object and moves
    // it.
    EXPECT_EQ(Ui().tutorialArrow(), arrow);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    host.Frame();
    // The target is 100 wide, so its left edge is at -350.
    EXPECT_LT(engine::RectTransform::Of(arrow->gameObject())->anchoredPosition().x,
              -300 - 50);  // to its left, pointing right
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(arrow->gameObject())->localEulerAngles().z, 90);

    // An angle off the four sides: rotated, but over the target.
    Ui().ShowTutorialArrow(&other, 45);
    host.Frame();
    // No side belongs to 45 degrees, so the arrow gets no offset and sits on the target's centre
    // at (-300, 0).
    EXPECT_NEAR(engine::RectTransform::Of(arrow->gameObject())->anchoredPosition().x, -300, 0.5f);
    EXPECT_NEAR(engine::RectTransform::Of(arrow->gameObject())->anchoredPosition().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(arrow->gameObject())->localEulerAngles().z, 45);
}

TEST_F(ServicesTest, DealOffersOpenOnlyWhenSomethingIsOnOffer) {
    // A new player has neither location: either deal may be drawn.
    Ui().ShowPopupDeal();
    std::vector<int> opened = DealsOpened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0] == 547 || opened[0] == 548) << opened[0];

    store->UnlockLocation(448, true);
    for (int i = 0; i < 6; ++i)
        Ui().ShowPopupDeal();
    opened = DealsOpened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 548), 6);

    store->UnlockLocation(449, true);
    // Counted beforehand because the earlier deal windows are still in the list. With both
    // locations owned no deal is left to offer, and the number must not grow.
    const std::size_t before = DealsOpened().size();
    Ui().ShowPopupDeal();
    EXPECT_EQ(DealsOpened().size(), before);

    // The booster deal: once per pack used up.
    EXPECT_FALSE(Ui().ShowBoosterComboPopupIfNeeded());
    Ui().boosterComboPopupNeeded = true;
    // The call that opens the deal also uses up the flag, so the next one answers false.
    EXPECT_TRUE(Ui().ShowBoosterComboPopupIfNeeded());
    EXPECT_FALSE(Ui().ShowBoosterComboPopupIfNeeded());
    EXPECT_EQ(DealsOpened().back(), 661);
}

TEST_F(ServicesTest, TheRemoveAdsOfferIsStoredAsShown) {
    AdController::removeAdsPopupNeeded = true;
    Ui().ShowRemoveAdsWindowOnce();
    EXPECT_TRUE(ClosableWindowCtrl::IsActive(Host().LatestWindow(UIController::RemoveAdsWindow)));
    // The second argument is the answer for a missing key, so true can only come from a stored
    // value.
    EXPECT_TRUE(store->GetDataBool("remove_ads_popup_showed", false));
    EXPECT_FALSE(AdController::removeAdsPopupNeeded);
}

TEST_F(ServicesTest, LookUpsAnswerNoneForWhatTheyDoNotHold) {
    EXPECT_EQ(Ui().GetSkinColor(Data::SkinColor::DEFAULT), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Ui().GetSkinColor(Data::SkinColor::BLUE), Ui().skinColors[3]);
    // Shortens the table so that the colour's index falls outside it. White is the answer then,
    // not a read past the end.
    Ui().skinColors.resize(2);
    EXPECT_EQ(Ui().GetSkinColor(Data::SkinColor::RED), (engine::Color{1, 1, 1, 1}));  // past the table

    // Two ways to fail: 57 has an entry whose template is not registered, and 58 has no entry at
    // all. Both answer null.
    Ui().ArmatureUIPrefabs = {{56, "IdRow"}, {57, "NotATemplate"}};
    EXPECT_EQ(Ui().GetArmatureUIPrefabById(56), engine::Templates::Get("IdRow"));
    EXPECT_EQ(Ui().GetArmatureUIPrefabById(57), nullptr);
    EXPECT_EQ(Ui().GetArmatureUIPrefabById(58), nullptr);
    Ui().ShopItemPrefabs = {"IdRow"};
    EXPECT_EQ(Ui().GetShopItemPrefabByName("IdRow"), engine::Templates::Get("IdRow"));
    // A registered template is not enough; the name must also be in ShopItemPrefabs.
    EXPECT_EQ(Ui().GetShopItemPrefabByName("Plain"), nullptr);  // registered, but not a shop item
}

TEST_F(ServicesTest, TheResultAndDealKeysWorkInDevelopmentBuildsOnly) {
    // A key goes down, one frame runs and the key comes up, so the controller sees one press in
    // that frame.
    host.InjectKeyDown(engine::Key::R);
    host.Frame();
    host.InjectKeyUp(engine::Key::R);
    host.InjectKeyDown(engine::Key::P);
    host.Frame();
    host.InjectKeyUp(engine::Key::P);
    host.Frame();
    EXPECT_EQ(Host().LatestWindow(UIController::ResultWindow), nullptr);
    EXPECT_TRUE(DealsOpened().empty());

    // The same key sequence again with just the environment changed, so the difference comes from
    // the build check.
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    host.InjectKeyDown(engine::Key::R);
    host.Frame();
    host.InjectKeyUp(engine::Key::R);
    host.InjectKeyDown(engine::Key::P);
    host.Frame();
    host.InjectKeyUp(engine::Key::P);
    host.Frame();
    EXPECT_TRUE(ClosableWindowCtrl::IsActive(Host().LatestWindow(UIController::ResultWindow)));
    // One press opens one deal; the frame after the release adds no second.
    EXPECT_EQ(DealsOpened().size(), 1u);
}

TEST_F(ServicesTest, TheConnectionLostIndicatorFollowsTheBackendClient) {
    host.Frame();
    EXPECT_FALSE(Ui().ConnectionLostComponent->activeSelf());  // no backend client
    auto& api = engine::GameObject::Create("APIController").AddComponent<APIController>();
    // A plain field that raises no event. The UI looks at it every frame, so a frame has to run
    // after each change before the indicator follows.
    api.connectionLost = true;
    host.Frame();
    EXPECT_TRUE(Ui().ConnectionLostComponent->activeSelf());
    api.connectionLost = false;
    host.Frame();
    EXPECT_FALSE(Ui().ConnectionLostComponent->activeSelf());
}

}  // namespace
