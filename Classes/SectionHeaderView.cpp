/*
 * A View subclass drawing the same header as SectionHeader::viewWithTitle: a bold 17-point,
 * left-aligned title in the accent colour. Here the label is kept as a member, and accentColor
 * comes from AccentColor.h.
 */
#include "SectionHeaderView.h"

#include "AccentColor.h"

#include "Platform/Font.h"
#include "Platform/Label.h"

SectionHeaderView::SectionHeaderView(const QString& title)
    : View(platform::Rect(10, 10, 300, 25)),
      titleLabel_(new platform::Label(platform::Rect(10, 10, 300, 25))) {
    titleLabel_->setText(title);
    titleLabel_->setTextAlignment(platform::TextAlignment::Left);
    titleLabel_->setFont(platform::Font::boldSystemFontOfSize(17));
    titleLabel_->setTextColor(accentColor());
    titleLabel_->setBackgroundColor(Qt::transparent);
    titleLabel_->setShadowColor(Qt::transparent);
    addSubview(titleLabel_);
}
