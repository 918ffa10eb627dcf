/*
 * Names the number forms and sorts a catalogue number by its suffix, checking the catalogue to
 * tell Roman numerals from letters.
 */
#include "labels/NumberForm.h"

#include <QRegularExpression>

namespace labels {

QString nameOf(NumberForm form) {
    switch (form) {
    case NumberForm::Lettered:
        return QStringLiteral("lettered");
    case NumberForm::Roman:
        return QStringLiteral("Roman");
    case NumberForm::Plain:
        break;
    }
    return QStringLiteral("plain");
}

NumberForm formOf(const QString& number, const QStringList& catalogue) {
    static const QRegularExpression parts(QStringLiteral("^(\\d+)([a-z]*)$"));
    static const QRegularExpression roman(QStringLiteral("^(i{1,3}|iv|vi{0,3}|ix)$"));
    const QRegularExpressionMatch match = parts.match(number);
    // No suffix ("471") or any other shape ("E471", capital letters) counts as plain.
    if (!match.hasMatch() || match.capturedView(2).isEmpty())
        return NumberForm::Plain;
    const QString suffix = match.captured(2);
    // "322i" is Roman when "322ii" is in the catalogue.
    const bool romanFamily = catalogue.contains(match.captured(1) + QStringLiteral("ii"));
    return roman.match(suffix).hasMatch() && romanFamily ? NumberForm::Roman : NumberForm::Lettered;
}

} // namespace labels
