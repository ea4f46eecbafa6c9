// The UI demo builds, opens its window with "show", closes it with "hide" and draws headless.
#include <cstdlib>

#include "UiTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/demo/UiDemo.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace engine::uitest {
namespace {

TEST(UiDemoTest, OpensClosesAndDraws) {
    TestHost host;
    host.EnableHeadlessRendering(1280, 720);
    int errors = 0;
    const ListenerId id = Debug::Listeners().Add([&](LogType t, const std::string&) {
        if (t == LogType::Error || t == LogType::Exception) ++errors;
    });
    BuildUiDemo();
    host.RunFor(0.5f);
    GameObject* window = GameObject::Find("UiDemoCanvas/DemoWindow");
    ASSERT_NE(window, nullptr);
    Image frame = host.CaptureFrame();
    ASSERT_FALSE(frame.empty());
    if (const char* dir = std::getenv("LANEWAR_UI_SHOTS"))
        host.SaveScreenshot(std::string(dir) + "/ui-demo.png");
    // The window's blue title bar, a white list row and the green radial fill are on screen.
    const Color header = frame.GetPixelAtScreenPoint({700, 610});
    EXPECT_GT(header.b, header.r + 0.2f);
    const Color row = frame.GetPixelAtScreenPoint({600, 460});
    EXPECT_GT(row.r + row.g + row.b, 2.7f);
    const Color fill = frame.GetPixelAtScreenPoint({135, 640});
    EXPECT_GT(fill.g, fill.r + 0.2f);
    // The shine sweeping over the "Open window" button lightens its face.
    const Color shine = frame.GetPixelAtScreenPoint({255, 57});
    EXPECT_GT(shine.r, 0.45f);

    // Close with the window's button: "hide" plays, then CloseEvent deactivates the window.
    Button* close = window->FindDeepChild("CloseButton")->GetComponent<Button>();
    Vector3 c[4];
    RectTransform::Of(close->gameObject())->GetWorldCorners(c);
    host.Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_TRUE(window->activeSelf());
    host.RunFor(0.4f);
    EXPECT_FALSE(window->activeSelf());
    Debug::Listeners().Remove(id);
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace engine::uitest
