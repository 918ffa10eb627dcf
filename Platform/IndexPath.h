#pragma once

namespace platform {

// A row of a table: its section and its row within the section.
struct IndexPath {
    int section = 0;
    int row = 0;

    static IndexPath indexPathForRow(int row, int section) { return {section, row}; }
    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

} // namespace platform
