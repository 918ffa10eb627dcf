#pragma once

#include "Platform/IndexPath.h"
#include "Platform/ScrollView.h"
#include "Platform/TableViewDataSource.h"

#include <QHash>
#include <map>
#include <optional>
#include <vector>

namespace platform {

class TableViewCell;

// A one-section list of rows of equal height under an optional section header. Only
// the rows in sight have cells; a cell that leaves sight waits, by its reuse
// identifier, to be handed out again.
class TableView : public ScrollView {
    Q_OBJECT
    Q_PROPERTY(double rowHeight READ rowHeightValue WRITE setRowHeightValue)
    Q_PROPERTY(
        double sectionHeaderHeight READ sectionHeaderHeightValue WRITE setSectionHeaderHeightValue)
    Q_PROPERTY(QColor separatorColor READ separatorColor WRITE setSeparatorColor)

public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    TableViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDelegate* delegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    float rowHeight() const { return rowHeight_; }
    void setRowHeight(float height);
    float sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(float height);
    const QColor& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const QColor& color);

    // Asks the data source and the delegate afresh; clears the selection.
    void reloadData();
    TableViewCell* dequeueReusableCellWithIdentifier(const QString& identifier);

    std::optional<IndexPath> indexPathForSelectedRow() const;
    void selectRowAtIndexPath(const IndexPath& indexPath, bool animated);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);

    int numberOfRows() const { return rows_; }
    // The cell showing that row, or null when the row is out of sight.
    TableViewCell* cellForRowAtIndexPath(const IndexPath& indexPath) const;
    std::vector<TableViewCell*> visibleCells() const;
    View* headerView() const { return header_; }
    Rect rectForRowAtIndexPath(const IndexPath& indexPath) const;

    QString connectLink(const QString& link, QObject* target, const QString& value) override;

    // From the cells.
    void cellWasTapped(TableViewCell* cell);

protected:
    void scrolled() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    float headerHeight() const;
    void layoutRows();
    void enqueue(TableViewCell* cell);
    double rowHeightValue() const { return rowHeight_; }
    void setRowHeightValue(double h) { setRowHeight(static_cast<float>(h)); }
    double sectionHeaderHeightValue() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeightValue(double h) { setSectionHeaderHeight(static_cast<float>(h)); }

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    float rowHeight_ = 44;
    float sectionHeaderHeight_ = 22;
    QColor separatorColor_{224, 224, 224};
    int rows_ = 0;
    bool loaded_ = false;
    bool laying_ = false;
    View* header_ = nullptr;
    std::map<int, TableViewCell*> visible_;
    QHash<QString, std::vector<TableViewCell*>> reusable_;
    std::optional<int> selected_;
};

} // namespace platform
