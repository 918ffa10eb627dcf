/*
 * Drives the start screen chooser. loadSettings reads the stored startup index into currentIndex_,
 * refills the three tab names and reloads the table. Each cell gets a checkmark only when its row
 * equals currentIndex_. A tap stores its row and calls loadSettings, so the mark moves by
 * rereading the store rather than by editing cells.
 */
#include "SettingsStartPageViewController.h"

#include "SettingsController.h"

#include "Platform/Label.h"
#include "Platform/TableViewCell.h"
#include "Platform/View.h"

namespace {
const QString CellIdentifier = QStringLiteral("Cell");
}

SettingsStartPageViewController::SettingsStartPageViewController(const QString& nibName)
    : ViewController(nibName) {
    outlet("tableView", tableView_);
}

void SettingsStartPageViewController::didSelectRowAtIndexPath(
    platform::TableView*, const platform::IndexPath& indexPath) {
    // The row number is the stored value: Ingredients 0, Search 1, Scan 2.
    SettingsController::setStartupViewIndex(indexPath.row);
    loadSettings();
}

platform::TableViewCell*
SettingsStartPageViewController::cellForRowAtIndexPath(platform::TableView*,
                                                       const platform::IndexPath& indexPath) {
    platform::TableViewCell* cell = tableView_->dequeueReusableCellWithIdentifier(CellIdentifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCellStyle::Default, CellIdentifier);
    // value() gives an empty string for a row past the list.
    cell->textLabel()->setText(tableData_.value(indexPath.row));
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::Gray);
    // An empty currentIndex_, as before the first loadSettings, matches no row.
    cell->setAccessoryType(indexPath.row == currentIndex_
                               ? platform::TableViewCellAccessoryType::Checkmark
                               : platform::TableViewCellAccessoryType::None);
    return cell;
}

int SettingsStartPageViewController::numberOfRowsInSection(platform::TableView*, int) {
    return static_cast<int>(tableData_.size());
}

void SettingsStartPageViewController::loadSettings() {
    // An index that was never stored reads as 0, so Ingredients is checked at first.
    setCurrentIndex(SettingsController::getStartupViewIndex());
    setTableData({QStringLiteral("Ingredients"), QStringLiteral("Search"), QStringLiteral("Scan")});
    tableView_->reloadData();
}

void SettingsStartPageViewController::setTableStyle() {
    tableView_->setBackgroundColor(Qt::transparent);
    view()->setBackgroundColor(Qt::transparent);
}

void SettingsStartPageViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTableStyle();
    setTitle(QStringLiteral("Start Screen"));
    loadSettings();
}
