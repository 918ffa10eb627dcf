/*
 * Paints the navigation bar's background image over the whole bar.
 */
#include "CustomNavBar.h"

#include "Platform/ClassRegistry.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Image.h"

PLATFORM_REGISTER_CLASS(CustomNavBar)

void CustomNavBar::drawRect(const platform::Rect&) {
    const platform::Image background = platform::Image::named(QStringLiteral("NavBarBg.png"));
    // Only the frame's size is used: the image is drawn from the bar's own origin at 0,0, whatever
    // part the passed rect asks for.
    const platform::Rect own = frame();
    platform::GraphicsContext::current()->drawImage(
        background, platform::Rect(0, 0, own.width(), own.height()));
}
