/*
 * Opens each stock control class in turn without any child parts and puts it through value,
 * pointer, keyboard, skin and timer events, ending with a comparison of partial and full repaints.
 */
#include "support/ui/ControlsTest.h"

#include <set>

namespace Testing {
namespace {

using namespace Kio;

using StockControlsTest = ControlsTest;

TEST_F(StockControlsTest, EveryClassSurvivesASkinThatLacksAllItsParts)
{
    std::set<String> names;
    for (const ControlClass& stock : GetStockControlClasses()) {
        const String name = stock.name;
        SCOPED_TRACE(name.ToUtf8());
        // insert() reports false for a repeated name, so two classes sharing one name fail here.
        EXPECT_TRUE(names.insert(name).second);

        Open({{name.ToUtf8(), "bare", {10, 10, 100, 40}, "States", {}, {}, {{"INITIAL_VALUE", "0.5"}}}});
        EXPECT_TRUE(Find("bare").IsCreated());
        Find("bare").SetValue(1);
        Drag({20, 20}, {80, 30});
        DoubleClick({20, 20});
        Wheel({20, 20}, 1);
        for (const VirtualKey key : {VirtualKey::Down, VirtualKey::End, VirtualKey::Return})
            Key(key);
        App().SetSkin(0);
        AdvanceTime(200ms);
        EXPECT_TRUE(DirtyRepaintMatchesFull());
    }
}

} // namespace
} // namespace Testing
