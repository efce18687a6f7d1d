/*
 * Checks the grid's placing and sorting of its children, then a pooled list that shows shared
 * numbers through reusable items. The grid tests build a fresh grid for given options and compare
 * positions or child order with fixed tables. The pool test feeds one box a sequence of lists,
 * each step relying on the pool state the previous one left, and ends by checking cell position
 * and action routing.
 */
#include "NumberList.h"
#include "support/AppTest.h"

#include <QSignalSpy>

namespace {

class ListsTest : public AppTest
{
protected:
    // The names, x values, y values and declaration order all give different sequences except that
    // names run with falling y, so a wrong sort key shows up. "a" is hidden, to test hideInactive.
    // The options go into the QML text before the children.
    UIGrid* ShowGrid(const QByteArray& options)
    {
        return Show<UIGrid>("UIGrid { col: 3; cellSize: Qt.size(100, 50); " + options + R"(
            SceneObject { objectName: "e"; localX: 3; localY: 1 }
            SceneObject { objectName: "d"; localX: 1; localY: 2 }
            SceneObject { objectName: "a"; localX: 2; localY: 5; visible: false }
            SceneObject { objectName: "c"; localX: 5; localY: 3 }
            SceneObject { objectName: "b"; localX: 4; localY: 4 }
        })");
    }
};

TEST_F(ListsTest, TheGridPlacesItsCells)
{
    // Five cells of 100 by 50 in three columns make a 300 by 100 block, so the first centre is
    // (-100, 25) and the two cells of the short row are centred at -50 and 50. With hideInactive
    // the hidden third child keeps its own (2, 5) and the next one takes its cell. The col cases
    // use onCompleted because QML rejects a second binding of col.
    const std::vector<std::pair<QByteArray, QList<QPointF>>> cases{
        {"", {{-100, 25}, {0, 25}, {100, 25}, {-50, -25}, {50, -25}}},
        {"alignment: Qt.point(0, 0)", {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}},
        {"pivot: Qt.point(0, 1); alignment: Qt.point(1, 0)", {{0, 0}, {100, 0}, {200, 0}, {100, -50}, {200, -50}}},
        {"hideInactive: true", {{-100, 25}, {0, 25}, {2, 5}, {100, 25}, {0, -25}}},
        {"variantCellSize: [VariantSizeWithQuantity { size: 9 }, VariantSizeWithQuantity { col: 2; size: 80 }]",
            {{-80, 25}, {0, 25}, {80, 25}, {-40, -25}, {40, -25}}},
        {"Component.onCompleted: col = 100", {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}},
        {"Component.onCompleted: col = 0", {{0, 100}, {0, 50}, {0, 0}, {0, -50}, {0, -100}}},
    };
    for (const auto& [options, expected] : cases) {
        UIGrid* grid = ShowGrid(options);
        grid->Reposition();
        QList<QPointF> places;
        for (QQuickItem* child : grid->childItems())
            places.append(qobject_cast<SceneObject*>(child)->LocalPosition());
        EXPECT_EQ(places, expected) << options.toStdString();
    }
}

TEST_F(ListsTest, TheGridSortsItsChildren)
{
    UIGrid* grid = ShowGrid("");
    grid->onCustomSort = [](auto* a, auto* b) { return a->LocalX() > b->LocalX(); };
    const std::map<UIGrid::Sorting, QString> cases{{UIGrid::NONE, "edacb"}, {UIGrid::ALPHABETIC, "abcde"},
        {UIGrid::HORIZONTAL, "daebc"}, {UIGrid::VERTICAL, "abcde"}, {UIGrid::CUSTOM, "cbead"}};
    for (const auto& [sorting, expected] : cases) {
        grid->sorting = sorting;
        QString order;
        for (const SceneObject* child : grid->GetChildList())
            order += child->objectName();
        EXPECT_EQ(order, expected);
    }
}

TEST_F(ListsTest, APooledViewKeepsItsObject)
{
    // The types must be registered before Show, since the QML imports Zor.Tests.
    qmlRegisterType<NumberItem>("Zor.Tests", 1, 0, "NumberItem");
    qmlRegisterType<NumberList>("Zor.Tests", 1, 0, "NumberList");
    auto* box = Show<NumberList>(R"(import Zor.Tests; NumberList {
        attachMent: grid
        itemTemplate: Component { NumberItem { } }
        dataActions: [ObjectEvent { }, ObjectEvent { }]
        UIGrid { id: grid; col: 9; cellSize: Qt.size(100, 50); hideInactive: true }
    })");
    const auto one = std::make_shared<int>(1), two = std::make_shared<int>(2), three = std::make_shared<int>(3);
    const auto anotherTwo = std::make_shared<int>(2);
    struct Step
    {
        NumberList::DataList list;
        // What the active views hold, in the pool's order.
        NumberList::DataList views;
        QList<int> shownAnew;
    };
    // In the fourth step "one" returns to the item that held it, although "three" comes first in
    // the list. In the last step anotherTwo equals two but is another object, so it gets the
    // pool's first item, not the second, which held two: matching goes by pointer.
    const std::vector<Step> steps{
        {{one, two}, {one, two}, {1, 2}},
        {{two, one}, {one, two}, {}},
        {{two}, {two}, {}},
        {{three, two, one}, {one, two, three}, {1, 3}},
        {{}, {}, {}},
        {{anotherTwo, three}, {anotherTwo, three}, {3, 2}},
    };
    for (const Step& step : steps) {
        box->SetDataSource(step.list);
        NumberList::DataList views;
        for (const NumberItem* item : box->GetItemsActive()) {
            views.append(item->Data());
            // value() gives null for an index out of range, so a wrong Index fails the comparison
            // instead of crashing.
            EXPECT_EQ(step.list.value(item->Index), item->Data());
        }
        EXPECT_EQ(views, step.views);
        // The exchange also empties the record, so a step sees just its own calls.
        EXPECT_EQ(std::exchange(box->shownAnew, {}), step.shownAnew);
    }
    ASSERT_EQ(box->Items().size(), 3);
    EXPECT_EQ(box->Item[anotherTwo], box->Items()[0]);
    // Two active cells of width 100 are centred at -50 and 50, and three is second in the list.
    EXPECT_EQ(box->Item[three]->LocalX(), 50);

    const QSignalSpy second(box->onDataAction[1], &ObjectEvent::raised);
    box->Item[anotherTwo]->ExecuteFirst();
    box->Item[three]->ExecuteSecond();
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0][0].value<std::shared_ptr<int>>(), three);
}

} // namespace
