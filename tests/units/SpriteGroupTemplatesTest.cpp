// The sprite-group templates from the group folders of the streaming-assets folder: a folder whose
// document or picture does not read gives one error line and no template, the others a renderer each.
// (A program of its own: the folders are read once per process.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"
#include "units/SceneItemSpriteCtrl.hpp"

TEST(SpriteGroupTemplates, OnlyGroupsThatReadBecomeTemplates) {
    using test_support::ReadRaw;
    using test_support::WriteRaw;
    engine::TestHost host;
    test_support::TempFolder assets;
    const std::string shipped = std::string(LANEWAR_SOURCE_ASSETS) + "/Sprites_MortarTeam/";
    const std::string document = ReadRaw(shipped + "TextureData.json");
    const std::string picture = ReadRaw(shipped + "Texture.png");
    ASSERT_FALSE(document.empty());
    WriteRaw(assets.path() / "Sprites_Good" / "TextureData.json", document);
    WriteRaw(assets.path() / "Sprites_Good" / "Texture.png", picture);
    // One rectangle short: the last set would have none.
    std::string shortened = document;
    shortened.replace(shortened.rfind(','), std::string::npos, "]}\n");
    WriteRaw(assets.path() / "Sprites_Short" / "TextureData.json", shortened);
    WriteRaw(assets.path() / "Sprites_Short" / "Texture.png", picture);
    WriteRaw(assets.path() / "Sprites_NoPicture" / "TextureData.json", document);
    WriteRaw(assets.path() / "Sprites_NoDocument" / "Texture.png", picture);
    WriteRaw(assets.path() / "Other" / "TextureData.json", document);

    engine::Files::SetStreamingAssetsPath(assets.path().string());
    test_support::LogCapture log;
    EXPECT_EQ(SceneItemSpriteCtrl::TemplateNames(), std::vector<std::string>{"Sprites_Good"});
    SceneItemSpriteCtrl::RegisterTemplates();
    std::vector<std::string> errors;
    for (const auto& line : log.lines)
        if (line.type == engine::LogType::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("Sprites_NoDocument/TextureData.json cannot be read"), std::string::npos);
    EXPECT_NE(errors[1].find("Sprites_NoPicture/Texture.png cannot be read"), std::string::npos);
    EXPECT_NE(errors[2].find("\"packedRects\" holds"), std::string::npos) << errors[2];
    EXPECT_FALSE(engine::Templates::Has("Sprites_Short"));

    engine::GameObject* clone = engine::Instantiate("Sprites_Good");
    ASSERT_NE(clone, nullptr);
    const SceneItemSpriteCtrl* sprite = clone->GetComponent<SceneItemSpriteCtrl>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->material);
    EXPECT_EQ(sprite->animations,
              (std::vector<std::string>{"Idle", "Run", "Attack", "FallFront", "FallBack"}));
    engine::Files::SetStreamingAssetsPath("");
}
