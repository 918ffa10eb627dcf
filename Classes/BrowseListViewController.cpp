/*
 * Gives the browse lists their shared behaviour: the bound table, a transparent look, one header
 * for every section, deselection on return and an animated push of the next screen.
 */
#include "BrowseListViewController.h"

#include "Platform/NavigationController.h"
#include "Platform/TableView.h"
#include "SectionHeader.h"
#include "SelectedRow.h"

BrowseListViewController::BrowseListViewController(const QString& nibName)
    : ViewController(nibName) {
    outlet("tableView", tableView_);
}

void BrowseListViewController::setTableStyle() {
    // Both the table and its view are cleared, so whatever lies behind the view shows through.
    tableView_->setBackgroundColor(Qt::transparent);
    view()->setBackgroundColor(Qt::transparent);
}

void BrowseListViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // This runs after the base call, so a row left selected when a pushed screen opened is cleared
    // on return.
    SelectedRow::deselect(tableView_);
}

platform::View* BrowseListViewController::viewForHeaderInSection(platform::TableView*, int) {
    return SectionHeader::viewWithTitle(headerTitle());
}

void BrowseListViewController::pushNextScreen(std::unique_ptr<platform::ViewController> next) {
    navigationController()->pushViewController(std::move(next), true);
}
