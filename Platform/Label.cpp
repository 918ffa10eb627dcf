/*
 * Draws a block of text inside the view, centred vertically, with an optional shadow and a colour
 * that switches while highlighted. Each setter stores its value and calls update(), so painting
 * happens later in drawRect(). drawRect() asks visibleLines() for the lines to paint, and
 * visibleLines() applies the line limit and the frame's height through TextLayout.
 */
#include "Platform/Label.h"

#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"

#include <QRegularExpression>
#include <cmath>

namespace platform {

// New labels start with a 17-point system font on white, whatever View itself defaults to.
Label::Label(QWidget* parent) : View(parent) {
    setFont(Font::systemFontOfSize(17));
    setBackgroundColor(Qt::white);
}

Label::Label(const Rect& frame) : Label(nullptr) {
    setFrame(frame);
}

void Label::setText(const QString& text) {
    text_ = text;
    update();
}

void Label::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Label::setHighlightedTextColor(const QColor& color) {
    highlightedTextColor_ = color;
    update();
}

// An unchanged value returns early, so repeated highlight calls schedule no repaint.
void Label::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    update();
}

void Label::setShadowColor(const QColor& color) {
    shadowColor_ = color;
    update();
}

void Label::setShadowOffset(Size offset) {
    shadowOffset_ = offset;
    update();
}

void Label::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    update();
}

void Label::setNumberOfLines(int lines) {
    numberOfLines_ = lines;
    update();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    lineBreakMode_ = mode;
    update();
}

QStringList Label::visibleLines() const {
    const TextLayout layout(text_, font());
    const Rect own = bounds();
    // Only the lines that fit the frame's height are drawn, and at least one.
    const int fitting =
        std::max(1, static_cast<int>(std::floor(own.height() / layout.lineHeight())));
    // Example: a 50-high frame with 20-high lines fits floor(2.5) = 2 lines. With numberOfLines 1
    // the limit is 1; with 0 it is 2; with 5 it is still 2.
    const int limit = numberOfLines_ > 0 ? std::min(numberOfLines_, fitting) : fitting;
    return layout.lines(own.width(), limit, lineBreakMode_);
}

void Label::drawRect(const Rect& rect) {
    if (text_.isEmpty())
        return;
    QPainter& p = GraphicsContext::current()->painter();
    const TextLayout layout(text_, font());
    const QStringList lines = visibleLines();
    const float lineHeight = layout.lineHeight();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The block is centred in the rect. Example: one 20-high line in a 44-high rect starts at y =
    // 12. A single line taller than the rect gives a negative y, and the clip cuts it.
    float y = (rect.height() - blockHeight) / 2;
    const Qt::Alignment horizontal = alignment_ == TextAlignment::Center  ? Qt::AlignHCenter
                                     : alignment_ == TextAlignment::Right ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
    p.setFont(font());
    p.setClipRect(rect.toQt());
    // Built once for all labels. It strips trailing whitespace left at a line break, so those
    // blanks do not shift centred or right-aligned lines.
    static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
    for (QString line : lines) {
        line.remove(trailingBlanks);
        const QRectF box(0, y, rect.width(), lineHeight);
        // The shadow goes first so the text lies over it. A fully transparent shadow colour, the
        // default, skips this pass.
        if (shadowColor_.alpha() > 0) {
            p.setPen(shadowColor_);
            p.drawText(box.translated(shadowOffset_.width, shadowOffset_.height),
                       horizontal | Qt::AlignVCenter, line);
        }
        p.setPen(highlighted_ ? highlightedTextColor_ : textColor_);
        p.drawText(box, horizontal | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

} // namespace platform
