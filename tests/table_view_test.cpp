/*
 * Tests a table view's cell reuse, reloading and selection against a small data source, and tests
 * the window's queue of alerts. The fixture builds a 320×440 table with a 45-point header over 100
 * rows from Rows. Rows also acts as the delegate and records how many cells and headers it was
 * asked for and which rows were selected. Each test then scrolls, reloads or taps and checks those
 * records.
 */
#include "Platform/AlertView.h"
#include "Platform/Label.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Fills a table with numbered plain rows and counts the cells it has to make.
class Rows : public QObject,
             public platform::TableViewDataSource,
             public platform::TableViewDelegate {
public:
    int numberOfRowsInSection(platform::TableView*, int) override { return count; }
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* table,
                                                   const platform::IndexPath& indexPath) override {
        // A null from dequeue means no cell is free for reuse, so one is made and counted; both
        // calls use the identifier "Cell".
        platform::TableViewCell* cell = table->dequeueReusableCellWithIdentifier("Cell");
        if (!cell) {
            cell = new platform::TableViewCell(platform::TableViewCellStyle::Default, "Cell");
            ++made;
        }
        // Text and accessory are set on every call, for reused and new cells alike, so a reused
        // cell shows only its new row.
        cell->textLabel()->setText(QString::number(indexPath.row));
        cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
        return cell;
    }
    void didSelectRowAtIndexPath(platform::TableView*,
                                 const platform::IndexPath& indexPath) override {
        selections.push_back(indexPath.row);
    }
    platform::View* viewForHeaderInSection(platform::TableView*, int) override {
        // A fresh header is made and counted on each call, so the reload test can see the table
        // asked again.
        ++headers;
        auto* header = new platform::View(platform::Rect(10, 10, 300, 25));
        auto* label = new platform::Label(platform::Rect(10, 10, 300, 25));
        label->setText("Header");
        header->addSubview(label);
        return header;
    }

    int count = 100;
    int made = 0;
    int headers = 0;
    std::vector<int> selections;
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = new platform::TableView();
        table->setFrame(platform::Rect(0, 20, 320, 440));
        table->setSectionHeaderHeight(45);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        window.addSubview(table);
        window.makeKeyAndVisible();
        // The tests start from this first load: nine cells made and one header asked for.
        table->reloadData();
    }

    QString textOf(int row) const {
        platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
        // A row without a cell in sight gives an empty string, which the scroll test checks for
        // row 0.
        return cell ? cell->textLabel()->text() : QString();
    }

    platform::Window window;
    platform::TableView* table = nullptr;
    Rows rows;
};

TEST_F(TableViewTest, OnlyRowsInSightHaveCellsAndScrolledOffCellsAreReused) {
    // 440 high: the 45-point header and rows 0 to 8 (row 8 in part).
    EXPECT_EQ(table->visibleCells().size(), 9u);
    EXPECT_EQ(rows.made, 9);
    EXPECT_EQ(table->headerView()->frame(), platform::Rect(0, 0, 320, 45));
    // The content height is the header plus 100 rows of 44 points: 4445.
    EXPECT_EQ(table->contentSize().height, 45 + 100 * 44);

    // An offset of 2200 shows content from 2200 to 2640. Row r spans 45+44r to 89+44r, so rows 48
    // (from 2157) to 58 (to 2641) overlap it.
    table->setContentOffset({0, 44 * 50}, false);
    // Rows 48 to 58 are in sight now: the nine cells that left are used again and only
    // two more are made.
    EXPECT_EQ(table->visibleCells().size(), 11u);
    EXPECT_EQ(rows.made, 11);
    EXPECT_EQ(textOf(50), "50");
    EXPECT_EQ(textOf(0), QString());
    // A reused cell shows only its new row.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 50})->accessoryType(),
              platform::TableViewCellAccessoryType::DisclosureIndicator);
}

TEST_F(TableViewTest, ReloadAsksAgainForRowsAndANewHeaderAndClearsTheSelection) {
    table->selectRowAtIndexPath({0, 2}, false);
    const int headersBefore = rows.headers;
    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 3);
    EXPECT_EQ(table->visibleCells().size(), 3u);
    EXPECT_EQ(rows.headers, headersBefore + 1);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    // Still nine: the three rows reuse cells from the first load.
    EXPECT_EQ(rows.made, 9);

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->visibleCells().empty());
    EXPECT_NE(table->headerView(), nullptr);
}

TEST_F(TableViewTest, TapSelectsTheRowAndTellsTheDelegateDeselectClearsIt) {
    platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, 3});
    // The point (100, 20) lies inside the 44-point-high cell.
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_THAT(rows.selections, ElementsAre(3));
    ASSERT_TRUE(table->indexPathForSelectedRow());
    EXPECT_EQ(table->indexPathForSelectedRow()->row, 3);
    EXPECT_TRUE(cell->isSelected());

    // A press that slides off the row before it lifts selects nothing.
    platform::TableViewCell* other = table->cellForRowAtIndexPath({0, 5});
    QTest::mousePress(other, Qt::LeftButton, {}, QPoint(100, 20));
    // A y of 90 lies below the 44-point cell, so the release lands outside it.
    QTest::mouseMove(other, QPoint(100, 90));
    QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_THAT(rows.selections, ElementsAre(3));

    table->deselectRowAtIndexPath({0, 3}, true);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_FALSE(cell->isSelected());
}

TEST(AlertView, AlertsShowOneAtATimeInTheOrderAsked) {
    platform::Window window;
    window.makeKeyAndVisible();
    auto* first = new platform::AlertView("Welcome", "First tip", "OK");
    auto* second = new platform::AlertView("Search", "Second tip", "OK");
    first->show();
    second->show();
    // The second alert waits in the queue until the first is dismissed.
    ASSERT_EQ(window.visibleAlert(), first);
    EXPECT_EQ(window.waitingAlertCount(), 1);
    EXPECT_FALSE(second->isVisible());

    window.saveScreenshot(testsupport::outputDirectory() + "/alert.png");
    QTest::mouseClick(first, Qt::LeftButton, {},
                      first->cancelButtonFrame().toQt().center().toPoint());
    ASSERT_EQ(window.visibleAlert(), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(window.waitingAlertCount(), 0);

    // A tap beside the button leaves the alert up.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window.visibleAlert(), second);
    second->dismissWithClickedButtonIndex(0, true);
    EXPECT_EQ(window.visibleAlert(), nullptr);
    testsupport::settle();
}

} // namespace
