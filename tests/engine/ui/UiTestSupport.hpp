#pragma once
// A test host with a screen-space canvas at a chosen window size, and builders of small UI trees.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/graphics/UIImage.hpp"

namespace engine::uitest {

class UiTest : public ::testing::Test {
protected:
    // The window size of the canvas; tests that need another call SetWindow before building.
    void SetUp() override { SetWindow(1920, 1080); }
    void TearDown() override { Screen::SetFallbackSize(1280, 720); }

    void SetWindow(int w, int h) { Screen::SetFallbackSize(w, h); }

    Canvas& MakeCanvas(const std::string& name = "Canvas") {
        GameObject& o = CreateUIObject(name);
        Canvas& c = o.AddComponent<Canvas>();
        c.UpdateRootPlacement();
        return c;
    }

    // An object with a rect placed by anchors, pivot, position and size.
    RectTransform& MakeRect(GameObject& parent, const std::string& name, Vector2 aMin, Vector2 aMax,
                            Vector2 pivot, Vector2 pos, Vector2 size) {
        GameObject& o = CreateUIObject(name, &parent);
        RectTransform& rt = RectTransform::Ensure(o);
        rt.Set(aMin, aMax, pivot, pos, size);
        return rt;
    }

    // A centred box of `size` at `pos` (canvas units from the parent's centre) with a raycast image.
    UIImage& MakeBox(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
        RectTransform& rt = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt.gameObject().AddComponent<UIImage>();
    }

    // Screen point of a canvas-space point (canvas at 1920x1080 on a 1920x1080 window: identity).
    static Vector2 Screen(const RectTransform& rt) {
        Vector3 c[4];
        rt.GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    TestHost host;
};

}  // namespace engine::uitest
