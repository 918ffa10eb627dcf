#pragma once

#include "Platform/Geometry.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// How a text that does not fit is broken or cut, numbered as the interface files give
// `lineBreakMode`.
enum class LineBreakMode {
    WordWrap = 0,
    CharacterWrap = 1,
    Clip = 2,
    HeadTruncation = 3,
    TailTruncation = 4,
    MiddleTruncation = 5
};

// Breaks a text into the lines a label shows. Line feeds and carriage returns both start
// a new line, so a text stored with either breaks the same way. maxLines 0 means no limit.
class TextLayout {
public:
    TextLayout(const QString& text, const QFont& font);

    float lineHeight() const;
    // The lines for that width, at most maxLines; the last one is cut by the mode when
    // text remains.
    QStringList lines(float width, int maxLines, LineBreakMode mode) const;
    float widestLine(const QStringList& lines) const;

private:
    QStringList wrapParagraph(const QString& paragraph, float width, LineBreakMode mode) const;
    // What the paragraph's lines are made of: words with the blanks after them, or characters.
    QStringList pieces(const QString& paragraph, float width, LineBreakMode mode) const;
    QStringList brokenWord(const QString& word, float width) const;
    QString cut(const QString& line, float width, LineBreakMode mode) const;

    QString text_;
    QFont font_;
};

// Text measurement: the size of one line, or of the text wrapped within a size.
Size sizeWithFont(const QString& text, const QFont& font);
Size sizeWithFont(const QString& text, const QFont& font, Size constrainedTo, LineBreakMode mode);

} // namespace platform
