#pragma once

#include "Platform/TableViewDataSource.h"
#include "Platform/ViewController.h"

#include <memory>

namespace platform {
class TableView;
}

// What the three lists of the browse tab share: their table, its clear look, the
// section header, the row deselected when the list comes back into view, and the push
// of the next screen.
class BrowseListViewController : public platform::ViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
public:
    explicit BrowseListViewController(const QString& nibName);

    platform::TableView* tableView() const { return tableView_; }

    // Loads the list afresh through one data-access object and redisplays the table.
    virtual void reload() = 0;
    void setTableStyle();
    void viewDidAppear(bool animated) override;
    platform::View* viewForHeaderInSection(platform::TableView* tableView, int section) override;

protected:
    virtual QString headerTitle() const = 0;
    // The next screen has its inputs already: its view loads once the push takes effect.
    void pushNextScreen(std::unique_ptr<platform::ViewController> next);

private:
    platform::TableView* tableView_ = nullptr;
};
