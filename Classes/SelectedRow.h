#pragma once

namespace platform {
class TableView;
}

// A list that comes back into view: the row that opened the screen now left stays lit
// until it is deselected here, with the fade that shows the user where they were.
class SelectedRow {
public:
    static void deselect(platform::TableView* table);
};
