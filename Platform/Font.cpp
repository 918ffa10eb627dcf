#include "Platform/Font.h"

#include <QFontDatabase>
#include <cmath>

namespace platform {

QString Font::systemFontName() {
    // The frames and line breaks are laid out for Helvetica's widths, which Liberation Sans
    // shares; DejaVu is always there.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                                      ? QStringLiteral("Liberation Sans")
                                      : QStringLiteral("DejaVu Sans");
    return family;
}

QFont Font::fontWithName(const QString& family, float size) {
    QFont font(family.isEmpty() ? systemFontName() : family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return font;
}

QFont Font::systemFontOfSize(float size) {
    return fontWithName(systemFontName(), size);
}

QFont Font::boldSystemFontOfSize(float size) {
    QFont font = systemFontOfSize(size);
    font.setBold(true);
    return font;
}

} // namespace platform
