/*
 * Plays a scripted input sequence against a small scene on a headless device and checks the
 * screenshots it writes. The scripted tap and key press reach TapToPlace through Input, the
 * component moves or recolours the sprite, and a later screenshot step saves the picture as a PNG
 * that the test loads and samples. The second test runs a script without headless rendering
 * enabled and expects the run to report a failure.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Image.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

// Moves a red square to wherever pointer 0 goes down, and turns it green on Space.
class TapToPlace : public Component {
public:
    void Update() override {
        auto* sr = gameObject().GetComponent<SpriteRenderer>();
        // This stands before the mouse check's early return, so Space also works in a frame
        // without a press.
        if (Input::GetKeyDown(Key::Space)) sr->color = Color::green();
        if (!Input::GetMouseButtonDown(0)) return;
        const Vector2 p = Input::mousePosition();
        // The z of 10 is the distance from the camera, which stands at z = -10, so the point lands
        // on the z = 0 plane. A tap at x = 240 on the 320-pixel screen gives (240 - 160) / 100 =
        // 0.8 units.
        Vector3 w = Camera::main()->ScreenToWorldPoint({p.x, p.y, 10});
        transform().SetPosition({w.x, w.y, 0});
    }
};

TEST(ScriptedRun, ScreenshotsShowTheEffectOfScriptedInput) {
    // The process id keeps test processes running at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("lanewar-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    TestHost host;
    host.EnableHeadlessRendering(320, 180);
    GameObject& camObj = GameObject::Create("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    // Half the view height: 2 * 0.9 = 1.8 units over 180 rows.
    cam.orthographicSize = 0.9f;  // 100 pixels per unit
    cam.backgroundColor = Color::blue();
    GameObject& square = GameObject::Create("Square");
    square.transform().SetLocalPosition({-5, 0, 0});  // off screen until tapped
    auto& sr = square.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Create(Graphics::WhiteTextureShared(), {}, {0.5f, 0.5f}, 1.0f / 0.2f);  // 0.2 units
    sr.color = Color::red();
    square.AddComponent<TapToPlace>();

    InputScript script;
    std::string error;
    const std::string before = (dir / "before.png").string(), after = (dir / "after.png").string();
    // Each picture comes after the action it has to show: the tap at 3 is seen at 6, the key at 8
    // is seen at 9.
    ASSERT_TRUE(InputScript::Parse("1 screenshot " + before +
                                       "\n"
                                       "3 tap 240 45\n"
                                       "6 screenshot " +
                                       after +
                                       "\n"
                                       "8 key Space\n"
                                       "9 screenshot " +
                                       (dir / "green.png").string() + "\n",
                                   script, error))
        << error;
    EXPECT_EQ(host.RunScript(script), 0);

    Image first, second, third;
    ASSERT_TRUE(ImageCodec::Load(before, first));
    ASSERT_TRUE(ImageCodec::Load(after, second));
    ASSERT_TRUE(ImageCodec::Load((dir / "green.png").string(), third));
    ASSERT_EQ(second.width, 320);
    ASSERT_EQ(second.height, 180);
    const Vector2 tap{240, 45};
    EXPECT_EQ(first.GetPixelAtScreenPoint(tap), Color::blue());
    EXPECT_EQ(second.GetPixelAtScreenPoint(tap), Color::red());
    EXPECT_EQ(second.GetPixelAtScreenPoint({240 + 15, 45}), Color::blue());  // the square is 20 px wide
    // 8 pixels off the centre on both axes is still within the half width of 10.
    EXPECT_EQ(second.GetPixelAtScreenPoint({240 + 8, 45 - 8}), Color::red());
    EXPECT_EQ(second.GetPixelAtScreenPoint({20, 160}), Color::blue());
    EXPECT_EQ(third.GetPixelAtScreenPoint(tap), Color::green());
    std::filesystem::remove_all(dir);
}

TEST(ScriptedRun, ScreenshotWithoutADeviceFails) {
    TestHost host;
    InputScript script;
    script.Screenshot(1, "/tmp/never-written.png");
    Debug::SetConsoleEnabled(false);
    // The screenshot cannot be taken, so the run gives 1 where a successful one gives 0.
    EXPECT_EQ(host.RunScript(script), 1);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
