/*
 * Builds a section header in code: a new 300 by 25 view holding one transparent label with the
 * title, bold 17-point, left-aligned, in the accent colour. The caller takes the returned view.
 */
#include "SectionHeader.h"

#include "Platform/Font.h"
#include "Platform/Label.h"
#include "Platform/View.h"

QColor SectionHeader::accentColor() {
    return QColor(207, 3, 119);
}

platform::View* SectionHeader::viewWithTitle(const QString& title) {
    // The label gets the header's own frame, so inside the header it starts at 10, 10, and its
    // right and bottom 10 points fall beyond the header's bounds.
    const platform::Rect frame(10, 10, 300, 25);
    auto* header = new platform::View(frame);
    auto* label = new platform::Label(frame);
    label->setText(title);
    label->setTextAlignment(platform::TextAlignment::Left);
    label->setFont(platform::Font::boldSystemFontOfSize(17));
    label->setTextColor(accentColor());
    label->setBackgroundColor(Qt::transparent);
    label->setShadowColor(Qt::transparent);
    header->addSubview(label);
    return header;
}
