/*
 * Lays out the heading and the plain body as one HTML block in a QTextDocument set in the given
 * font, and returns a null picture when its height does not fit inside the margins. Otherwise it
 * fills the picture with graded paper and draws the block centred vertically, turned about the
 * picture's centre.
 */
#include "labels/LabelRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

namespace labels {

namespace {

// Margin on every side, taken from the width alone: on 2592 by 1936 it is about 207 pixels,
// leaving about 2177 pixels of text width and 1521 of height for the fit check.
constexpr double kMarginShare = 0.08;

QColor gray(int level) {
    return QColor(level, level, level);
}

void paintPaper(QPainter& painter, QSize canvas, const Degradation& look) {
    QLinearGradient light(0, 0, canvas.width(), canvas.height());
    light.setColorAt(0, gray(look.paperGray));
    // The gradient runs corner to corner: paper gray 240 with a falloff of 0.2 ends at 192 at the
    // bottom right.
    light.setColorAt(1, gray(static_cast<int>(look.paperGray * (1 - look.lightFalloff))));
    painter.fillRect(QRect(QPoint(0, 0), canvas), light);
}

QString html(const LabelText& text, int inkGray) {
    return QStringLiteral("<div style=\"color:%1\"><b>%2</b> %3</div>")
        .arg(gray(inkGray).name(), text.heading.toHtmlEscaped(), text.body.toHtmlEscaped());
}

} // namespace

QImage LabelRenderer::render(const LabelText& text, const QString& fontFamily, int textPixelSize,
                             QSize canvas, const Degradation& look, QString* error) {
    QFont font(fontFamily);
    font.setPixelSize(textPixelSize);
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(html(text, look.inkGray));
    const double margin = canvas.width() * kMarginShare;
    document.setTextWidth(canvas.width() - 2 * margin);
    const double height = document.size().height();
    if (height > canvas.height() - 2 * margin) {
        if (error)
            *error = QStringLiteral("the label text needs %1 pixels of height, the picture "
                                    "offers %2")
                         .arg(height)
                         .arg(canvas.height() - 2 * margin);
        return {};
    }

    QImage picture(canvas, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPaper(painter, canvas, look);
    painter.translate(canvas.width() / 2.0, canvas.height() / 2.0);
    painter.rotate(-look.rotationDegrees);
    // Keeps the left margin and moves up by half the text height, so the block is centred on the
    // turned axis. The angle is negated because QPainter turns positive angles clockwise on
    // screen.
    painter.translate(-canvas.width() / 2.0 + margin, -height / 2.0);
    document.drawContents(&painter);
    return picture;
}

} // namespace labels
