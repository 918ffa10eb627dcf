#include "Platform/BarButton.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"

#include <gtest/gtest.h>

namespace {

platform::Label* titleLabel(platform::NavigationBar& bar) {
    for (auto* label : bar.findChildren<platform::Label*>()) {
        if (label->text() == bar.title())
            return label;
    }
    return nullptr;
}

// A short title stays in the middle of the bar; a long one beside a long back button
// uses the room to the right of the button rather than being cut to a few letters.
TEST(NavigationBarTitle, LongTitleTakesTheRoomRightOfTheBackButton) {
    platform::NavigationBar bar;
    bar.showItem("Colours", "Select Category", true);
    platform::Label* title = titleLabel(bar);
    ASSERT_NE(title, nullptr);
    const float button = bar.backButton()->frame().maxX();
    EXPECT_FLOAT_EQ(title->frame().x() + title->frame().width() / 2, 160);

    bar.showItem("Thickeners, Stabilisers & Emulsifiers", "Select Category", true);
    EXPECT_FLOAT_EQ(title->frame().x(), button + 5);
    EXPECT_FLOAT_EQ(title->frame().maxX(), 310);
    EXPECT_GT(title->visibleLines().front().size(), 12);
}

} // namespace
