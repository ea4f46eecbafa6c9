/*
 * Runs the opening of one or more crates and pays out what they hold. SetOptions leads to Init,
 * which shows a crate; a tap starts _StartCollect, which draws the rewards, places them as child
 * objects and opens them in turn, then goes back to Init for the next crate or on to Close. The
 * list rewards_ ties these steps together: the routine fills it, and both Init and Close collect
 * what is in it before the objects go. Each reward writes its own credit to LocalStore.
 */
#include "windows/CrateOpenWindowCtrl.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "windows/CollectItemCtrl.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<CrateOpenWindowCtrl> CrateOpenWindowCtrl::instance;

namespace {

void PlaySound(const char* name, float volume) {
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(name, false, volume);
}

void SetSprite(engine::UIImage* image, const std::string& name) {
    if (image == nullptr) return;
    if (UIController* ui = UIController::Current()) image->SetSprite(ui->GetSpriteByName(name));
}

}  // namespace

// ---- One reward ----

void CrateCollectItemCtrl::SetData(int id, int amount) {
    itemId = id;
    count = amount;
}

void CrateCollectItemCtrl::Open() {
    // From here on a tap collects the reward; OnClickItem ignores taps made before its icon and
    // count are shown.
    opened = true;
    SetSprite(ItemImage.get(), CollectItemCtrl::IconName(itemId));
    if (engine::Text* text = CountText.get()) text->SetText("+" + std::to_string(count));
    if (engine::Animator* animator = Animator.get()) animator->SetTrigger("open");
}

void CrateCollectItemCtrl::Collect() {
    // A reward can be asked more than once, by a second tap or by CollectLeftRewards after a tap.
    // The flag is set before the credit, so later calls do nothing.
    if (collected) return;
    collected = true;
    // The credit comes first: the icons are only a show and die with the window.
    Credit(itemId, count);
    if (gameObject().activeInHierarchy()) StartCoroutine(_Collect(), "CrateCollectItemCtrl._Collect");
    if (engine::Animator* animator = Animator.get()) animator->SetTrigger("collect");
}

void CrateCollectItemCtrl::OnClickItem() {
    if (opened) Collect();
}

engine::Routine CrateCollectItemCtrl::_Collect() {
    // Whole division, so a count of 10 sends 3 icons and a count of 2 sends none; the full count
    // has been credited either way.
    for (int i = 0; i < count / 3; ++i) {
        engine::GameObject* icon = engine::Instantiate(CollectItem, &gameObject(), true);
        if (icon == nullptr) break;
        // The icon starts at the reward's own place, turned by a random angle.
        icon->transform().SetPosition(transform().position());
        icon->transform().SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
        if (CollectItemCtrl* item = icon->GetComponent<CollectItemCtrl>()) item->SetData(itemId);
        co_await engine::WaitForSecondsRealtime(0.01f);
    }
}

void CrateCollectItemCtrl::Credit(int itemId, int count) {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    switch (itemId) {
        case 106:
        case 107:
        case 108:
        case 658:
            store->AddBoosterCount(itemId, count);
            break;
        case 148:
            // The setters take a new total, unlike AddBoosterCount above, which takes the amount
            // to add: 40 coins and a reward of 15 make SetCoinCount(55).
            store->SetCoinCount(store->coinCount() + count);
            break;
        case 155:
            store->SetXp(store->xp() + count);
            break;
        case 257:
            store->SetFuelCount(store->fuelCount() + count);
            break;
        case 272:
            store->SetCashCount(store->cashCount() + count);
            break;
        default:
            break;
    }
}

// ---- The window ----

void CrateOpenWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void CrateOpenWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CrateOpenWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // The base class gets the record first, because the next line moves it away.
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::move(record));
}

void CrateOpenWindowCtrl::_SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    _options = std::dynamic_pointer_cast<CrateOpenWindowOptions>(record);
    // A null record or one of another type fails the cast. The default record keeps _options
    // non-null, which Init and _StartCollect rely on when they use it unchecked.
    if (!_options) _options = std::make_shared<CrateOpenWindowOptions>();
    Init();
}

void CrateOpenWindowCtrl::Init() {
    // Must come before the loop that destroys the reward objects, or rewards the player had not
    // tapped would go without their credit.
    CollectLeftRewards();
    for (const engine::Ref<CrateCollectItemCtrl>& reward : rewards_)
        if (CrateCollectItemCtrl* r = reward.get()) engine::Destroy(&r->gameObject());
    rewards_.clear();
    const Items* items = Items::instance;
    const auto crate = items ? items->GetCrateItem(_options->crateId) : nullptr;
    if (crate) SetSprite(CrateImage.get(), crate->spriteName);
    // Undoes the lock that OnClickCrate put on the button for the former crate.
    if (engine::Button* button = CrateButton.get()) button->SetInteractable(true);
    WindowParts::SetShown(Glow, true);
    if (engine::Animator* animator = CrateAnimator.get()) animator->SetTrigger("idle");
    // The count now means the crates left after the one on show. Starting from 3, Init leaves 2,
    // then 1, then 0, and the routine closes the window after the third crate. A starting count of
    // 0 becomes -1 and still shows one crate. The record is shared, so other holders of it see the
    // change.
    --_options->count;
}

void CrateOpenWindowCtrl::OnClickCrate() {
    engine::Button* button = CrateButton.get();
    if (button && !button->interactable()) return;
    // Locked until Init shows the next crate, so one crate cannot be opened twice.
    if (button) button->SetInteractable(false);
    // Ends a routine that may still be running, so that two of them never fill rewards_ together;
    // without a button there is no lock, and this is the only guard.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(_StartCollect(), "CrateOpenWindowCtrl._StartCollect");
    PlaySound("crate_reward", 1);
}

void CrateOpenWindowCtrl::ChangeCrateImageToOpen() {
    SetSprite(CrateImage.get(), "crate_open");
}

engine::Vector2 CrateOpenWindowCtrl::GetCrateCollectItemPosition(float angle, float radius) const {
    engine::Vector2 centre{};
    if (const engine::Button* button = CrateButton.get())
        if (const engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject()))
            centre = rect->anchoredPosition();
    // Angles run anticlockwise from the right: with the crate at (0, -120) and a radius of 100, 0
    // degrees gives (100, -120) and 90 degrees gives (0, -20). Without a button the centre is (0,
    // 0).
    const double radians = angle * std::numbers::pi / 180.0;
    return centre + engine::Vector2{static_cast<float>(radius * std::cos(radians)),
                                    static_cast<float>(radius * std::sin(radians))};
}

std::vector<float> CrateOpenWindowCtrl::RewardAngles(int n) {
    std::vector<float> angles;
    float angle = 0;
    for (int i = 0; i < n; ++i) {
        angles.push_back(angle);
        // There are n - 1 gaps between n rewards: 3 rewards stand at 0, 90 and 180 degrees, 5
        // stand 45 degrees apart. A single reward stays at 0, and the test avoids a division by
        // zero.
        if (n > 1) angle += 180.0f / static_cast<float>(n - 1);
    }
    return angles;
}

engine::Routine CrateOpenWindowCtrl::_StartCollect() {
    WindowParts::SetShown(Glow, false);
    if (engine::Animator* animator = CrateAnimator.get()) animator->SetTrigger("open");
    // Gives the "open" animation one second before the picture changes.
    co_await engine::WaitForSecondsRealtime(1);
    ChangeCrateImageToOpen();
    PlaySound("coin_collection", 0.2f);
    const Items* items = Items::instance;
    const auto crate = items ? items->GetCrateItem(_options->crateId) : nullptr;
    // Without a crate record the draw is empty: both loops below do nothing, and the count still
    // decides between the next crate and closing.
    const Data::IntMap generated = crate ? crate->GenerateRewards() : Data::IntMap();
    const std::vector<float> angles = RewardAngles(static_cast<int>(generated.Count()));
    std::size_t i = 0;
    for (const auto& [itemId, count] : generated.Entries()) {
        engine::GameObject* object = engine::Instantiate(CrateCollectItem, &gameObject(), true);
        if (object == nullptr) break;
        engine::RectTransform::Ensure(*object).SetAnchoredPosition(
            GetCrateCollectItemPosition(angles[i++], 100));
        if (CrateCollectItemCtrl* reward = object->GetComponent<CrateCollectItemCtrl>()) {
            reward->SetData(itemId, count);
            // Once listed, the reward is sure to be collected by Init or Close, even if it has not
            // been opened yet.
            rewards_.emplace_back(reward);
        }
    }
    co_await engine::WaitForSecondsRealtime(1);
    for (const engine::Ref<CrateCollectItemCtrl>& reward : rewards_) {
        if (CrateCollectItemCtrl* r = reward.get()) r->Open();
        // The wait follows the last reward too, so four rewards take a full second. A tap during
        // it only marks a reward as collected and leaves the list unchanged, so the loop can go
        // on.
        co_await engine::WaitForSecondsRealtime(0.25f);
    }
    if (_options->count > 0) {
        // Init collects whatever was not tapped and readies the next crate; the routine then ends,
        // and the next tap starts a new one.
        Init();
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(3);
    // Has to be the last step, because Close stops routine_, which is this very routine.
    Close();
}

void CrateOpenWindowCtrl::CollectLeftRewards() {
    // The whole list can be walked without checks, as Collect passes over rewards already taken;
    // references that yield null are skipped.
    for (const engine::Ref<CrateCollectItemCtrl>& reward : rewards_)
        if (CrateCollectItemCtrl* r = reward.get()) r->Collect();
}

void CrateOpenWindowCtrl::Close() {
    // The timed close and one from elsewhere may both arrive; the second does nothing.
    if (isClosing) return;
    // Stopped first, so that the routine cannot open rewards or call Init while the window is
    // closing.
    StopCoroutine(routine_);
    CollectLeftRewards();
    ClosableWindowCtrl::Close();
}

void CrateOpenWindowCtrl::RegisterTemplate() {
    // The rewards send out flying icons made from this template, so it is registered along with
    // them.
    CollectItemCtrl::RegisterTemplate();
    engine::Templates::Register(CrateCollectItemCtrl::kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        engine::GameObject& glow = engine::CreateUIObject("Glow", &root);
        engine::RectTransform::Ensure(glow).StretchToParent({-20, -20}, {-20, -20});
        auto& halo = glow.AddComponent<engine::UIImage>();
        halo.SetSprite(engine::Theme::circleSprite());
        halo.SetColor({1, 0.9f, 0.5f, 0.35f});
        halo.raycastTarget = false;
        engine::GameObject& icon = engine::CreateUIObject("ItemImage", &root);
        engine::RectTransform::Ensure(icon).StretchToParent({10, 10}, {10, 10});
        auto& image = icon.AddComponent<engine::UIImage>();
        image.SetPreserveAspect(true);
        engine::Text& count = engine::UIBuilders::Label(
            root, "CountText", "", engine::Theme::fontSizes().body, engine::Theme::colors().textOnDark);
        // Anchored along the bottom edge with its pivot at the top, so the count hangs below the
        // icon. The 60 is added to the root's width of 120, which makes the label 180 wide.
        count.rectTransform().Set({0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {60, 48});
        count.SetAlignment(engine::TextAnchor::MiddleCenter);
        count.SetFontStyle(engine::FontStyle::Bold);
        count.raycastTarget = false;
        auto& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);
        // Animator is left unset here; Open and Collect then skip their triggers, while icon, text
        // and credit work as usual.
        auto& item = root.AddComponent<CrateCollectItemCtrl>();
        item.Glow = &glow;
        item.ItemImage = &image;
        item.CountText = &count;
        const engine::Ref<CrateCollectItemCtrl> self(&item);
        button.onClick().AddPersistentListener([self] {
            if (CrateCollectItemCtrl* r = self.get()) r->OnClickItem();
        });
    });
    engine::Templates::Register(UIController::CrateOpenWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        auto& veil = root.AddComponent<engine::UIImage>();
        veil.SetColor({0, 0, 0, 0.6f});
        WindowParts::BandLabel(root, "Caption", "TAP THE CRATE", engine::Theme::fontSizes().title,
                               c.textOnDark, 140, 100, true);
        engine::GameObject& glow = engine::CreateUIObject("Glow", &root);
        // Shares the crate's centre and is 420 against 280 wide, so 70 shows on each side; being
        // created before the crate, it lies behind it.
        engine::RectTransform::Ensure(glow).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120},
                                                {420, 420});
        auto& halo = glow.AddComponent<engine::UIImage>();
        halo.SetSprite(engine::Theme::circleSprite());
        halo.SetColor({1, 0.85f, 0.4f, 0.3f});
        halo.raycastTarget = false;
        engine::GameObject& crate = engine::CreateUIObject("CrateButton", &root);
        // GetCrateCollectItemPosition reads this position as the centre of the half circle, so
        // moving the crate moves its rewards with it.
        engine::RectTransform::Ensure(crate).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120},
                                                 {280, 280});
        auto& image = crate.AddComponent<engine::UIImage>();
        image.SetPreserveAspect(true);
        auto& button = crate.AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);

        auto& window = root.AddComponent<CrateOpenWindowCtrl>();
        window.CrateButton = &button;
        window.CrateImage = &image;
        window.Glow = &glow;
        WindowParts::Bind(&button, window, &CrateOpenWindowCtrl::OnClickCrate);
    });
}
