/*
 * Stores the title and back-button choice, and emits changed() on every set, even one that changes
 * nothing.
 */
#include "Platform/NavigationItem.h"

namespace platform {

void NavigationItem::setTitle(const QString& title) {
    title_ = title;
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides, bool) {
    hidesBackButton_ = hides;
    emit changed();
}

} // namespace platform
