#pragma once

#include <QColor>

// The program's own colour: section headers, help headings and the camera hint.
inline QColor accentColor() {
    return QColor(207, 3, 119);
}
