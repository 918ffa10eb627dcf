#include "Platform/TableView.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

namespace {

// A list screen clears its table so the window shows through; a table left alone is
// white.
TEST(ScrollViewBackground, ClearTableShowsTheWindowAndADefaultTableIsWhite) {
    platform::Window window;
    window.setBackgroundColor(QColor(24, 18, 28));
    auto* clear = new platform::TableView();
    clear->setFrame(platform::Rect(0, 20, 320, 200));
    clear->setBackgroundColor(Qt::transparent);
    auto* plain = new platform::TableView();
    plain->setFrame(platform::Rect(0, 240, 320, 200));
    window.addSubview(clear);
    window.addSubview(plain);
    window.makeKeyAndVisible();
    clear->reloadData();
    plain->reloadData();

    const QImage shot = window.snapshot();
    EXPECT_EQ(shot.pixelColor(100, 120), QColor(24, 18, 28));
    EXPECT_EQ(shot.pixelColor(100, 340), QColor(Qt::white));
}

} // namespace
