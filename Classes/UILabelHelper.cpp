/*
 * Pads a label's text with line feeds so that short text sits in the upper lines of a label of
 * several lines, using the platform's text sizing to measure it.
 */
#include "UILabelHelper.h"

#include "Platform/Label.h"
#include "Platform/TextLayout.h"

platform::Label* UILabelHelper::alignTop(platform::Label* label) {
    const float lineHeight = platform::sizeWithFont(label->text(), label->font()).height;
    const float availableHeight = lineHeight * static_cast<float>(label->numberOfLines());
    const float textHeight =
        platform::sizeWithFont(label->text(), label->font(),
                               platform::Size{label->frame().width(), availableHeight},
                               label->lineBreakMode())
            .height;
    // With 3 lines of 20 points and one line of text, count is (60 - 20) / 20 = 2, so the loop
    // appends one line feed.
    const int count =
        static_cast<int>((static_cast<double>(availableHeight) - static_cast<double>(textHeight)) /
                         static_cast<double>(lineHeight));
    for (int i = 0; i < count - 1; ++i)
        label->setText(label->text() + QStringLiteral("\n"));
    return label;
}
