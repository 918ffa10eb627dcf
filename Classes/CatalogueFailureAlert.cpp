/*
 * Shows at most one catalogue alert at a time, remembered through a function-static guarded
 * pointer.
 */
#include "CatalogueFailureAlert.h"

#include "Platform/AlertView.h"

#include <QPointer>

void CatalogueFailureAlert::showIf(bool failed) {
    // QPointer reads null once the alert object is destroyed, so a later failure can show a new
    // alert.
    static QPointer<platform::AlertView> shown;
    if (!failed || shown)
        return;
    shown = new platform::AlertView(title(), message(), QStringLiteral("OK"));
    shown->show();
}

QString CatalogueFailureAlert::title() {
    return QStringLiteral("Catalogue Unreadable");
}

QString CatalogueFailureAlert::message() {
    return QStringLiteral("Quorlin could not read its catalogue of additives, so this screen may "
                          "be missing some. Quit Quorlin and open it again: it puts back the "
                          "catalogue that came with it.");
}
