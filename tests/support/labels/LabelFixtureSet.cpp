/*
 * Makes synthetic photos of ingredients lists, and stores and reads them. make composes the list
 * and nutrition text, picks a pack style, renders the flat pack, tries camera views until the list
 * can be selected alone, then photographs and lights the pack and, above Clean, spoils the photo.
 * Each random choice has its own generator, seeded by the options' seed, text size, index and
 * purpose, so changing the draws of one step leaves the others as they were. write stores a
 * picture beside .expected and .area files, which expectedNumbersFor and areaFor read back.
 */
#include "labels/LabelFixtureSet.h"

#include "labels/CameraView.h"
#include "labels/Degradation.h"
#include "labels/LabelText.h"
#include "labels/Lighting.h"
#include "labels/NutritionText.h"
#include "labels/PackRenderer.h"
#include "labels/PackStyle.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace labels {

namespace {

// The photo width that a scale of 1 stands for.
constexpr double kReferenceSide = 2592;
// Views tried until the selected list holds nothing else printed.
constexpr int kViewAttempts = 12;

enum class Purpose : unsigned { Text, Style, Layout, View, Look, Tone, Case, Type };

std::mt19937 seeded(const LabelSetOptions& options, int textPixelSize, int index, Purpose purpose,
                    unsigned extra = 0) {
    std::seed_seq seed{options.seed, static_cast<unsigned>(textPixelSize),
                       static_cast<unsigned>(index), static_cast<unsigned>(purpose), extra};
    return std::mt19937(seed);
}

QSize canvasFor(const LabelSetOptions& options, int index) {
    // Labels 2, 5, 8 and so on have the canvas turned on its side.
    return index % 3 == 2 ? options.canvas.transposed() : options.canvas;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves no half-written file
    // under that name.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("could not write \"%1\": %2").arg(path, file.errorString());
    return false;
}

QString sibling(const QString& picturePath, const QString& suffix) {
    // Swaps the last suffix: "f/label-56px-photo-03.jpg" with ".area" gives
    // "f/label-56px-photo-03.area".
    const QFileInfo picture(picturePath);
    return picture.dir().filePath(picture.completeBaseName() + suffix);
}

// The list selected as a user drags a frame round it: its photographed outline and a loose
// margin of a third of a line to a line.
QRect selection(const QPolygonF& outline, double lineHeight, QSize canvas, std::mt19937& random) {
    // random() / max runs from 0 to 1, so the margin lies between 0.3 and 1.2 lines.
    const double margin = lineHeight * (0.3 + 0.9 * random() / std::mt19937::max());
    // Grown by the margin, rounded out to whole pixels and cut to the photo.
    return outline.boundingRect()
        .adjusted(-margin, -margin, margin, margin)
        .toAlignedRect()
        .intersected(QRect(QPoint(), canvas));
}

// The whole list is in the picture, and nothing else printed is inside the selection.
bool selectable(const QPolygonF& list, const QRect& area, const FlatPack& pack,
                const CameraView& view, QSize canvas) {
    const QRectF picture(QPointF(), canvas);
    if (!std::all_of(list.begin(), list.end(), [&](QPointF p) { return picture.contains(p); }))
        return false;
    // The selection, a pixel short on the right and bottom, is tested against each other printed
    // block as photographed; any overlap rejects the view.
    const QPolygonF selected(QRectF(area).adjusted(0, 0, -1, -1));
    return std::none_of(pack.others.begin(), pack.others.end(), [&](const QRectF& other) {
        return selected.intersects(view.outlineOf(other));
    });
}

} // namespace

LabelFixture LabelFixtureSet::make(const QStringList& catalogueNumbers,
                                   const LabelSetOptions& options, int textPixelSize, int index,
                                   Level level, QString* error) {
    std::mt19937 textRandom = seeded(options, textPixelSize, index, Purpose::Text);
    std::mt19937 caseRandom = seeded(options, textPixelSize, index, Purpose::Case);
    const LabelText text =
        LabelText::compose(catalogueNumbers, options.numbersPerLabel, textRandom, &caseRandom);
    // The nutrition text draws from the same generator after the list, so it follows the list's
    // draws.
    const NutritionText nutrition = NutritionText::compose(catalogueNumbers, textRandom);
    std::mt19937 styleRandom = seeded(options, textPixelSize, index, Purpose::Style);
    PackStyle style = PackStyle::random(level, styleRandom);
    // Tone and type draw from their own generators, so neither shifts the style's draws.
    std::mt19937 toneRandom = seeded(options, textPixelSize, index, Purpose::Tone);
    style.maybeReverse(level, toneRandom);
    std::mt19937 typeRandom = seeded(options, textPixelSize, index, Purpose::Type);
    style.maybeRetype(typeRandom);
    std::mt19937 layoutRandom = seeded(options, textPixelSize, index, Purpose::Layout);
    const QSize canvas = canvasFor(options, index);

    LabelFixture fixture;
    fixture.name = QStringLiteral("label-%1px-%2-%3")
                       .arg(textPixelSize)
                       .arg(nameOf(level))
                       .arg(index, 2, 10, QLatin1Char('0'));
    fixture.printedNumbers = text.printedNumbers;
    fixture.printedAs = text.printedAs;
    fixture.text = text.plainText();
    fixture.textPixelSize = textPixelSize;
    fixture.level = level;
    const FlatPack pack = PackRenderer::render(text, options.wholePack ? &nutrition : nullptr,
                                               style, textPixelSize, canvas, layoutRandom, error);
    // A null picture means rendering failed; makeAll takes the returned fixture's null picture as
    // the failure.
    if (pack.picture.isNull())
        return fixture;
    // Nutrition text counts as beside the list only when the pack drew other printed blocks.
    if (!pack.others.isEmpty())
        fixture.besideText = nutrition.plain;

    const double scale = std::max(canvas.width(), canvas.height()) / kReferenceSide;
    CameraView view;
    // Up to twelve views, each seeded with level * 100 + attempt; the first whose selection passes
    // ends the search.
    for (unsigned attempt = 0; attempt < kViewAttempts && fixture.area.isEmpty(); ++attempt) {
        std::mt19937 viewRandom = seeded(options, textPixelSize, index, Purpose::View,
                                         static_cast<unsigned>(level) * 100 + attempt);
        view = CameraView::random(level, canvas, viewRandom);
        const QPolygonF list = view.outlineOf(pack.ingredients);
        // Line height in photo pixels: size 56 on a 1296-wide canvas, scale 0.5, gives 33.6, so a
        // margin of about 10 to 40 pixels.
        const QRect area = selection(list, textPixelSize * scale * 1.2, canvas, viewRandom);
        if (selectable(list, area, pack, view, canvas))
            fixture.area = area;
    }
    // No view passed, so the picture stays null and makeAll treats this fixture as failed.
    if (fixture.area.isEmpty()) {
        if (error)
            *error = QStringLiteral("no view of %1 shows the list apart from the rest")
                         .arg(fixture.name);
        return fixture;
    }

    // One generator serves the lighting, the degradation settings and the noise, in that order.
    std::mt19937 lookRandom =
        seeded(options, textPixelSize, index, Purpose::Look, static_cast<unsigned>(level));
    QImage photo = view.photograph(pack.picture);
    Lighting::random(level, canvas, lookRandom).apply(photo);
    const Degradation optics = Degradation::forLevel(level, scale, lookRandom);
    // Clean photos skip blur, noise and JPEG; encoded stays empty, so write stores them as PNG.
    if (level == Level::Clean) {
        fixture.picture = photo;
        return fixture;
    }
    fixture.encoded = optics.compressed(optics.withNoise(optics.blurred(photo), lookRandom));
    // Decoded back so tests read the JPEG's artefacts, as from a camera's file.
    fixture.picture = QImage::fromData(fixture.encoded, "jpeg");
    if (fixture.picture.isNull() && error)
        *error = QStringLiteral("the photo of %1 could not be compressed").arg(fixture.name);
    return fixture;
}

std::vector<LabelFixture> LabelFixtureSet::makeAll(const QStringList& catalogueNumbers,
                                                   const LabelSetOptions& options, QString* error) {
    std::vector<LabelFixture> fixtures;
    // Level outermost, then text size, then index.
    for (const Level level : options.levels)
        for (const int size : options.textPixelSizes)
            for (int index = 0; index < options.labelsPerSize; ++index) {
                fixtures.push_back(make(catalogueNumbers, options, size, index, level, error));
                // The first failure drops every fixture made so far; `error` holds make's message
                // when it set one.
                if (fixtures.back().picture.isNull())
                    return {};
            }
    return fixtures;
}

bool LabelFixtureSet::write(const LabelFixture& fixture, const QString& folder, QString* error) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        if (error)
            *error = QStringLiteral("could not create the folder \"%1\"").arg(folder);
        return false;
    }
    QByteArray picture = fixture.encoded;
    QString suffix = QStringLiteral(".jpg");
    if (picture.isEmpty()) {
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        fixture.picture.save(&buffer, "png");
        suffix = QStringLiteral(".png");
    }
    // One number a line, each ended by a newline, in print order.
    const QByteArray expected = (fixture.printedNumbers.join(QLatin1Char('\n')) + '\n').toUtf8();
    const QRect& a = fixture.area;
    // "x,y,width,height" on one line, as areaFor reads it.
    const QByteArray area = QStringLiteral("%1,%2,%3,%4\n")
                                .arg(a.x())
                                .arg(a.y())
                                .arg(a.width())
                                .arg(a.height())
                                .toUtf8();
    const QString base = dir.filePath(fixture.name);
    // Stops at the first failed write, leaving any files already written.
    return writeFile(base + suffix, picture, error) &&
           writeFile(base + QStringLiteral(".expected"), expected, error) &&
           writeFile(base + QStringLiteral(".area"), area, error);
}

QStringList LabelFixtureSet::expectedNumbersFor(const QString& picturePath) {
    QFile file(sibling(picturePath, QStringLiteral(".expected")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing file gives an empty list; blank lines are skipped.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QRect> LabelFixtureSet::areaFor(const QString& picturePath) {
    QFile file(sibling(picturePath, QStringLiteral(".area")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Anything but four comma-separated whole numbers gives no area.
    const QStringList parts = QString::fromUtf8(file.readAll()).trimmed().split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

} // namespace labels
