/*
 * Backs the about screen's table. viewDidLoad fills a list of name and value pairs and reloads the
 * table, and the data source methods count and draw rows from that same list. Cells come from
 * CellLoader's reuse path and are filled by setNameValue, which also decides whether a row looks
 * like a link.
 */
#include "SettingsHelpAboutViewController.h"

#include "CellLoader.h"
#include "ProductContacts.h"
#include "SettingsAboutTableViewCell.h"

#include "Platform/Application.h"
#include "Platform/View.h"

#include <QUrl>

namespace {
const QString cellIdentifier = QStringLiteral("SettingsAboutTableViewCell");
}

SettingsHelpAboutViewController::SettingsHelpAboutViewController(const QString& nibName)
    : ViewController(nibName) {
    outlet("aboutTable", aboutTable_);
}

void SettingsHelpAboutViewController::viewDidLoad() {
    setTitle(QStringLiteral("About"));
    setTableStyle();
    aboutItems_ = {NameValue(QStringLiteral("Version"), QStringLiteral("1.0")),
                   NameValue(QStringLiteral("Created By"), QStringLiteral("Kestrow Apps Limited"))};
    // Needed because the row count comes from aboutItems_, which was empty until the line above.
    aboutTable_->reloadData();
}

void SettingsHelpAboutViewController::setTableStyle() {
    aboutTable_->setBackgroundColor(Qt::transparent);
    // Both the table and its view are cleared, so whatever lies behind the screen shows through.
    view()->setBackgroundColor(Qt::transparent);
}

int SettingsHelpAboutViewController::numberOfRowsInSection(platform::TableView*, int) {
    return static_cast<int>(aboutItems_.size());
}

platform::TableViewCell*
SettingsHelpAboutViewController::cellForRowAtIndexPath(platform::TableView* tableView,
                                                       const platform::IndexPath& indexPath) {
    auto* cell = CellLoader::reusableCell<SettingsAboutTableViewCell>(tableView, cellIdentifier);
    // at() throws std::out_of_range for a row past the list instead of reading beyond it.
    const NameValue& item = aboutItems_.at(static_cast<size_t>(indexPath.row));
    cell->setNameValue(item.name(), item.value());
    return cell;
}

void SettingsHelpAboutViewController::didSelectRowAtIndexPath(
    platform::TableView*, const platform::IndexPath& indexPath) {
    const NameValue& item = aboutItems_.at(static_cast<size_t>(indexPath.row));
    if (item.name() == QLatin1String("Website"))
        platform::Application::sharedApplication()->openURL(QUrl(ProductContacts::webSite()));
}
