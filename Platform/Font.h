#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Fonts are sized in points, and a point is one pixel of the window, so the frames the
// application computes and the text it measures agree on every screen.
class Font {
public:
    static QFont systemFontOfSize(float size);
    static QFont boldSystemFontOfSize(float size);
    static QFont fontWithName(const QString& family, float size);
    static QString systemFontName();
};

} // namespace platform
