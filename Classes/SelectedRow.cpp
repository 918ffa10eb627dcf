/*
 * Deselects the table's selected row with animation, and does nothing when no row is selected.
 */
#include "SelectedRow.h"

#include "Platform/TableView.h"

void SelectedRow::deselect(platform::TableView* table) {
    if (const auto selected = table->indexPathForSelectedRow())
        table->deselectRowAtIndexPath(*selected, true);
}
