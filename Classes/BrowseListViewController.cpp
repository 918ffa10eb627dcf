#include "BrowseListViewController.h"

#include "Platform/NavigationController.h"
#include "Platform/TableView.h"
#include "SectionHeader.h"

BrowseListViewController::BrowseListViewController(const QString& nibName)
    : ViewController(nibName) {
    outlet("tableView", tableView_);
}

void BrowseListViewController::setTableStyle() {
    tableView_->setBackgroundColor(Qt::transparent);
    view()->setBackgroundColor(Qt::transparent);
}

void BrowseListViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (const auto selected = tableView_->indexPathForSelectedRow())
        tableView_->deselectRowAtIndexPath(*selected, true);
}

platform::View* BrowseListViewController::viewForHeaderInSection(platform::TableView*, int) {
    return SectionHeader::viewWithTitle(headerTitle());
}

void BrowseListViewController::pushNextScreen(std::unique_ptr<platform::ViewController> next) {
    navigationController()->pushViewController(std::move(next), true);
}
