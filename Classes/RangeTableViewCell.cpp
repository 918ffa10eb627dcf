/*
 * Fills a row's name label and range label; the range shows "E" before each end, and a missing end
 * is left blank.
 */
#include "RangeTableViewCell.h"

#include "Platform/ImageView.h"
#include "Platform/Label.h"

namespace {
// An absent number gives an empty string, never "0".
QString decimal(std::optional<int> number) {
    return number ? QString::number(*number) : QString();
}
} // namespace

RangeTableViewCell::RangeTableViewCell() {
    outlet("nameLabel", nameLabel_);
    outlet("rangeLabel", rangeLabel_);
    optionalOutlet("image", image_);
}

// For 100 and 199 this gives "E100 - E199"; with no end it gives "E100 - E".
QString RangeTableViewCell::rangeText(std::optional<int> rangeStart, std::optional<int> rangeEnd) {
    return QStringLiteral("E") + decimal(rangeStart) + QStringLiteral(" - E") + decimal(rangeEnd);
}

void RangeTableViewCell::setNameAndRange(const QString& name, std::optional<int> rangeStart,
                                         std::optional<int> rangeEnd) {
    nameLabel_->setText(name);
    rangeLabel_->setText(rangeText(rangeStart, rangeEnd));
}
