#pragma once

#include "Platform/BarButton.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <QTest>

// What a user does to screens, for the screen tests: tap a row, tap back, and what a
// reviewer does: look at the window.
namespace testsupport {

// Scrolls the row into sight when it is not, then taps it; the push it makes has taken
// effect on return.
inline void tapRow(platform::TableView* table, int row) {
    if (!table->cellForRowAtIndexPath({0, row}))
        table->setContentOffset({0, table->rectForRowAtIndexPath({0, row}).y()}, false);
    platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
    if (!cell)
        return;
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    settle();
}

// The text of the label in the table's section header.
inline QString sectionHeaderTitle(platform::TableView* table) {
    platform::View* header = table->headerView();
    auto* label = header ? header->findChild<platform::Label*>() : nullptr;
    return label ? label->text() : QString();
}

inline void tapBack(platform::NavigationController* navigation) {
    platform::BarButton* back = navigation->navigationBar()->backButton();
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    settle();
}

inline void saveScreenshot(platform::Window* window, const QString& name) {
    window->saveScreenshot(outputDirectory() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

// The screen on show, as the class the test expects; null when it is another.
template <class Screen> Screen* visibleScreen(platform::NavigationController* navigation) {
    return dynamic_cast<Screen*>(navigation->visibleViewController());
}

} // namespace testsupport
