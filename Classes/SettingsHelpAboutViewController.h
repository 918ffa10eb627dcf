/*
 * Declares the about screen's controller, which is its own table's data source and delegate. The
 * table is the outlet "aboutTable" of the interface file, and the rows exist only after
 * viewDidLoad.
 */
#pragma once

#include "NameValue.h"

#include "Platform/TableView.h"
#include "Platform/TableViewDataSource.h"
#include "Platform/ViewController.h"

#include <vector>

// The about screen: the version and the maker, one name and value per row.
class SettingsHelpAboutViewController : public platform::ViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate {
    Q_OBJECT

public:
    explicit SettingsHelpAboutViewController(const QString& nibName = {});

    platform::TableView* aboutTable() const { return aboutTable_; }

    void viewDidLoad() override;
    void setTableStyle();
    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView* tableView,
                                 const platform::IndexPath& indexPath) override;

private:
    platform::TableView* aboutTable_ = nullptr;
    // Empty until viewDidLoad, so the table reports no rows before then.
    std::vector<NameValue> aboutItems_;
};
