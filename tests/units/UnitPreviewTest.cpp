// Unit previews of the shipped pixel sheets, over the unit harness's catalogue and effect pools: the attack
// loop's rhythm, no effects without a hit speed, effects ended when the preview goes, and the grey look.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UnitHarness.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/graphics/GrayscaleEffect.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "ui/UnitPreview.hpp"

namespace units_test {
namespace {

// Previews are built from their template and driven frame by frame on the harness's host, with no
// unit placed on the lane. The tests set the item's record or the preview's animation list, run
// frames, then read the preview's armature, textures and current attack effect. The effects come
// from the pools the battle uses too, so a preview that goes away must end its own showing and
// leave a later holder's alone.
class UnitPreviewTest : public UnitHarness {
protected:
    // The animation list is replaced before another frame runs, so the first pick a test sees
    // comes from its own names. A list of one name makes that pick certain.
    SceneItemPixelUIPrefabCtrl& Preview(int itemId, std::vector<std::string> animations) {
        const engine::Template* made = SceneItemPixelUIPrefabCtrl::TemplateFor(itemId);
        EXPECT_NE(made, nullptr);
        engine::GameObject& object = engine::Instantiate(*made, nullptr, true);
        auto* preview = object.GetComponent<SceneItemPixelUIPrefabCtrl>();
        preview->animations = std::move(animations);
        return *preview;
    }

    // The game times at which the preview showed an attack effect, over `seconds`.
    std::vector<float> EffectShows(SceneItemPixelUIPrefabCtrl& preview, float seconds) {
        std::vector<float> shows;
        const float end = engine::Time::time() + seconds;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (engine::Time::time() < end - 1e-4f) {
            host->Frame();
            // An effect stays up for many frames, so killStartTime marks one showing: a value
            // equal to the last one recorded is the same shot seen again, a new value is a new
            // shot.
            if (ParticleItemCtrl* effect = preview._attackFXParticleItem.get())
                if (shows.empty() || shows.back() != effect->killStartTime)
                    shows.push_back(effect->killStartTime);
        }
        return shows;
    }
};

TEST_F(UnitPreviewTest, APixelPreviewShowsItsStageThroughTheRawImage) {
    EXPECT_NE(UnitPreviewCtrl::TemplateFor(kRifleman), nullptr);
    // Asking twice gives the same template object rather than a second build, and an id without a
    // preview gives null.
    EXPECT_EQ(UnitPreviewCtrl::TemplateFor(kRifleman), UnitPreviewCtrl::TemplateFor(kRifleman));
    EXPECT_EQ(UnitPreviewCtrl::TemplateFor(99999), nullptr);

    SceneItemPixelUIPrefabCtrl& preview = Preview(kRifleman, {"Idle"});
    ASSERT_TRUE(preview.Armature && preview.Stage && preview.Image);
    EXPECT_EQ(preview.Image->texture().get(), preview.target.get())
        << "the raw image shows the stage camera's picture";
    EXPECT_EQ(preview.Armature->gameObject().parent(), preview.Stage.get());
    host->Frame();
    EXPECT_EQ(preview.Armature->_currentAnimation, "Idle");
}

TEST_F(UnitPreviewTest, AnAttackingPreviewFiresEveryHitSpeedUntilTheNextPick) {
    // A step of 0.125 s is exact in binary, so 1.5 s is twelve whole frames. The 2.9 s window
    // takes 24 frames and ends at 3.0 s: a first shot at 0.125 s is followed by one at 1.625 s,
    // and a third would come at 3.125 s.
    host->SetStep(0.125f);
    Record(kRifleman).hitSpeed = 1.5f;
    SceneItemPixelUIPrefabCtrl& preview = Preview(kRifleman, {"Attack"});
    // A pick lasts at least 3 s: within it the shots fall 1.5 s apart.
    const std::vector<float> shows = EffectShows(preview, 2.9f);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_FLOAT_EQ(shows[1] - shows[0], 1.5f);
    EXPECT_EQ(preview.Armature->_currentAnimation, "Attack");
    // Later picks stop the running loop and start their own, so shots never come closer than 1.5 s
    // apart except where a new pick restarts the loop, and there is one every 3 to 5 s.
    const std::vector<float> later = EffectShows(preview, 12.0f);
    // At 1.5 s spacing 12 s hold about eight shots, so six is a loose floor. The loop below checks
    // just the upper bound, because a restart can shorten a gap but must not stretch it.
    ASSERT_GE(later.size(), 6u);
    for (std::size_t i = 1; i < later.size(); ++i)
        EXPECT_LE(later[i] - later[i - 1], 1.5f + 1e-4f);
}

TEST_F(UnitPreviewTest, WithoutAHitSpeedTheAttackShowsNoEffect) {
    Record(kRifleman).hitSpeed = 0;
    SceneItemPixelUIPrefabCtrl& preview = Preview(kRifleman, {"Attack"});
    EXPECT_TRUE(EffectShows(preview, 1.0f).empty());
    EXPECT_EQ(preview.Armature->_currentAnimation, "Attack");
    // EffectShows sees just the effect the preview holds; counting the pools as well catches one
    // shown without being held.
    EXPECT_EQ(Effects(), 0);
}

TEST_F(UnitPreviewTest, GoingAwayEndsItsOwnEffectButNotOneTakenSince) {
    Record(kRifleman).hitSpeed = 10;  // one shot a pick
    SceneItemPixelUIPrefabCtrl& preview = Preview(kRifleman, {"Attack"});
    host->Frame();
    // The pool keeps its objects and merely switches them off, so this pointer can still be
    // checked after the preview has let go of the effect.
    ParticleItemCtrl* effect = preview._attackFXParticleItem.get();
    ASSERT_NE(effect, nullptr);
    preview.gameObject().SetActive(false);
    EXPECT_FALSE(effect->gameObject().activeSelf()) << "the effect goes back with the preview";
    EXPECT_FALSE(preview.Stage->activeSelf());

    // Shown again: its effect goes back by itself after 2 s and is then taken by a battle effect.
    preview.gameObject().SetActive(true);
    EXPECT_TRUE(preview.Stage->activeSelf());
    host->Frame();
    effect = preview._attackFXParticleItem.get();
    ASSERT_NE(effect, nullptr);
    const std::string name = effect->gameObject().name();
    // Later picks come from the new list, and the running attack's next shot is 10 s off, so no
    // fresh effect gets in the way during the 2.2 s wait.
    preview.animations = {"Idle"};
    host->RunFor(2.2f);
    ASSERT_FALSE(effect->gameObject().activeSelf());
    ParticleItemCtrl* battleEffect = nullptr;
    // The pool may hand out other idle effects of this name first, so up to eight are asked for
    // until the preview's former one comes up.
    for (int i = 0; i < 8 && battleEffect != effect; ++i)
        battleEffect = scene->ShowParticle(name, {0, 0, 0}, 0, 10);
    ASSERT_EQ(battleEffect, effect) << "the pool hands the same effect out again";
    preview.gameObject().SetActive(false);
    EXPECT_TRUE(effect->gameObject().activeSelf()) << "another holder's effect is left alone";
}

TEST_F(UnitPreviewTest, ALockedPreviewIsDrawnFromAGreyCopyOfItsSheet) {
    SceneItemPixelUIPrefabCtrl& preview = Preview(kRifleman, {"Idle"});
    engine::QuadRenderer* quad = preview.Armature->MeshFilter.get();
    ASSERT_NE(quad, nullptr);
    // Held so the test can tell the sheet's own texture object from a copy, both while grey and
    // after unlocking.
    const std::shared_ptr<engine::Texture> colour = quad->texture;
    preview.SetGrayscale(true);
    EXPECT_TRUE(preview.GrayscaleEffect->enabled());
    ASSERT_NE(quad->texture, colour);
    const std::vector<std::uint32_t> pixels = quad->texture->pixels();
    const std::vector<std::uint32_t> original = colour->pixels();
    ASSERT_EQ(pixels.size(), original.size());
    // Stays false if the sheet was grey already, in which case the channel checks below would
    // prove nothing.
    bool hadColour = false;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The three upper bytes are the colour channels and the lowest is alpha. Grey means equal
        // upper bytes: 0x505050FF passes, 0x805050FF does not.
        const std::uint32_t p = pixels[i], o = original[i];
        ASSERT_EQ(p >> 24, (p >> 16) & 0xFF);
        ASSERT_EQ(p >> 24, (p >> 8) & 0xFF);
        ASSERT_EQ(p & 0xFF, o & 0xFF) << "alpha kept";
        hadColour = hadColour || (o >> 24) != ((o >> 16) & 0xFF);
    }
    EXPECT_TRUE(hadColour) << "the sheet had colour to lose";
    // Unlocked again: the sheet's own colours.
    preview.SetGrayscale(false);
    EXPECT_FALSE(preview.GrayscaleEffect->enabled());
    EXPECT_EQ(quad->texture, colour);
}

TEST_F(UnitPreviewTest, AnArmaturePreviewPlaysItsPicksOnTheArmatureWithItsEffects) {
    constexpr int kWarlord = 563;
    const engine::Template* made = UnitPreviewCtrl::TemplateFor(kWarlord);
    ASSERT_NE(made, nullptr);
    engine::GameObject& object = engine::Instantiate(*made, nullptr, true);
    auto* preview = object.GetComponent<ArmatureUIPrefabCtrl>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->Armature && preview->GunPoint);
    EXPECT_EQ(preview->Armature->gameObject().parent(), preview->Stage.get());
    for (const char* name : {"Idle", "Run"}) {
        preview->animations = {name};
        // Play starts a pick from the new list at once; without it the pick from the previous name
        // could run on for seconds.
        preview->Play();
        host->Frame();
        EXPECT_EQ(preview->Armature->currentAnimation(), name);
        EXPECT_TRUE(preview->Armature->isLooping());
    }
    preview->animations = {"Attack"};
    preview->Play();
    host->Frame();
    EXPECT_EQ(preview->Armature->currentAnimation(), "Attack");
    ParticleItemCtrl* effect = preview->_attackFXParticleItem.get();
    ASSERT_NE(effect, nullptr) << "the record's attack effect";
    // The effect must appear at the gun point, not at the origin of the preview.
    EXPECT_NEAR(effect->transform().position().x, preview->GunPoint->transform().position().x, 1e-4f);
    object.SetActive(false);
    EXPECT_FALSE(effect->gameObject().activeSelf());
}

}  // namespace
}  // namespace units_test
