// Loading armature files: faults in either document give one error line and no armature.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A valid pair of documents; each case below breaks one thing in it.
const std::string kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "upper", "parent": "root", "x": 1, "rotation": 90},
    {"name": "lower", "parent": "upper", "x": 2, "y": 0.5}
  ],
  "slots": [
    {"name": "part", "bone": "lower", "attachment": "box", "color": "#FFFFFF"}
  ],
  "animations": [
    {"name": "swing", "duration": 1,
     "bones": {"upper": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
     "slots": {"part": {"color": [{"time": 0, "color": "#FFFFFF"}],
                        "attachment": [{"time": 0, "name": "box"}, {"time": 0.5, "name": null}]}}}
  ]
})";

// The stated 96 x 64 has to match the real picture that WritePng copies. At 16 pixels a unit the
// box region is one unit square.
const std::string kAtlas = R"({
  "image": "atlas.png", "width": 96, "height": 64, "pixelsPerUnit": 16,
  "regions": [ {"name": "box", "x": 0, "y": 0, "width": 16, "height": 16} ]
})";

// Any image of the atlas's stated size will do: the sample's.
void WritePng(const fs::path& path) {
    // Overwriting is needed because a test may write the same armature folder many times; without
    // the option, copying onto an existing file is an error.
    fs::copy_file(fs::path(LANEWAR_SOURCE_ASSETS) / "armatures/sample/atlas.png", path,
                  fs::copy_options::overwrite_existing);
}

// Changes the first match only, so `from` must be long enough to hit the intended place: `"bones":
// [` finds the top-level list, as the animation's "bones" is followed by a brace.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // Without this check, a fixture edited later could leave a case testing the unbroken document.
    // It is EXPECT because the function returns a value.
    EXPECT_NE(at, std::string::npos) << "fixture text not found: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Gives each test its own assets folder and collects the error lines logged. The assets path,
// armature cache, log listeners and console switch are global, so SetUp changes them and TearDown
// puts them back, even after a failed assertion.
class ArmatureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so tests running side by side in separate
        // processes do not share files.
        root = fs::temp_directory_path() /
               ("armature-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left its folder behind, and old files would make a
        // "missing file" case load.
        fs::remove_all(root);
        Files::SetStreamingAssetsPath(root.string());
        ArmatureData::ClearCache();
        // The listener captures this fixture, so it has to be removed in TearDown, before the
        // fixture is destroyed.
        listener = Debug::Listeners().Add([this](LogType type, const std::string& message) {
            if (type == LogType::Error) errors.push_back(message);
        });
        // The errors are expected here and still reach the listener; only their printing is turned
        // off.
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Debug::SetConsoleEnabled(true);
        Debug::Listeners().Remove(listener);
        ArmatureData::ClearCache();
        Files::SetStreamingAssetsPath("");
        fs::remove_all(root);
    }

    // Writes armatures/<name>/ with the given documents (a null text leaves that file out).
    void Write(const std::string& name, const std::string* skeleton, const std::string* atlas,
               bool png = true) {
        // The skeleton file carries the armature's name, while atlas.json and atlas.png are named
        // alike in every folder. Leaving a file out does not delete one written earlier.
        const fs::path folder = root / "armatures" / name;
        fs::create_directories(folder);
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before anything loads it.
        if (skeleton) std::ofstream(folder / (name + ".json")) << *skeleton;
        if (atlas) std::ofstream(folder / "atlas.json") << *atlas;
        if (png) WritePng(folder / "atlas.png");
    }

    // As a member, the host is built before SetUp runs and outlives TearDown.
    TestHost host;
    fs::path root;
    ListenerId listener = 0;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(ArmatureFiles, ValidFixtureLoadsAndIsCachedByName) {
    Write("arm", &kSkeleton, &kAtlas);
    auto data = ArmatureData::Load("arm");
    ASSERT_NE(data, nullptr) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(data->bones().size(), 3u);
    // Parents are stored as indexes into the bone list: root is 0, upper 1, lower 2. This works
    // because a parent has to be listed before its children.
    EXPECT_EQ(data->bones()[2].parent, 1);
    // The second attachment key's null, which hides the part, is held as an empty name.
    EXPECT_EQ(data->animations()[0].slots[0].attachment[1].attachment, "");
    // Compares pointers: the second call returns the same object and does not read the files
    // again.
    EXPECT_EQ(ArmatureData::Load("arm"), data);
    EXPECT_TRUE(errors.empty());

    // The upper bone is turned 90 degrees about its origin (1, 0) at rest, so the lower bone's
    // origin, (2, 0.5) in the upper bone's axes, is at (0.5, 2); after the whole swing the upper
    // bone has turned to 180 degrees: (-1, -0.5).
    Armature* armature = ArmatureFactory::Build("arm");
    ASSERT_NE(armature, nullptr);
    const Vector3 rest = armature->BoneWorldPosition("lower");
    EXPECT_NEAR(rest.x, 0.5f, 1e-5f);
    EXPECT_NEAR(rest.y, 2, 1e-5f);
    // The key's angle is added to the bone's rest rotation, 90 + 90 = 180. If it replaced the
    // rotation, the lower bone would end where it started, at (0.5, 2).
    ASSERT_TRUE(armature->Sample("swing", 1));
    const Vector3 swung = armature->BoneWorldPosition("lower");
    EXPECT_NEAR(swung.x, -1, 1e-5f);
    EXPECT_NEAR(swung.y, -0.5f, 1e-5f);
}

TEST_F(ArmatureFiles, DurationDefaultsToTheLastKey) {
    const std::string skeleton = Replace(kSkeleton, R"("duration": 1,)", "");
    Write("arm", &skeleton, &kAtlas);
    auto data = ArmatureData::Load("arm");
    ASSERT_NE(data, nullptr) << (errors.empty() ? "" : errors[0]);
    // The latest key over all timelines counts: the rotation ends at 1 and the attachment at 0.5,
    // so the duration is 1.
    EXPECT_FLOAT_EQ(data->animations()[0].duration, 1.0f);
}

TEST_F(ArmatureFiles, MalformedDocumentsGiveOneErrorLineAndNoArmature) {
    struct Case {
        const char* label;
        bool inAtlas;        // which document the edit applies to
        const char* from;    // text replaced ...
        const char* to;      // ... by this
        const char* expect;  // fragment of the error line
    };
    // Each edit leaves one fault and, apart from the two syntax errors, valid JSON. To empty or
    // retype a list, the old one is moved under another key, as in `"bones": [], "x": [`; unknown
    // keys are ignored. Removing root leaves "upper" with a parent that is not there. The region
    // at x 90 ends at 90 + 16 = 106, past the image's 96.
    const Case cases[] = {
        {"syntax error", false, R"("bones": [)", R"("bones": [[)", "arm.json: [json.exception.parse_error"},
        {"bone not an object", false, R"({"name": "root"},)", R"("root",)", "bone 0: must be an object"},
        {"no bones", false, R"("bones": [)", R"("bones": [], "x": [)", "at least one bone"},
        {"parent missing", false, R"({"name": "root"},)", "", "parent \"root\""},
        {"bones not an array", false, R"("bones": [)", R"("bones": 3, "x": [)", "\"bones\" must be an array"},
        {"parent listed later", false, R"("parent": "root", "x": 1)", R"("parent": "lower", "x": 1)",
         "parent \"lower\""},
        {"duplicate bone", false, R"({"name": "lower")", R"({"name": "upper")", "used twice"},
        {"bone number is text", false, R"("rotation": 90)", R"("rotation": "90")",
         "\"rotation\" must be a number"},
        {"slot on unknown bone", false, R"("bone": "lower")", R"("bone": "tail")", "bone \"tail\""},
        {"unknown attachment", false, R"("attachment": "box", "color")", R"("attachment": "cog", "color")",
         "\"cog\""},
        {"bad colour", false, R"("color": "#FFFFFF"})", R"("color": "white"})", "colour"},
        {"keys out of order", false, R"({"time": 0, "angle": 0}, {"time": 1)",
         R"({"time": 0.6, "angle": 0}, {"time": 0.3)", "time order"},
        {"negative time", false, R"({"time": 0, "angle": 0})", R"({"time": -1, "angle": 0})", "negative"},
        {"key past duration", false, R"("duration": 1,)", R"("duration": 0.5,)", "past the duration"},
        {"timeline of unknown bone", false, R"("bones": {"upper")", R"("bones": {"elbow")", "\"elbow\""},
        {"rotate key without angle", false, R"("angle": 90)", R"("angel": 90)", "\"angle\""},
        {"unknown curve", false, R"({"time": 0, "angle": 0})",
         R"({"time": 0, "angle": 0, "curve": "bezier"})", "\"curve\""},
        {"attachment key to unknown region", false, R"({"time": 0.5, "name": null})",
         R"({"time": 0.5, "name": "gear"})", "\"gear\""},
        {"empty key list", false, R"("color": [{"time": 0, "color": "#FFFFFF"}])", R"("color": [])",
         "no keys"},
        {"duplicate animation", false, R"("animations": [)", R"("animations": [{"name": "swing"},)",
         "used twice"},
        {"huge number", false, R"("y": 0.5})", R"("y": 1e300})", "out of range"},
        {"atlas syntax error", true, R"("regions": [)", R"("regions": [}})",
         "atlas.json: [json.exception.parse_error"},
        {"image path with a folder", true, R"("image": "atlas.png")", R"("image": "../atlas.png")",
         "\"image\""},
        {"region outside image", true, R"("x": 0, "y": 0, "width": 16)", R"("x": 90, "y": 0, "width": 16)",
         "outside"},
        {"zero pixels per unit", true, R"("pixelsPerUnit": 16)", R"("pixelsPerUnit": 0)", "pixelsPerUnit"},
        {"region size not an integer", true, R"("height": 16} ])", R"("height": 1.5} ])", "integer"},
        {"no regions", true, R"("regions": [)", R"("areas": [)", "\"regions\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        errors.clear();
        // Should a case load by mistake, its armature would be cached as "arm" and answer for the
        // cases after it.
        ArmatureData::ClearCache();
        const std::string skeleton = c.inAtlas ? kSkeleton : Replace(kSkeleton, c.from, c.to);
        const std::string atlas = c.inAtlas ? Replace(kAtlas, c.from, c.to) : kAtlas;
        Write("arm", &skeleton, &atlas);
        // Counted before and after the build, so that a failed one is seen to leave no half-made
        // object in the scene.
        const int roots = SceneManager::GetActiveScene().rootCount();
        EXPECT_EQ(ArmatureFactory::Build("arm"), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), roots);
        // Exactly one line: a single fault must not set off further messages. ASSERT also guards
        // the reads of errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        // The line names the armature, so that a log shows which folder is at fault.
        EXPECT_NE(errors[0].find("\"arm\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    }
}

TEST_F(ArmatureFiles, MissingOrBadFilesAndUnsafeNamesAreRefused) {
    Write("noatlas", &kSkeleton, nullptr);
    Write("noskeleton", nullptr, &kAtlas);
    Write("noimage", &kSkeleton, &kAtlas, false);
    // Written without the picture first, so that the text put in its place below is the only
    // atlas.png.
    Write("badimage", &kSkeleton, &kAtlas, false);
    std::ofstream(root / "armatures/badimage/atlas.png") << "not a picture";
    // The box region lies inside 128 x 64 too, so the wrong size is the only fault here.
    const std::string wider = Replace(kAtlas, R"("width": 96)", R"("width": 128)");
    Write("wrongsize", &kSkeleton, &wider);
    struct Case {
        const char* name;
        const char* expect;
    };
    // The last three names must be refused for what they are: the expected text is about the name,
    // not about a file that could not be read.
    const Case cases[] = {
        {"absent", "cannot read"},
        {"noatlas", "atlas.json"},
        {"noskeleton", "noskeleton.json"},
        {"noimage", "cannot read"},
        {"badimage", "atlas.png: not a PNG or JPEG image"},
        {"wrongsize", "the image is 96x64, the atlas says 128x64"},
        {"../noatlas", "not a valid armature name"},
        {".hidden", "not a valid armature name"},
        {"", "not a valid armature name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        EXPECT_EQ(ArmatureData::Load(c.name), nullptr);
        // Files may add its own line; ours is the last.
        ASSERT_FALSE(errors.empty());
        // Checks the last line only, which is why a lower layer's own message does not disturb the
        // test.
        EXPECT_NE(errors.back().find(c.expect), std::string::npos) << errors.back();
    }
    // A failure is not remembered: once the file is there, the armature loads.
    Write("absent", &kSkeleton, &kAtlas);
    // The cache is not cleared between the failed load of "absent" above and this one, so the
    // success shows that only good data is kept.
    EXPECT_NE(ArmatureData::Load("absent"), nullptr);
}
