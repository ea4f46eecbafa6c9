// The keyed list: rows are made once per id, reused in place, left alone when a later list skips
// them, hidden by Clear and shown again by the next SetData.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "support/LogCapture.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"

namespace {

struct RowOptions : UIBehaviourOptions {
    std::string label;
};

class Row : public UIBehaviour {
public:
    std::string label;
    int fills = 0;
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override {
        if (auto row = std::dynamic_pointer_cast<RowOptions>(data)) label = row->label;
        ++fills;
    }
};

std::shared_ptr<DataListComponentOptions> Records(std::initializer_list<std::pair<int, const char*>> rows,
                                                  const char* prefab = "ListRow") {
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = prefab;
    for (const auto& [id, label] : rows) {
        auto row = std::make_shared<RowOptions>();
        row->id = id;
        row->label = label;
        options->list.push_back(row);
    }
    return options;
}

class DataListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register("ListRow", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            root.AddComponent<Row>();
        });
        engine::Templates::Register("Bare",
                                    [](engine::GameObject& root) { engine::RectTransform::Ensure(root); });
        list = &engine::CreateUIObject("List").AddComponent<DataListComponentCtrl>();
    }

    Row* RowOf(int id) const { return dynamic_cast<Row*>(list->GetItem(id)); }
    // "id:label" of every child in sibling order, with "-" before hidden ones.
    std::string Shown() const {
        std::string text;
        for (engine::GameObject* child : list->gameObject().children()) {
            const Row* row = child->GetComponent<Row>();
            if (!text.empty()) text += " ";
            text += (child->activeSelf() ? "" : "-") + row->label;
        }
        return text;
    }

    engine::TestHost host;
    DataListComponentCtrl* list = nullptr;
};

TEST_F(DataListTest, ReusesRowsByIdAndKeepsTheirPlaces) {
    list->SetData(Records({{1, "a"}, {2, "b"}, {3, "c"}}));
    Row* three = RowOf(3);
    ASSERT_NE(three, nullptr);
    list->SetData(Records({{3, "C"}, {4, "d"}}));
    EXPECT_EQ(RowOf(3), three);  // the same row, refilled in place
    EXPECT_EQ(three->fills, 2);
    EXPECT_EQ(Shown(), "a b C d");  // 1 and 2 left shown, 4 appended
    EXPECT_EQ(list->items().size(), 4u);

    list->Clear();
    EXPECT_EQ(Shown(), "-a -b -C -d");
    list->SetData(Records({{2, "B"}}));
    EXPECT_EQ(Shown(), "-a B -C -d");  // reused, not made again
    EXPECT_EQ(list->gameObject().children().size(), 4u);

    list->Remove(2);
    EXPECT_EQ(Shown(), "-a -B -C -d");
}

TEST_F(DataListTest, UnknownIdsAndBadInputDoNothing) {
    list->Remove(9);  // never created the map
    list->Clear();
    EXPECT_EQ(list->GetItem(9), nullptr);
    list->SetData(nullptr);
    list->SetData(std::make_shared<UIBehaviourOptions>());  // not a list's record
    EXPECT_TRUE(list->gameObject().children().empty());

    list->SetData(Records({{1, "a"}}));
    list->Remove(9);
    EXPECT_EQ(list->GetItem(9), nullptr);
    EXPECT_EQ(Shown(), "a");

    // A template without a behaviour, or no template at all: one error line each, no row.
    test_support::LogCapture log;
    list->SetData(Records({{5, "x"}}, "Bare"));
    list->SetData(Records({{6, "y"}}, "NoSuchTemplate"));
    EXPECT_EQ(list->GetItem(5), nullptr);
    EXPECT_EQ(list->GetItem(6), nullptr);
    EXPECT_EQ(list->gameObject().children().size(), 1u);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(DataListTest, ARowDestroyedOutsideTheListIsMadeAgain) {
    list->SetData(Records({{1, "a"}, {2, "b"}}));
    engine::DestroyImmediate(&RowOf(1)->gameObject());
    list->SetData(Records({{1, "A"}}));
    ASSERT_NE(RowOf(1), nullptr);
    EXPECT_EQ(Shown(), "b A");
}

}  // namespace
