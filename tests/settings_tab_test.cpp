#include "SectionHeader.h"
#include "SettingsController.h"
#include "SettingsHelpAboutViewController.h"
#include "SettingsHelpTipsTableViewCell.h"
#include "SettingsHelpViewController.h"
#include "SettingsScanCropTableViewCell.h"
#include "SettingsStartPageViewController.h"
#include "SettingsViewController.h"

#include "Platform/BarButton.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/Switch.h"
#include "Platform/TableViewCell.h"
#include "support/ScreenActions.h"
#include "support/ScreenStack.h"

#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::TableViewCellAccessoryType;
using platform::TableViewCellSelectionStyle;

namespace {

// The settings tab's root in its navigation stack, as the tab shows it.
class SettingsTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsController::setCropAfterScan(true);
        SettingsController::setTipsOn(true);
        auto root = std::make_unique<SettingsViewController>();
        settings = root.get();
        stack = std::make_unique<testsupport::ScreenStack>(std::move(root));
        navigation = stack->navigation();
    }

    platform::TableViewCell* cell(platform::TableView* table, int row) const {
        return table->cellForRowAtIndexPath({0, row});
    }
    void tapSwitch(platform::Switch* control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // A tap beside the switch, on the row's caption.
    void tapBesideSwitch(platform::TableViewCell* row) {
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(60, 22));
        testsupport::settle();
    }
    SettingsScanCropTableViewCell* cropCell() const {
        return dynamic_cast<SettingsScanCropTableViewCell*>(cell(settings->scanTable(), 0));
    }
    SettingsHelpTipsTableViewCell* tipsCell() const {
        return dynamic_cast<SettingsHelpTipsTableViewCell*>(cell(settings->helpTable(), 2));
    }

    std::unique_ptr<testsupport::ScreenStack> stack;
    platform::NavigationController* navigation = nullptr;
    SettingsViewController* settings = nullptr;
};

TEST_F(SettingsTabTest, ThreeTablesEachUnderItsHeaderWithExactlyTheirRows) {
    EXPECT_EQ(navigation->navigationBar()->title(), "Settings");
    struct Expected {
        platform::TableView* table;
        QString header;
        QStringList plainRows; // an empty text marks a switch row
    };
    const Expected tables[] = {
        {settings->scanTable(), "Scan", {""}},
        {settings->startPageTable(), "Opening Screen", {"Start screen"}},
        {settings->helpTable(), "Help", {"About", "Help", ""}},
    };
    for (const Expected& expected : tables) {
        SCOPED_TRACE(expected.header.toStdString());
        EXPECT_EQ(testsupport::sectionHeaderTitle(expected.table), expected.header);
        auto* title = expected.table->headerView()->findChild<platform::Label*>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->frame(), platform::Rect(10, 10, 300, 25));
        EXPECT_EQ(title->textColor(), SectionHeader::accentColor());
        ASSERT_EQ(expected.table->numberOfRows(), expected.plainRows.size());
        for (int row = 0; row < expected.plainRows.size(); ++row) {
            platform::TableViewCell* shown = cell(expected.table, row);
            ASSERT_NE(shown, nullptr);
            if (expected.plainRows[row].isEmpty())
                continue;
            EXPECT_EQ(shown->reuseIdentifier(), "Cell");
            EXPECT_EQ(shown->textLabel()->text(), expected.plainRows[row]);
            EXPECT_EQ(shown->accessoryType(), TableViewCellAccessoryType::DisclosureIndicator);
            EXPECT_EQ(shown->selectionStyle(), TableViewCellSelectionStyle::Gray);
        }
    }
    ASSERT_NE(cropCell(), nullptr);
    ASSERT_NE(tipsCell(), nullptr);
    EXPECT_EQ(cropCell()->reuseIdentifier(), "SettingsScanCropTableViewCell");
    EXPECT_EQ(tipsCell()->reuseIdentifier(), "SettingsHelpTipsTableViewCell");
    for (platform::TableViewCell* switchRow : {static_cast<platform::TableViewCell*>(cropCell()),
                                               static_cast<platform::TableViewCell*>(tipsCell())})
        EXPECT_EQ(switchRow->selectionStyle(), TableViewCellSelectionStyle::None);
    EXPECT_FALSE(settings->canSelectRow(settings->helpTable(), 2));
    EXPECT_TRUE(settings->canSelectRow(settings->helpTable(), 1));
    EXPECT_TRUE(settings->canSelectRow(settings->scanTable(), 0));

    stack->screenshot("settings_tab");
}

TEST_F(SettingsTabTest, SwitchesShowTheStoredSettingWheneverTheirRowsAreDrawn) {
    EXPECT_TRUE(cropCell()->cropSwitch()->isOn());
    EXPECT_TRUE(tipsCell()->tipSwitch()->isOn());

    // Changed behind the screen's back: the rows made again show the store, whether the
    // table reuses its cells or not.
    SettingsController::setCropAfterScan(false);
    SettingsController::setTipsOn(false);
    settings->scanTable()->reloadData();
    settings->helpTable()->reloadData();
    EXPECT_FALSE(cropCell()->cropSwitch()->isOn());
    EXPECT_FALSE(tipsCell()->tipSwitch()->isOn());

    SettingsController::setTipsOn(true);
    settings->helpTable()->reloadData();
    EXPECT_TRUE(tipsCell()->tipSwitch()->isOn());
    EXPECT_FALSE(cropCell()->cropSwitch()->isOn());
}

TEST_F(SettingsTabTest, EveryFlipOfASwitchIsStoredAtOnce) {
    tapSwitch(cropCell()->cropSwitch());
    EXPECT_FALSE(SettingsController::getCropAfterScan());
    EXPECT_TRUE(SettingsController::getTipsOn());

    tapSwitch(tipsCell()->tipSwitch());
    EXPECT_FALSE(SettingsController::getTipsOn());
    EXPECT_FALSE(SettingsController::getCropAfterScan());
    stack->screenshot("settings_tab_switches_off");

    tapSwitch(cropCell()->cropSwitch());
    tapSwitch(tipsCell()->tipSwitch());
    EXPECT_TRUE(SettingsController::getCropAfterScan());
    EXPECT_TRUE(SettingsController::getTipsOn());
}

TEST_F(SettingsTabTest, TappingASwitchRowBesideItsSwitchOpensNothingAndChangesNothing) {
    for (platform::TableViewCell* row : {static_cast<platform::TableViewCell*>(cropCell()),
                                         static_cast<platform::TableViewCell*>(tipsCell())}) {
        tapBesideSwitch(row);
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
    }
    EXPECT_TRUE(SettingsController::getCropAfterScan());
    EXPECT_TRUE(SettingsController::getTipsOn());
    // Selected, but a row with no selection style shows no highlight.
    EXPECT_TRUE(settings->scanTable()->indexPathForSelectedRow());
    EXPECT_EQ(cropCell()->selectionStyle(), TableViewCellSelectionStyle::None);

    // The next time the settings screen shows, the selection is gone.
    testsupport::tapRow(settings->startPageTable(), 0);
    stack->tapBack();
    EXPECT_FALSE(settings->scanTable()->indexPathForSelectedRow());
    EXPECT_FALSE(settings->helpTable()->indexPathForSelectedRow());
}

TEST_F(SettingsTabTest, EachRowOpensItsScreenAndComingBackDeselectsThatRow) {
    struct Case {
        platform::TableView* table;
        int row;
        QString title;
        std::function<bool(platform::ViewController*)> isExpectedScreen;
    };
    const Case cases[] = {
        {settings->startPageTable(), 0, "Start Screen",
         [](platform::ViewController* s) {
             return dynamic_cast<SettingsStartPageViewController*>(s) != nullptr;
         }},
        {settings->helpTable(), 0, "About",
         [](platform::ViewController* s) {
             return dynamic_cast<SettingsHelpAboutViewController*>(s) != nullptr;
         }},
        {settings->helpTable(), 1, "Help",
         [](platform::ViewController* s) {
             return dynamic_cast<SettingsHelpViewController*>(s) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        testsupport::tapRow(c.table, c.row);
        platform::ViewController* shown = navigation->visibleViewController();
        ASSERT_EQ(navigation->viewControllers().size(), 2u);
        EXPECT_TRUE(c.isExpectedScreen(shown));
        EXPECT_EQ(shown->title(), c.title);
        EXPECT_EQ(navigation->navigationBar()->backButton()->title(), "Settings");
        // The row that opened the screen stays lit while the screen is shown.
        ASSERT_TRUE(c.table->indexPathForSelectedRow());
        EXPECT_EQ(c.table->indexPathForSelectedRow()->row, c.row);

        stack->tapBack();
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_FALSE(c.table->indexPathForSelectedRow());
        EXPECT_FALSE(cell(c.table, c.row)->isSelected());
    }
}

} // namespace
