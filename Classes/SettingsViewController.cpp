/*
 * Runs the settings screen's three tables and tells them apart by pointer in every data source and
 * delegate method. loadSettings fills one item list per table before reloading it, and itemsOf
 * gives those lists for the row counts and plain cell text. The tips and crop rows get switch
 * cells that load their stored flag each time they are drawn. Every other row is a plain
 * disclosure row, and a tap on one pushes the screen that screenFor picks. When the screen appears
 * again, any row left selected is deselected.
 */
#include "SettingsViewController.h"

#include "CellLoader.h"
#include "SectionHeader.h"
#include "SelectedRow.h"
#include "SettingsHelpAboutViewController.h"
#include "SettingsHelpTipsTableViewCell.h"
#include "SettingsHelpViewController.h"
#include "SettingsScanCropTableViewCell.h"
#include "SettingsStartPageViewController.h"

#include "Platform/ClassRegistry.h"
#include "Platform/Label.h"
#include "Platform/NavigationController.h"
#include "Platform/TableViewCell.h"
#include "Platform/View.h"

namespace {

const QString PlainCellIdentifier = QStringLiteral("Cell");
const QString TipsCellIdentifier = QStringLiteral("SettingsHelpTipsTableViewCell");
const QString CropCellIdentifier = QStringLiteral("SettingsScanCropTableViewCell");

// Row positions within each list: the help table has About, Help and Show tips, and the scan table
// has one row.
constexpr int AboutRow = 0;
constexpr int HelpRow = 1;
constexpr int TipsRow = 2;
constexpr int CropRow = 0;

// A switch row: reused when the table has one, else loaded from the file named after
// its class. Either way it shows the stored setting before it is drawn.
template <class Cell>
platform::TableViewCell* switchCell(platform::TableView* tableView, const QString& identifier) {
    Cell* cell = CellLoader::reusableCell<Cell>(tableView, identifier);
    // Read on every draw, so a reused cell never keeps the switch state of an earlier draw.
    cell->loadValue();
    // A switch row gets no highlight when tapped.
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    return cell;
}

} // namespace

SettingsViewController::SettingsViewController(const QString& nibName) : ViewController(nibName) {
    outlet("scanTable", scanTable_);
    outlet("helpTable", helpTable_);
    outlet("startPageTable", startPageTable_);
}

void SettingsViewController::didSelectRowAtIndexPath(platform::TableView* tableView,
                                                     const platform::IndexPath& indexPath) {
    std::unique_ptr<platform::ViewController> next = screenFor(tableView, indexPath);
    // Rows with no screen, such as the tips and crop rows, push nothing.
    if (next)
        navigationController()->pushViewController(std::move(next), true);
}

std::unique_ptr<platform::ViewController>
SettingsViewController::screenFor(const platform::TableView* tableView,
                                  const platform::IndexPath& indexPath) const {
    // Any row of this table opens the chooser, and the table has one row.
    if (tableView == startPageTable_)
        return std::make_unique<SettingsStartPageViewController>("SettingsStartPageView");
    if (tableView == helpTable_ && indexPath.row == AboutRow)
        return std::make_unique<SettingsHelpAboutViewController>("SettingsAboutView");
    if (tableView == helpTable_ && indexPath.row == HelpRow)
        return std::make_unique<SettingsHelpViewController>("SettingsHelpView");
    return nullptr;
}

platform::View* SettingsViewController::viewForHeaderInSection(platform::TableView* tableView,
                                                               int) {
    // A table that is none of the three gets an empty title.
    QString title;
    if (tableView == scanTable_)
        title = QStringLiteral("Scan");
    else if (tableView == startPageTable_)
        title = QStringLiteral("Opening Screen");
    else if (tableView == helpTable_)
        title = QStringLiteral("Help");
    return SectionHeader::viewWithTitle(title);
}

platform::TableViewCell*
SettingsViewController::cellForRowAtIndexPath(platform::TableView* tableView,
                                              const platform::IndexPath& indexPath) {
    // Switch rows are matched first, and every other row, in any table, is a plain row.
    if (tableView == helpTable_ && indexPath.row == TipsRow)
        return switchCell<SettingsHelpTipsTableViewCell>(tableView, TipsCellIdentifier);
    if (tableView == scanTable_ && indexPath.row == CropRow)
        return switchCell<SettingsScanCropTableViewCell>(tableView, CropCellIdentifier);
    return plainCell(tableView, indexPath);
}

platform::TableViewCell* SettingsViewController::plainCell(platform::TableView* tableView,
                                                           const platform::IndexPath& indexPath) {
    platform::TableViewCell* cell =
        tableView->dequeueReusableCellWithIdentifier(PlainCellIdentifier);
    if (!cell)
        cell =
            new platform::TableViewCell(platform::TableViewCellStyle::Default, PlainCellIdentifier);
    const QStringList* items = itemsOf(tableView);
    // A table with no list gets empty text, and value() gives empty text for a row past its list.
    cell->textLabel()->setText(items ? items->value(indexPath.row) : QString());
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::Gray);
    return cell;
}

int SettingsViewController::numberOfRowsInSection(platform::TableView* tableView, int) {
    const QStringList* items = itemsOf(tableView);
    // An unknown table has no rows.
    return items ? static_cast<int>(items->size()) : 0;
}

bool SettingsViewController::canSelectRow(platform::TableView* tableView, int row) const {
    // The tips row is a switch row and cannot be selected; every other row can.
    return !(tableView == helpTable_ && row == TipsRow);
}

const QStringList* SettingsViewController::itemsOf(const platform::TableView* tableView) const {
    if (tableView == helpTable_)
        return &helpTableItems_;
    if (tableView == scanTable_)
        return &scanTableItems_;
    if (tableView == startPageTable_)
        return &startPageTableItems_;
    return nullptr;
}

// Each list is set before its table reloads, because the reload reads its row count and text from
// that list.
void SettingsViewController::loadSettings() {
    helpTableItems_ = {QStringLiteral("About"), QStringLiteral("Help"),
                       QStringLiteral("Show tips")};
    helpTable_->reloadData();
    startPageTableItems_ = {QStringLiteral("Start screen")};
    startPageTable_->reloadData();
    scanTableItems_ = {QStringLiteral("Show crop screen")};
    scanTable_->reloadData();
}

void SettingsViewController::setTableStyle() {
    helpTable_->setBackgroundColor(Qt::transparent);
    scanTable_->setBackgroundColor(Qt::transparent);
    startPageTable_->setBackgroundColor(Qt::transparent);
    view()->setBackgroundColor(Qt::transparent);
}

void SettingsViewController::viewDidAppear(bool) {
    // Clears the highlight left on the row that pushed a screen, once the user comes back.
    for (platform::TableView* table : {helpTable_, scanTable_, startPageTable_})
        SelectedRow::deselect(table);
}

void SettingsViewController::viewDidLoad() {
    // The base runs first, before the tables are styled and filled.
    ViewController::viewDidLoad();
    setTableStyle();
    setTitle(QStringLiteral("Settings"));
    loadSettings();
}

PLATFORM_REGISTER_CLASS(SettingsViewController)
