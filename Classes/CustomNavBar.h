#pragma once

#include "Platform/NavigationBar.h"

// The navigation bar of every tab: "NavBarBg.png" stretched over the whole bar.
class CustomNavBar : public platform::NavigationBar {
    Q_OBJECT

protected:
    void drawRect(const platform::Rect& rect) override;
};
