#include "engine/assets/Assets.h"
#include "framework/ui/GameUIManager.h"
#include "tests/framework/ui/ScreenTest.h"

#include <functional>

namespace {

class ItemTemplatesTest : public ScreenTest<> {
protected:
    /// The objects of `root` and below that the interface's camera does not draw, by name.
    std::vector<std::string> Unseen(const SceneObject& root) {
        std::vector<std::string> unseen;
        const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
            if (!manager.uiCamera().Sees(object.layer))
                unseen.push_back(object.name);
            for (const auto& child : object.Children())
                visit(*child);
        };
        visit(root);
        return unseen;
    }
};

// A template copied at run time keeps the layers that it was written with, whatever its new parent, so each item
// that a screen places under itself must name the interface's layer or it is never drawn.
TEST_F(ItemTemplatesTest, EveryItemPlacedOnTheInterfaceIsDrawnByItsCamera) {
    const std::string_view addresses[] = {
        "Item/RecordItem",
        "Item/obj_TipsIcon",
        "Item/obj_TxtTips",
        "Item/FlyRedPacket",
        "Item/DayBoxItem1",
        "Item/DayBoxItem2",
        "Item/CubeItem",
        "RedBagGoldTips",
        "UITreaserChest_BoxOpenNorml",
        "UITreaserChest_BoxOpenHight",
        "screens/lottery/LotteryLight",
    };
    for (const std::string_view address : addresses) {
        const Ref<SceneObject> item = Assets::Get().Instantiate(address, manager.uiRoot());
        ASSERT_TRUE(item) << address;
        EXPECT_THAT(Unseen(*item), testing::IsEmpty()) << address;
    }
}

} // namespace
