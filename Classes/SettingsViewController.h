/*
 * Declares the settings tab's controller, which acts as data source and delegate for three tables:
 * scan, start page and help. Each table has its own list of item strings. The table callbacks are
 * handed the table they concern, so this one object answers for all three tables. The private
 * helper itemsOf selects a table's list. When a row is chosen, screenFor builds the controller
 * that row opens and hands ownership of it to the caller.
 */
#pragma once

#include "Platform/TableView.h"
#include "Platform/TableViewDataSource.h"
#include "Platform/ViewController.h"

#include <QStringList>

// The settings tab: the crop switch under "Scan", the start-screen chooser under
// "Opening Screen", and the about and help screens with the tips switch under "Help".
class SettingsViewController : public platform::ViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
    Q_OBJECT

public:
    explicit SettingsViewController(const QString& nibName = {});

    platform::TableView* helpTable() const { return helpTable_; }
    platform::TableView* scanTable() const { return scanTable_; }
    platform::TableView* startPageTable() const { return startPageTable_; }

    void didSelectRowAtIndexPath(platform::TableView* tableView,
                                 const platform::IndexPath& indexPath) override;
    platform::View* viewForHeaderInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override;
    // Row counts come from the item list of whichever table is asked.
    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    // The tips switch's row is the one row with nothing behind it to open.
    bool canSelectRow(platform::TableView* tableView, int row) const;

    void loadSettings();
    void setTableStyle();
    void viewDidAppear(bool animated) override;
    void viewDidLoad() override;

private:
    // Maps one of the three tables to its matching item list.
    const QStringList* itemsOf(const platform::TableView* tableView) const;
    platform::TableViewCell* plainCell(platform::TableView* tableView,
                                       const platform::IndexPath& indexPath);
    // The returned controller is owned by the caller through the unique_ptr.
    std::unique_ptr<platform::ViewController> screenFor(const platform::TableView* tableView,
                                                        const platform::IndexPath& indexPath) const;

    // These start null, so the accessors return null until the tables are set.
    platform::TableView* scanTable_ = nullptr;
    platform::TableView* helpTable_ = nullptr;
    platform::TableView* startPageTable_ = nullptr;
    QStringList helpTableItems_;
    QStringList scanTableItems_;
    QStringList startPageTableItems_;
};
