// The animator: triggers, Play, clip curves, events at clip times, unscaled update at time scale 0.
#include "UiTestSupport.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/animation/AnimatorControllers.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace engine::uitest {
namespace {

// A window-like component that records when its close event arrives.
class Receiver : public Component {
public:
    // Stays at -1 until a CloseEvent arrives, then holds the unscaled time of the latest one.
    float closedAt = -1;
    int closes = 0;
    void Awake() override {
        // The Hide clip raises its event by name, and this registration is what lets that name
        // reach the component. The count shows a repeated event, which the time alone would hide.
        RegisterAction("CloseEvent", [this] {
            ++closes;
            closedAt = Time::realtimeSinceStartup();
        });
    }
};

class AnimatorTest : public UiTest {
protected:
    // The CanvasGroup is added here because the ShowHide clips drive its alpha, which the tests
    // read back.
    GameObject& Window() {
        Canvas& canvas = MakeCanvas();
        GameObject& w = MakeRect(canvas.gameObject(), "Window", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                            .gameObject();
        w.AddComponent<CanvasGroup>();
        return w;
    }
};

TEST_F(AnimatorTest, HideRaisesItsEndEventAfterTheClipInUnscaledTimeAtTimeScaleZero) {
    GameObject& w = Window();
    Receiver& r = w.AddComponent<Receiver>();
    Animator& a = w.AddComponent<Animator>();
    // Without this mode the clip would stand still at time scale 0, as
    // NormalUpdateFreezesAtTimeScaleZero shows.
    a.updateMode = Animator::UpdateMode::UnscaledTime;
    a.SetController("ShowHide");
    host.SetTimeScale(0);
    a.SetTrigger("hide");
    // Taken before the frame that consumes the trigger, so the measured span includes the step
    // that this first frame already advances the clip by.
    const float start = Time::realtimeSinceStartup();
    host.Frame();
    EXPECT_TRUE(a.IsInState("Hide"));
    // With the frame above, about 0.167 s of the clip has played at 60 frames a second, still
    // short of 0.2 s. The next 0.1 s crosses the end.
    host.RunFor(0.15f);
    EXPECT_EQ(r.closes, 0);
    host.RunFor(0.1f);
    ASSERT_EQ(r.closes, 1);
    // In the first frame that reached the clip's 0.2 s.
    EXPECT_GE(r.closedAt - start, 0.2f - 1e-4f);
    // The event can only be raised in a frame, so it may come up to one 60 Hz step after 0.2 s.
    // The 1e-4 absorbs float rounding.
    EXPECT_LT(r.closedAt - start, 0.2f + 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(w.GetComponent<CanvasGroup>()->alpha, 0, 1e-5f);
    host.RunFor(1);
    EXPECT_EQ(r.closes, 1);  // raised once
}

// Same set-up as the test above but with the default update mode, so the clip follows scaled time.
TEST_F(AnimatorTest, NormalUpdateFreezesAtTimeScaleZero) {
    GameObject& w = Window();
    Receiver& r = w.AddComponent<Receiver>();
    Animator& a = w.AddComponent<Animator>();
    a.SetController("ShowHide");
    host.SetTimeScale(0);
    a.SetTrigger("hide");
    host.RunFor(1);
    EXPECT_EQ(r.closes, 0);
    host.SetTimeScale(1);
    // 0.25 s is enough for the 0.2 s clip. The close also proves that the trigger set while time
    // stood still was not lost.
    host.RunFor(0.25f);
    EXPECT_EQ(r.closes, 1);
}

TEST_F(AnimatorTest, ShowFadesInAndTriggersWaitForTheObject) {
    GameObject& w = Window();
    Animator& a = w.AddComponent<Animator>();
    a.SetController("ShowHide");
    CanvasGroup& g = *w.GetComponent<CanvasGroup>();
    a.SetTrigger("show");
    host.Frame();
    EXPECT_TRUE(a.IsInState("Show"));
    // One frame in, the fade has barely begun, so a low alpha shows that the clip starts from the
    // faded end and does not jump to its result.
    EXPECT_LT(g.alpha, 0.5f);
    host.RunFor(0.3f);
    EXPECT_NEAR(g.alpha, 1, 1e-5f);
    EXPECT_NEAR(w.transform().localScale().x, 1, 1e-5f);
    // A trigger no transition uses stays set; ResetTrigger clears one.
    a.SetTrigger("unknown");
    host.Frame();
    EXPECT_TRUE(a.IsTriggerSet("unknown"));
    a.ResetTrigger("unknown");
    EXPECT_FALSE(a.IsTriggerSet("unknown"));
}

TEST_F(AnimatorTest, ClipsDriveChildrenAndEventsCallNamedActions) {
    GameObject& w = Window();
    GameObject& child = CreateUIObject("Badge", &w);
    child.AddComponent<UIImage>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Blink";
    clip->length = 1;
    // Constant mode holds each key's value until the next key: active from 0 s, inactive from 0.5
    // s. The path names the child below the animated window.
    clip->curves.push_back({"Badge", AnimProperty::Active,
                            AnimationCurve::Points({{0, 1}, {0.5f, 0}}, AnimationCurve::Mode::Constant)});
    clip->curves.push_back({"Badge", AnimProperty::ColorR, AnimationCurve::Linear(0, 0, 1, 1)});
    // This curve turns the window itself, which carries the Animator. At 90 degrees a second, 0.6
    // s gives the 54 degrees checked below.
    clip->curves.push_back({"", AnimProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90)});
    // 0.25 s lies between two 0.1 s steps on purpose: the event must fire in the frame that passes
    // its time, here the one going from 0.2 to 0.3.
    clip->events.push_back({0.25f, "Quarter"});
    auto controller = std::make_shared<AnimatorController>();
    // A state may have no clip. Idle changes nothing, so whatever moves below comes from Play.
    controller->states.push_back({"Idle", nullptr, 1});
    controller->states.push_back({"Blink", clip, 1});
    controller->defaultState = "Idle";
    int quarters = 0;
    Receiver& r = w.AddComponent<Receiver>();
    r.RegisterAction("Quarter", [&] { ++quarters; });
    Animator& a = w.AddComponent<Animator>();
    a.SetController(controller);
    a.Play("Blink");
    host.SetStep(0.1f);
    // The frame that enters the state also advances it, so two frames give 0.2 s and not 0.1 s.
    host.Frames(2);  // t = 0.2
    EXPECT_TRUE(child.activeSelf());
    EXPECT_NEAR(child.GetComponent<UIImage>()->color().r, 0.2f, 1e-4f);
    EXPECT_EQ(quarters, 0);
    host.Frame();  // 0.3
    EXPECT_EQ(quarters, 1);
    host.Frames(3);  // 0.6
    EXPECT_FALSE(child.activeSelf());
    EXPECT_NEAR(w.transform().localEulerAngles().z, 54, 1e-3f);
    // The clip runs out after 1 s and does not loop, so the rotation holds its last value and the
    // event is not raised again.
    host.Frames(10);
    EXPECT_EQ(quarters, 1);
    EXPECT_NEAR(w.transform().localEulerAngles().z, 90, 1e-3f);
}

TEST_F(AnimatorTest, AddedAtRunTimeWithAControllerAndLoopingEvents) {
    GameObject& w = Window();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Tick";
    clip->length = 0.5f;
    clip->loop = true;
    // Placed exactly at the clip's length, where wrapping to the next cycle could easily skip it
    // or raise it twice.
    clip->events.push_back({0.5f, "Tick"});
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Tick", clip, 1});
    controller->defaultState = "Tick";
    int ticks = 0;
    w.AddComponent<Receiver>().RegisterAction("Tick", [&] { ++ticks; });
    // Lets the window live through a frame first, so the Animator joins an object that is already
    // running.
    host.Frame();
    w.AddComponent<Animator>().SetController(controller);
    host.SetStep(0.1f);
    // One step beyond 2.5 s keeps rounding in the summed 0.1 s steps from hiding the fifth tick,
    // while the sixth is not due until 3.0 s.
    host.Frames(26);  // 2.6 s: ends of cycles at 0.5, 1.0, ..., 2.5
    EXPECT_EQ(ticks, 5);
}

TEST_F(AnimatorTest, ButtonStatesDriveTheAnimatorAtTimeScaleZero) {
    Canvas& canvas = MakeCanvas();
    UIImage& img = MakeBox(canvas.gameObject(), "B", {0, 0}, {200, 100});
    Button& b = img.gameObject().AddComponent<Button>();
    // Makes the button report its state changes to the Animator on the same object, and no trigger
    // is set by hand in this test.
    b.transition = Selectable::Transition::Animation;
    Animator& a = img.gameObject().AddComponent<Animator>();
    a.updateMode = Animator::UpdateMode::UnscaledTime;
    a.SetController("ButtonStates");
    host.SetTimeScale(0);
    host.InjectPointerDown({960, 540});
    host.RunFor(0.2f);
    EXPECT_TRUE(a.IsInState("Pressed"));
    EXPECT_NEAR(img.transform().localScale().x, 0.94f, 1e-4f);
    host.InjectPointerUp({960, 540});
    host.RunFor(0.2f);
    EXPECT_TRUE(a.IsInState("Highlighted"));  // the pointer still hovers it
    // The pointer has not moved, so Disabled has to win over Highlighted.
    b.SetInteractable(false);
    host.Frame();
    EXPECT_TRUE(a.IsInState("Disabled"));
}

TEST_F(AnimatorTest, ReadyMadeControllersExist) {
    for (const char* name : {"ShowHide", "ShowHideAnimationEnd", "FillSpend", "PulseButton", "ButtonStates",
                             "FlyingItem", "Zoom", "BlinkOnce"})
        EXPECT_NE(AnimatorControllers::Get(name), nullptr) << name;
    auto fill = AnimatorControllers::Get("FillSpend");
    EXPECT_EQ(fill->Triggers(), (std::vector<std::string>{"fill", "spend"}));
    auto end = AnimatorControllers::Get("ShowHideAnimationEnd");
    // This variant ends its Hide clip with OnAnimationEndEvent, where ShowHide raises CloseEvent.
    // A receiver must register the name that its controller uses.
    EXPECT_EQ(end->FindState("Hide")->clip->events.at(0).functionName, "OnAnimationEndEvent");
}

TEST_F(AnimatorTest, ClipsTintAndSwapPicturesOfWorldRenderers) {
    // A world object (no canvas): a sprite renderer on the root, a quad below it.
    GameObject& root = GameObject::Create("Bonus");
    auto& sprite = root.AddComponent<SpriteRenderer>();
    GameObject& glow = GameObject::Create("Glow", &root);
    auto& quad = glow.AddComponent<QuadRenderer>();
    auto picture = [](int size) { return Sprite::Create(Texture::Create(size, size)); };
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Destroyed";
    clip->length = 1;
    // The Sprite curve's values are indices into this list. The sizes differ only to make three
    // distinct sprites, which are compared by identity below.
    clip->sprites = {picture(4), picture(8), picture(16)};
    clip->curves.push_back(
        {"", AnimProperty::Sprite,
         AnimationCurve::Points({{0, 0}, {0.5f, 1}, {0.9f, 7}}, AnimationCurve::Mode::Constant)});
    clip->curves.push_back({"", AnimProperty::Alpha, AnimationCurve::Linear(0, 1, 1, 0)});
    clip->curves.push_back({"Glow", AnimProperty::ColorG, AnimationCurve::Linear(0, 1, 1, 0)});
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Idle", nullptr, 1});
    controller->states.push_back({"Destroyed", clip, 1});
    // The star source lets this transition leave Idle, though Idle is not named in it.
    controller->transitions.push_back({"*", "Destroyed", "destroyed"});
    controller->defaultState = "Idle";
    Animator& a = root.AddComponent<Animator>();
    a.SetController(controller);
    host.SetStep(0.25f);
    a.SetTrigger("destroyed");
    host.Frame();  // enters at 0 and advances to 0.25
    EXPECT_EQ(sprite.sprite, clip->sprites[0]);
    EXPECT_NEAR(sprite.color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(quad.colors[0].g, 0.75f, 1e-4f);
    EXPECT_NEAR(quad.colors[3].g, 0.75f, 1e-4f) << "every vertex of the quad";
    // ColorG touches green alone, so red keeps its starting value of 1.
    EXPECT_FLOAT_EQ(quad.colors[0].r, 1);
    // Steps of 0.25 add up exactly in binary, so this frame lands right on the 0.5 s key, and a
    // constant key counts from its own time on.
    host.Frame();  // 0.5
    EXPECT_EQ(sprite.sprite, clip->sprites[1]);
    host.Frames(2);  // 1.0: an index past the list shows its last picture
    EXPECT_EQ(sprite.sprite, clip->sprites[2]);
    EXPECT_NEAR(sprite.color.a, 0, 1e-4f);
}

}  // namespace
}  // namespace engine::uitest
