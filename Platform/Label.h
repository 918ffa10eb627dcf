/*
 * Declares the text view and exposes its settings as Qt properties, so an interface file can set
 * them by name. Enum settings pass through those properties as int and the shadow offset as
 * QSizeF, converted by private helpers that call the public setters.
 */
#pragma once

#include "Platform/TextLayout.h"
#include "Platform/View.h"

namespace platform {

// The int textAlignment property is cast straight to this enum, so 0, 1 and 2 select these values.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Text in a frame, centred vertically, wrapped or cut by
// the line-break mode, limited to the number of lines (0: no limit) and to the lines
// that fit the frame.
class Label : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QSizeF shadowOffset READ shadowOffsetQt WRITE setShadowOffsetQt)
    Q_PROPERTY(int textAlignment READ textAlignmentValue WRITE setTextAlignmentValue)
    Q_PROPERTY(int numberOfLines READ numberOfLines WRITE setNumberOfLines)
    Q_PROPERTY(int lineBreakMode READ lineBreakModeValue WRITE setLineBreakModeValue)

public:
    explicit Label(QWidget* parent = nullptr);
    // Starts without a parent, then takes the given frame.
    explicit Label(const Rect& frame);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QColor& textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    // The colour of the text while the label is highlighted, as in a selected table row.
    const QColor& highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(const QColor& color);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    const QColor& shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);

    // The lines as they are drawn now.
    QStringList visibleLines() const;

protected:
    void drawRect(const Rect& rect) override;

private:
    // Qt properties carry QSizeF; these convert to and from Size and go through setShadowOffset(),
    // so a property write also repaints.
    QSizeF shadowOffsetQt() const { return shadowOffset_.toQt(); }
    void setShadowOffsetQt(const QSizeF& offset) { setShadowOffset(Size::fromQt(offset)); }
    int textAlignmentValue() const { return static_cast<int>(alignment_); }
    void setTextAlignmentValue(int value) { setTextAlignment(static_cast<TextAlignment>(value)); }
    int lineBreakModeValue() const { return static_cast<int>(lineBreakMode_); }
    void setLineBreakModeValue(int value) { setLineBreakMode(static_cast<LineBreakMode>(value)); }

    QString text_;
    QColor textColor_ = Qt::black;
    QColor highlightedTextColor_ = Qt::white;
    bool highlighted_ = false;
    // Transparent by default, which drawRect() treats as no shadow at all.
    QColor shadowColor_ = Qt::transparent;
    // The default shadow sits one unit above the text, since the painter's y grows downward.
    Size shadowOffset_{0, -1};
    TextAlignment alignment_ = TextAlignment::Left;
    // One line by default, cut by the line-break mode rather than wrapped. Setting 0 lifts the
    // count limit, but the frame's height still applies.
    int numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::TailTruncation;
};

} // namespace platform
