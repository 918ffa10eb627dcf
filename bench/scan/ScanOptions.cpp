#include "scan/ScanOptions.h"

#include <QCommandLineParser>
#include <cstdio>
#include <type_traits>

namespace {

std::optional<platform::Rect> parseRect(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    float values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toFloat(&ok);
        if (!ok)
            return std::nullopt;
    }
    return platform::Rect(values[0], values[1], values[2], values[3]);
}

// Leaves `value` as it is when the option is not given.
template <typename Number>
bool readNumber(const QCommandLineParser& parser, const QString& name, Number& value) {
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const QString text = parser.value(name);
    if constexpr (std::is_integral_v<Number>)
        value = text.toInt(&ok);
    else
        value = text.toFloat(&ok);
    if (!ok)
        std::fprintf(stderr, "--%s wants a number, not \"%s\"\n", qPrintable(name),
                     qPrintable(text));
    return ok;
}

} // namespace

std::optional<ScanOptions> ScanOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the label recognition on each photo and prints, as one JSON line "
                       "per photo, the numbers found and the time of each stage, then a "
                       "summary line."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("photos"), QStringLiteral("Photo files."),
                                 QStringLiteral("[photo...]"));
    parser.addOptions({
        {QStringLiteral("rect"), QStringLiteral("Read only this rectangle, in photo pixels."),
         QStringLiteral("x,y,w,h")},
        {QStringLiteral("labels"),
         QStringLiteral("Read the rendered label set (clean and degraded) instead of files.")},
        {QStringLiteral("labels-per-size"),
         QStringLiteral("Labels per text size and kind in the rendered set (default 4)."),
         QStringLiteral("n")},
        {QStringLiteral("cli"),
         QStringLiteral("Also time the tesseract program against the recognition run on the "
                        "same prepared 800-pixel picture.")},
        {QStringLiteral("psm"), QStringLiteral("Engine page segmentation mode."),
         QStringLiteral("n")},
        {QStringLiteral("threshold"),
         QStringLiteral("Engine thresholding method (0 Otsu, 2 Sauvola)."), QStringLiteral("n")},
        {QStringLiteral("resolution"), QStringLiteral("Engine resolution hint, pixels per inch."),
         QStringLiteral("ppi")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the rendered label set (default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("sauvola-k"), QStringLiteral("Engine Sauvola k factor."),
         QStringLiteral("k")},
        {QStringLiteral("documents"),
         QStringLiteral("Work in this documents folder (catalogue and OCR data copies are "
                        "checked and repaired there, as the application does) instead of a "
                        "fresh temporary one."),
         QStringLiteral("folder")},
        {QStringLiteral("enlarge"),
         QStringLiteral("Engine enlargement of the rectangle before reading."),
         QStringLiteral("factor")},
    });
    parser.process(arguments);

    ScanOptions options;
    options.photos = parser.positionalArguments();
    options.labels = parser.isSet(QStringLiteral("labels"));
    options.compareWithCli = parser.isSet(QStringLiteral("cli"));
    options.documents = parser.value(QStringLiteral("documents"));
    if (parser.isSet(QStringLiteral("rect"))) {
        options.rect = parseRect(parser.value(QStringLiteral("rect")));
        if (!options.rect) {
            std::fprintf(stderr, "--rect wants x,y,w,h\n");
            return std::nullopt;
        }
    }
    TesseractEngine::Tuning& t = options.tuning;
    int seed = static_cast<int>(options.seed);
    if (!readNumber(parser, QStringLiteral("labels-per-size"), options.labelsPerSize) ||
        !readNumber(parser, QStringLiteral("seed"), seed) ||
        !readNumber(parser, QStringLiteral("psm"), t.pageSegmentationMode) ||
        !readNumber(parser, QStringLiteral("threshold"), t.thresholdingMethod) ||
        !readNumber(parser, QStringLiteral("resolution"), t.resolution) ||
        !readNumber(parser, QStringLiteral("sauvola-k"), t.sauvolaK) ||
        !readNumber(parser, QStringLiteral("enlarge"), t.enlargement))
        return std::nullopt;
    options.seed = static_cast<unsigned>(seed);
    if (options.photos.isEmpty() && !options.labels) {
        std::fprintf(stderr, "Name photo files, or --labels.\n%s", qPrintable(parser.helpText()));
        return std::nullopt;
    }
    return options;
}
