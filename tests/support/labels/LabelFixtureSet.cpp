#include "labels/LabelFixtureSet.h"

#include "labels/LabelRenderer.h"
#include "labels/LabelText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace labels {

namespace {

constexpr std::array kFontFamilies = {"DejaVu Sans", "DejaVu Serif"};

std::mt19937 seeded(const LabelSetOptions& options, int textPixelSize, int index, int purpose) {
    std::seed_seq seed{options.seed, static_cast<unsigned>(textPixelSize),
                       static_cast<unsigned>(index), static_cast<unsigned>(purpose)};
    return std::mt19937(seed);
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("could not write \"%1\": %2").arg(path, file.errorString());
    return false;
}

} // namespace

LabelFixture LabelFixtureSet::make(const QStringList& catalogueNumbers,
                                   const LabelSetOptions& options, int textPixelSize, int index,
                                   bool degraded, QString* error) {
    std::mt19937 textRandom = seeded(options, textPixelSize, index, 0);
    const LabelText text =
        LabelText::compose(catalogueNumbers, options.numbersPerLabel, textRandom);
    const QString family = QString::fromLatin1(kFontFamilies[index % kFontFamilies.size()]);
    std::mt19937 lookRandom = seeded(options, textPixelSize, index, 1);
    const Degradation look = degraded ? Degradation::typical(lookRandom) : Degradation();

    LabelFixture fixture;
    fixture.name = QStringLiteral("label-%1px-%2-%3")
                       .arg(textPixelSize)
                       .arg(degraded ? QStringLiteral("degraded") : QStringLiteral("clean"))
                       .arg(index, 2, 10, QLatin1Char('0'));
    fixture.printedNumbers = text.printedNumbers;
    fixture.text = text.heading + QLatin1Char(' ') + text.body;
    fixture.textPixelSize = textPixelSize;
    fixture.degraded = degraded;
    fixture.picture =
        LabelRenderer::render(text, family, textPixelSize, options.canvas, look, error);
    if (!degraded || fixture.picture.isNull())
        return fixture;
    fixture.encoded = look.compressed(look.withNoise(look.blurred(fixture.picture), lookRandom));
    fixture.picture = QImage::fromData(fixture.encoded, "jpeg");
    if (fixture.picture.isNull() && error)
        *error = QStringLiteral("the degraded label could not be compressed");
    return fixture;
}

std::vector<LabelFixture> LabelFixtureSet::makeAll(const QStringList& catalogueNumbers,
                                                   const LabelSetOptions& options, QString* error) {
    std::vector<LabelFixture> fixtures;
    for (const bool degraded : {false, true})
        for (const int size : options.textPixelSizes)
            for (int index = 0; index < options.labelsPerSize; ++index) {
                fixtures.push_back(make(catalogueNumbers, options, size, index, degraded, error));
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
    const QByteArray expected = (fixture.printedNumbers.join(QLatin1Char('\n')) + '\n').toUtf8();
    return writeFile(dir.filePath(fixture.name + suffix), picture, error) &&
           writeFile(dir.filePath(fixture.name + QStringLiteral(".expected")), expected, error);
}

QStringList LabelFixtureSet::expectedNumbersFor(const QString& picturePath) {
    const QFileInfo picture(picturePath);
    QFile file(picture.dir().filePath(picture.completeBaseName() + QStringLiteral(".expected")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace labels
