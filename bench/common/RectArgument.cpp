/*
 * Parses "x,y,width,height" into a rectangle, trimming each of the four parts; a wrong count or a
 * part that is not a number gives none.
 */
#include "common/RectArgument.h"

#include <QStringList>

std::optional<platform::Rect> parseRectArgument(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    float values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toFloat(&ok);
        if (!ok)
            return std::nullopt;
    }
    return platform::Rect(values[0], values[1], values[2], values[3]);
}
