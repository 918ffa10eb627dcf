/*
 * Breaks a text into lines for a given width and font. lines normalises the line ends and wraps
 * each paragraph through wrapParagraph, which greedily packs what pieces returns: words with their
 * trailing blanks, or single characters for character wrap. It then trims the result to maxLines,
 * joining any overflow into the last line and eliding it according to the break mode. The
 * sizeWithFont functions measure through the same path, rounding widths and line heights up to
 * whole units.
 */
#include "Platform/TextLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The text cut at every boundary of the kind: into characters as the reader sees them
// (an accented letter or a surrogate pair is one), or where a line may break (after a
// blank, a slash, a hyphen …).
QStringList split(const QString& text, QTextBoundaryFinder::BoundaryType kind) {
    QStringList result;
    QTextBoundaryFinder finder(kind, text);
    qsizetype start = 0;
    // A boundary at the current start adds no empty piece.
    while (finder.toNextBoundary() != -1) {
        if (finder.position() > start)
            result << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return result;
}

Qt::TextElideMode elideModeFor(LineBreakMode mode) {
    switch (mode) {
    case LineBreakMode::HeadTruncation:
        return Qt::ElideLeft;
    case LineBreakMode::MiddleTruncation:
        return Qt::ElideMiddle;
    case LineBreakMode::TailTruncation:
        return Qt::ElideRight;
    // Every other mode leaves the line unelided in cut.
    default:
        return Qt::ElideNone;
    }
}

} // namespace

TextLayout::TextLayout(const QString& text, const QFont& font) : text_(text), font_(font) {}

float TextLayout::lineHeight() const {
    return static_cast<float>(std::ceil(QFontMetricsF(font_).height()));
}

QStringList TextLayout::pieces(const QString& paragraph, float width, LineBreakMode mode) const {
    if (mode == LineBreakMode::CharacterWrap)
        return split(paragraph, QTextBoundaryFinder::Grapheme);
    // Words keep the blanks after them, so a line's width is what is drawn.
    static const QRegularExpression wordWithBlanks(QStringLiteral("\\S*\\s*"));
    const QFontMetricsF metrics(font_);
    QStringList result;
    auto it = wordWithBlanks.globalMatch(paragraph);
    while (it.hasNext()) {
        const QString word = it.next().captured();
        // Widths are compared without the trailing blanks, so a word that just fits is not broken
        // because of its blank.
        if (metrics.horizontalAdvance(word.trimmed()) > width)
            result << brokenWord(word, width);
        else if (!word.isEmpty())
            result << word;
    }
    return result;
}

// A word wider than the line, such as a long path, breaks where the line ends: after a
// slash or a hyphen where it has one, else between characters.
QStringList TextLayout::brokenWord(const QString& word, float width) const {
    const QFontMetricsF metrics(font_);
    QStringList result;
    // Example: a path too wide for the line splits after each slash, and any part that is still
    // too wide splits into characters.
    for (const QString& part : split(word, QTextBoundaryFinder::Line)) {
        if (metrics.horizontalAdvance(part.trimmed()) > width)
            result << split(part, QTextBoundaryFinder::Grapheme);
        else
            result << part;
    }
    return result;
}

QStringList TextLayout::wrapParagraph(const QString& paragraph, float width,
                                      LineBreakMode mode) const {
    const QFontMetricsF metrics(font_);
    QStringList result;
    QString line;
    for (const QString& piece : pieces(paragraph, width, mode)) {
        const QString candidate = line + piece;
        // An empty line always takes the next piece, even one wider than the line, so no piece is
        // dropped.
        if (line.isEmpty() || metrics.horizontalAdvance(candidate.trimmed()) <= width) {
            line = candidate;
            continue;
        }
        result << line;
        line = piece;
    }
    // The last line is added even when empty, so an empty paragraph gives one blank line.
    result << line;
    return result;
}

QString TextLayout::cut(const QString& line, float width, LineBreakMode mode) const {
    const Qt::TextElideMode elide = elideModeFor(mode);
    if (elide == Qt::ElideNone)
        return line;
    return QFontMetricsF(font_).elidedText(line, elide, width);
}

QStringList TextLayout::lines(float width, int maxLines, LineBreakMode mode) const {
    QString normalised = text_;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));

    QStringList all;
    // With maxLines 1, the paragraphs are joined by blanks and never wrapped; the cut below elides
    // that single line.
    if (maxLines == 1) {
        // A one-line label shows its text on one line, cut where it runs out.
        all << normalised.split(QLatin1Char('\n')).join(QLatin1Char(' '));
    } else {
        for (const QString& paragraph : paragraphs)
            all << wrapParagraph(paragraph, width, mode);
    }
    if (maxLines > 0 && all.size() > maxLines) {
        const QString rest = QStringList(all.mid(maxLines - 1)).join(QString());
        all = all.mid(0, maxLines - 1);
        all << cut(rest, width, mode);
    } else if (!all.isEmpty()) {
        // The last line still goes through cut; elidedText returns a line that fits unchanged.
        all.last() = cut(all.last(), width, mode);
    }
    return all;
}

float TextLayout::widestLine(const QStringList& lines) const {
    const QFontMetricsF metrics(font_);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<float>(std::ceil(widest));
}

Size sizeWithFont(const QString& text, const QFont& font) {
    const TextLayout layout(text, font);
    // A huge width and one line give the text's natural single-line size.
    const QStringList lines = layout.lines(1e9f, 1, LineBreakMode::Clip);
    return {layout.widestLine(lines), layout.lineHeight()};
}

Size sizeWithFont(const QString& text, const QFont& font, Size constrainedTo, LineBreakMode mode) {
    const TextLayout layout(text, font);
    const float lineHeight = layout.lineHeight();
    // Example: a height of 50 with a line height of 18 fits floor(50 / 18) = 2 lines. A height
    // under one line returns a zero size.
    const int fitting = static_cast<int>(std::floor(constrainedTo.height / lineHeight));
    if (fitting <= 0)
        return {0, 0};
    // Every wrapped line is produced and only those that fit are measured. The width is capped at
    // the constraint because a single piece can be wider than it.
    const QStringList lines = layout.lines(constrainedTo.width, 0, mode);
    const int shown = std::min(fitting, static_cast<int>(lines.size()));
    return {std::min(constrainedTo.width, layout.widestLine(lines.mid(0, shown))),
            static_cast<float>(shown) * lineHeight};
}

} // namespace platform
