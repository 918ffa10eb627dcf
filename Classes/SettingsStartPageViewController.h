#pragma once

#include "Platform/TableView.h"
#include "Platform/TableViewDataSource.h"
#include "Platform/ViewController.h"

#include <QStringList>
#include <optional>

// Chooses the tab that opens at the next launch. The checkmark always shows the stored
// choice: a tap stores the row at once and the list is read back from the settings.
class SettingsStartPageViewController : public platform::ViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate {
    Q_OBJECT

public:
    explicit SettingsStartPageViewController(const QString& nibName = {});

    platform::TableView* tableView() const { return tableView_; }
    const QStringList& tableData() const { return tableData_; }
    void setTableData(const QStringList& tableData) { tableData_ = tableData; }
    std::optional<int> currentIndex() const { return currentIndex_; }
    void setCurrentIndex(std::optional<int> currentIndex) { currentIndex_ = currentIndex; }

    void didSelectRowAtIndexPath(platform::TableView* tableView,
                                 const platform::IndexPath& indexPath) override;
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override;
    int numberOfRowsInSection(platform::TableView* tableView, int section) override;

    void loadSettings();
    void setTableStyle();
    void viewDidLoad() override;

private:
    platform::TableView* tableView_ = nullptr;
    QStringList tableData_;
    std::optional<int> currentIndex_;
};
