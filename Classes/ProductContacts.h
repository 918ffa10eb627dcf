#pragma once

#include <QString>

// Where users reach the product: the about screen's web site and the help page's
// support address. Whoever ships the application sets them when building it (the CMake
// options QUORLIN_WEB_SITE and QUORLIN_SUPPORT_EMAIL).
class ProductContacts {
public:
    static QString webSite();
    static QString supportEmail();
};
