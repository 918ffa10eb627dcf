#pragma once

#include "Platform/IndexPath.h"

namespace platform {

class TableView;
class TableViewCell;
class View;

// What a table asks of the screen that fills it. Tables have one section.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    // A cell for the row: a reused one (dequeueReusableCellWithIdentifier) or a new one,
    // which the table then owns.
    virtual TableViewCell* cellForRowAtIndexPath(TableView* tableView,
                                                 const IndexPath& indexPath) = 0;
};

// What a table tells the screen, and the header it asks for.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    // A new view for the section header, which the table then owns; null for none.
    virtual View* viewForHeaderInSection(TableView* tableView, int section);
};

} // namespace platform
