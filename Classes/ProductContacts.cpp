/*
 * Returns the web site and support address fixed when the application is built, read as UTF-8.
 */
#include "ProductContacts.h"

QString ProductContacts::webSite() {
    return QString::fromUtf8(QUORLIN_WEB_SITE);
}

QString ProductContacts::supportEmail() {
    return QString::fromUtf8(QUORLIN_SUPPORT_EMAIL);
}
