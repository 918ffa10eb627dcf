#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Thirty plain white rows, more than a 200-point table shows.
class Rows : public platform::TableViewDataSource {
public:
    int numberOfRowsInSection(platform::TableView*, int) override { return 30; }
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* table,
                                                   const platform::IndexPath&) override {
        platform::TableViewCell* cell = table->dequeueReusableCellWithIdentifier("Cell");
        return cell ? cell
                    : new platform::TableViewCell(platform::TableViewCellStyle::Default, "Cell");
    }
};

// A list screen clears its table so the window shows through; a table left alone is
// white.
TEST(ScrollViewLook, ClearTableShowsTheWindowAndADefaultTableIsWhite) {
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

// Rows that scroll reach the right edge; the scroll indicator lies over them.
TEST(ScrollViewLook, RowsRunUnderTheScrollIndicatorToTheEdge) {
    platform::Window window;
    window.setBackgroundColor(Qt::black);
    Rows rows;
    auto* table = new platform::TableView();
    table->setFrame(platform::Rect(0, 20, 320, 200));
    table->setBackgroundColor(Qt::transparent);
    table->setDataSource(&rows);
    window.addSubview(table);
    window.makeKeyAndVisible();
    table->reloadData();

    testsupport::settle();

    const platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->frame().width(), 320);
    const QImage shot = window.snapshot();
    // Beside the indicator the row is white to the edge; on it, the indicator darkens it.
    EXPECT_EQ(shot.pixelColor(319, 100), QColor(Qt::white));
    EXPECT_LT(shot.pixelColor(317, 25).lightness(), 200);
}

} // namespace
