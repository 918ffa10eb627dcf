#pragma once

#include <QColor>
#include <QString>

namespace platform {
class View;
}

// The header over a list's one section: the title in the accent colour, bold, starting
// 10 points right of and below the header's corner.
class SectionHeader {
public:
    static QColor accentColor();
    // A new header view; the table that asked for it owns it.
    static platform::View* viewWithTitle(const QString& title);
};
