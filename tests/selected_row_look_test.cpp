#include "ClassCategoryViewController.h"
#include "SearchViewController.h"
#include "SettingsHelpAboutViewController.h"
#include "support/LaunchedApplication.h"
#include "support/ScreenStack.h"

#include "Platform/Label.h"
#include "Platform/SearchBar.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a label's text looks like where the row draws it: how many of its pixels are light
// (white text on the selection colour) and how many dark (text in a dark colour; the blue
// selection colour is never dark, nor white).
struct TextPixels {
    int light = 0;
    int dark = 0;
};

TextPixels textPixels(platform::TableViewCell* cell, const platform::Label* label) {
    const QRect area(label->mapTo(cell, QPoint(0, 0)), label->size());
    const QImage shown = cell->grab(area).toImage();
    TextPixels pixels;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            const int lowest = std::min({colour.red(), colour.green(), colour.blue()});
            const int highest = std::max({colour.red(), colour.green(), colour.blue()});
            pixels.light += lowest > 200 ? 1 : 0;
            pixels.dark += highest < 160 ? 1 : 0;
        }
    }
    return pixels;
}

// Every label of the row with a text shows it in white on the selection colour.
void expectEveryLabelWhiteOnTheSelection(platform::TableViewCell* cell) {
    for (const platform::Label* label : cell->findChildren<platform::Label*>()) {
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_TRUE(label->isHighlighted());
        const TextPixels pixels = textPixels(cell, label);
        EXPECT_GT(pixels.light, 10);
        EXPECT_EQ(pixels.dark, 0);
    }
}

struct HeldRowCase {
    const char* screen;
    int tab;
    std::function<platform::TableView*(testsupport::LaunchedApplication&)> open;
};

TEST(SelectedRowLook, AHeldRowShowsItsLabelsInWhiteAndLettingGoGivesThemBackTheirColours) {
    const HeldRowCase cases[] = {
        {"browse", 0,
         [](testsupport::LaunchedApplication& app) {
             return app.top<ClassCategoryViewController>()->tableView();
         }},
        {"search", 1,
         [](testsupport::LaunchedApplication& app) {
             QTest::keyClicks(app.top<SearchViewController>()->searchBar()->textField(), "e120");
             return app.top<SearchViewController>()->tableView();
         }},
    };
    for (const HeldRowCase& c : cases) {
        SCOPED_TRACE(c.screen);
        testsupport::LaunchedApplication app(c.tab);
        platform::TableViewCell* cell = c.open(app)->cellForRowAtIndexPath({0, 1});
        ASSERT_NE(cell, nullptr);
        const QPoint middle = cell->rect().center();
        QTest::mousePress(cell, Qt::LeftButton, {}, middle);
        ASSERT_TRUE(cell->isHighlighted());
        expectEveryLabelWhiteOnTheSelection(cell);
        app.screenshot(QStringLiteral("selected-row-%1").arg(c.screen));

        // The finger slides off the row and lets go: the labels show their own colours.
        QTest::mouseMove(cell, middle + QPoint(0, 200));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, middle + QPoint(0, 200));
        for (const platform::Label* label : cell->findChildren<platform::Label*>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_FALSE(label->isHighlighted());
            EXPECT_GT(textPixels(cell, label).dark, 10);
        }
    }
}

// The about screen keeps its selected row selected: the version stays readable on it.
TEST(SelectedRowLook, TheSelectedVersionRowOfAboutShowsItsNameAndValue) {
    testsupport::ScreenStack stack(
        std::make_unique<SettingsHelpAboutViewController>("SettingsAboutView"));
    platform::TableView* table = stack.top<SettingsHelpAboutViewController>()->aboutTable();
    testsupport::tapRow(table, 0);
    platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(cell->isSelected());
    expectEveryLabelWhiteOnTheSelection(cell);
    stack.screenshot("selected-row-about");
}

} // namespace
