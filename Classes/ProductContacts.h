#pragma once

#include <QString>

// Where users reach the product: the about screen's web site and the help page's
// support address.
class ProductContacts {
public:
    static QString webSite() { return QStringLiteral("https://www.example.com/quorlin"); }
    static QString supportEmail() { return QStringLiteral("support@example.com"); }
};
