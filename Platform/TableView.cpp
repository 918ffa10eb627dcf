/*
 * Shows a single-section list by asking a data source for a row count and for cells, and a
 * delegate for a header and for taps. reloadData sets the content height from the count and calls
 * layoutRows. layoutRows works out from the scroll offset which rows are in sight, hands cells
 * that left sight to enqueue, and asks the data source only for rows that have no cell yet.
 * visible_ maps rows to cells, and reusable_ keeps hidden cells by reuse identifier. selected_
 * holds the selected row apart from any cell, so a row that scrolls back into sight shows its
 * selection again.
 */
#include "Platform/TableView.h"

#include "Platform/FatalError.h"
#include "Platform/TableViewCell.h"

#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

namespace platform {

// By default the delegate ignores taps and gives no header.
void TableViewDelegate::didSelectRowAtIndexPath(TableView*, const IndexPath&) {}
View* TableViewDelegate::viewForHeaderInSection(TableView*, int) {
    return nullptr;
}

TableView::TableView(QWidget* parent) : ScrollView(parent) {
    setBackgroundColor(Qt::white);
}

TableView::~TableView() = default;

// Before the first reload only the value is stored. After it, the whole table reloads, which also
// clears the selection.
void TableView::setRowHeight(float height) {
    rowHeight_ = height;
    if (loaded_)
        reloadData();
}

void TableView::setSectionHeaderHeight(float height) {
    sectionHeaderHeight_ = height;
    if (loaded_)
        reloadData();
}

void TableView::setSeparatorColor(const QColor& color) {
    separatorColor_ = color;
    update();
}

float TableView::headerHeight() const {
    // With no header view the rows start at the top, whatever sectionHeaderHeight_ is.
    return header_ ? sectionHeaderHeight_ : 0;
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& indexPath) const {
    // Example: row 3 with a 22 header and 44-high rows gives y = 22 + 3 * 44 = 154.
    return Rect(0, headerHeight() + static_cast<float>(indexPath.row) * rowHeight_,
                bounds().width(), rowHeight_);
}

void TableView::reloadData() {
    loaded_ = true;
    // Every shown cell goes back to the pool and the selection is dropped.
    for (auto& [row, cell] : visible_)
        enqueue(cell);
    visible_.clear();
    selected_.reset();

    // The old header is deleted and the delegate is asked for a new one on each reload; deleting
    // null does nothing.
    delete header_;
    header_ = delegate_ ? delegate_->viewForHeaderInSection(this, 0) : nullptr;
    if (header_) {
        header_->setParent(subviewContainer());
        header_->setFrame(Rect(0, 0, bounds().width(), sectionHeaderHeight_));
        header_->show();
    }
    // A negative count from the data source counts as zero rows.
    rows_ = dataSource_ ? std::max(0, dataSource_->numberOfRowsInSection(this, 0)) : 0;
    setContentSize(Size{bounds().width(), headerHeight() + static_cast<float>(rows_) * rowHeight_});
    layoutRows();
}

void TableView::enqueue(TableViewCell* cell) {
    // A cell without a reuse identifier can never be handed out again, so it is deleted later
    // instead of pooled.
    cell->hide();
    if (cell->reuseIdentifier().isEmpty()) {
        cell->deleteLater();
        return;
    }
    reusable_[cell->reuseIdentifier()].push_back(cell);
}

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const QString& identifier) {
    auto it = reusable_.find(identifier);
    // Returns null when no cell of that identifier is waiting. A cell that is handed out is reset
    // through prepareForReuse first.
    if (it == reusable_.end() || it->empty())
        return nullptr;
    TableViewCell* cell = it->back();
    it->pop_back();
    cell->prepareForReuse();
    return cell;
}

void TableView::layoutRows() {
    // laying_ stops a layoutRows call made while rows are being placed from running a second time.
    if (laying_ || !loaded_)
        return;
    laying_ = true;
    const float top = static_cast<float>(scrollArea()->verticalScrollBar()->value());
    const float bottom = top + bounds().height();
    // Example: top 100, height 200, header 22 and rows 44 give first = floor(78 / 44) = 1 and last
    // = floor(278 / 44) = 6, with last clamped to rows_ - 1. With no rows, last is -1 and both
    // loops do nothing.
    const int first =
        std::max(0, static_cast<int>(std::floor((top - headerHeight()) / rowHeight_)));
    const int last =
        std::min(rows_ - 1, static_cast<int>(std::floor((bottom - headerHeight()) / rowHeight_)));

    // Cells that left sight go to the pool before any new cell is asked for, so the data source
    // can dequeue them in the same pass.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (it->first < first || it->first > last) {
            enqueue(it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    for (int row = first; row <= last && dataSource_; ++row) {
        const IndexPath indexPath{0, row};
        // A row that already has a cell only has its frame set again.
        if (visible_.count(row)) {
            visible_[row]->setFrame(rectForRowAtIndexPath(indexPath));
            continue;
        }
        TableViewCell* cell = dataSource_->cellForRowAtIndexPath(this, indexPath);
        // Every row in sight must get a cell; a null one raises a fatal error.
        if (!cell)
            FatalError::raise(
                QStringLiteral("The table's data source gave no cell for row %1").arg(row));
        cell->setParent(subviewContainer());
        cell->setFrame(rectForRowAtIndexPath(indexPath));
        // A fresh or reused cell takes its selection from selected_ without animation and never
        // starts highlighted.
        cell->setSelected(selected_ == row, false);
        cell->setHighlighted(false);
        cell->show();
        visible_[row] = cell;
    }
    laying_ = false;
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (!selected_)
        return std::nullopt;
    return IndexPath{0, *selected_};
}

void TableView::selectRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    // Rows outside 0 to rows_ - 1 are ignored. Selecting another row first deselects the old one,
    // so at most one row is selected. For a row out of sight only selected_ is set; the row shows
    // its selection when layoutRows gives it a cell.
    if (indexPath.row < 0 || indexPath.row >= rows_)
        return;
    if (selected_ && *selected_ != indexPath.row)
        deselectRowAtIndexPath(IndexPath{0, *selected_}, false);
    selected_ = indexPath.row;
    if (TableViewCell* cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(true, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    // Deselecting a row other than the selected one only clears that row's cell, if it is shown.
    if (selected_ == indexPath.row)
        selected_.reset();
    if (TableViewCell* cell = cellForRowAtIndexPath(indexPath))
        cell->setSelected(false, animated);
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& indexPath) const {
    const auto it = visible_.find(indexPath.row);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<TableViewCell*> TableView::visibleCells() const {
    std::vector<TableViewCell*> cells;
    for (const auto& [row, cell] : visible_)
        cells.push_back(cell);
    return cells;
}

void TableView::cellWasTapped(TableViewCell* cell) {
    // Only cells in visible_ count; a tap from any other cell is ignored. The row is selected
    // before the delegate hears of it, so the delegate sees indexPathForSelectedRow already set.
    for (const auto& [row, shown] : visible_) {
        if (shown != cell)
            continue;
        const IndexPath indexPath{0, row};
        selectRowAtIndexPath(indexPath, false);
        if (delegate_)
            delegate_->didSelectRowAtIndexPath(this, indexPath);
        return;
    }
}

// Handles links from an interface file. The target must implement the matching interface, or an
// error message comes back. An empty string means success, and other link names go to ScrollView.
QString TableView::connectLink(const QString& link, QObject* target, const QString& value) {
    if (link == QLatin1String("dataSource")) {
        auto* source = dynamic_cast<TableViewDataSource*>(target);
        if (!source)
            return QStringLiteral("%1 is not a TableViewDataSource").arg(target->objectName());
        dataSource_ = source;
        return {};
    }
    if (link == QLatin1String("delegate")) {
        auto* delegate = dynamic_cast<TableViewDelegate*>(target);
        if (!delegate)
            return QStringLiteral("%1 is not a TableViewDelegate").arg(target->objectName());
        delegate_ = delegate;
        return {};
    }
    return ScrollView::connectLink(link, target, value);
}

void TableView::scrolled() {
    layoutRows();
}

// On a resize the header and the content width follow the new bounds; rows are not laid out again
// here.
void TableView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    if (header_)
        header_->setFrame(Rect(0, 0, bounds().width(), sectionHeaderHeight_));
    if (loaded_)
        setContentSize(
            Size{bounds().width(), headerHeight() + static_cast<float>(rows_) * rowHeight_});
}

void TableView::showEvent(QShowEvent* event) {
    ScrollView::showEvent(event);
    // A table nobody reloaded asks for its rows when it first shows: a screen need not
    // reload a table it has only just set up.
    if (!loaded_)
        reloadData();
}

} // namespace platform
