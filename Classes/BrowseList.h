#pragma once

#include "BrowseListViewController.h"
#include "CellLoader.h"

#include <memory>
#include <utility>
#include <vector>

// A browse list of records of one kind, one row per record in the loader's order, each
// row a cell of one class; a selected record opens the next screen.
template <class Record, class Cell> class BrowseList : public BrowseListViewController {
public:
    BrowseList(const QString& nibName, QString cellIdentifier)
        : BrowseListViewController(nibName), cellIdentifier_(std::move(cellIdentifier)) {}

    const std::vector<Record>& tableData() const { return tableData_; }
    void setTableData(std::vector<Record> tableData) { tableData_ = std::move(tableData); }

    int numberOfRowsInSection(platform::TableView*, int) override {
        return static_cast<int>(tableData_.size());
    }

    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override {
        Cell* cell = CellLoader::reusableCell<Cell>(tableView, cellIdentifier_);
        fillCell(cell, tableData_.at(indexPath.row));
        return cell;
    }

    void didSelectRowAtIndexPath(platform::TableView*,
                                 const platform::IndexPath& indexPath) override {
        pushNextScreen(nextScreen(tableData_.at(indexPath.row)));
    }

protected:
    // Fills a new or reused row; a reused one keeps nothing of its former record.
    virtual void fillCell(Cell* cell, const Record& record) = 0;
    // The screen the record opens, its inputs set.
    virtual std::unique_ptr<platform::ViewController> nextScreen(const Record& record) = 0;

private:
    QString cellIdentifier_;
    std::vector<Record> tableData_;
};
