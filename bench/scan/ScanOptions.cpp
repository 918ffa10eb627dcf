/*
 * Turns the scan benchmark's command line into a ScanOptions. Switches are read with
 * QCommandLineParser, numeric options go through readNumber into the options or the engine's
 * tuning, and each --engine-var goes through setVariable into the tuning's start variables. A bad
 * value prints a message to standard error and parse returns none. Options not given keep the
 * defaults that ScanOptions and its tuning already hold.
 */
#include "scan/ScanOptions.h"

#include "common/RectArgument.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace {

// Leaves `value` as it is when the option is not given.
template <typename Number>
bool readNumber(const QCommandLineParser& parser, const QString& name, Number& value) {
    // Returns true without touching value when the option is absent, so all numeric options can be
    // chained in one || condition that stops at the first bad number.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const QString text = parser.value(name);
    // if constexpr picks the conversion at compile time: integer fields are read with toInt,
    // others with toFloat, and text like "3x" fails either way.
    if constexpr (std::is_integral_v<Number>)
        value = text.toInt(&ok);
    else
        value = text.toFloat(&ok);
    // A failed conversion names the option and its text, e.g. --psm wants a number, not "six".
    if (!ok)
        std::fprintf(stderr, "--%s wants a number, not \"%s\"\n", qPrintable(name),
                     qPrintable(text));
    return ok;
}

// "name=value" in place of the tuning's variable of that name, or after its variables.
bool setVariable(TesseractEngine::Tuning& tuning, const QString& setting) {
    // indexOf gives 0 when there is no name and -1 when there is no '=', and both are refused. An
    // empty value after '=' is accepted, so "name=" sets name to an empty string.
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        std::fprintf(stderr, "--engine-var wants name=value, not \"%s\"\n", qPrintable(setting));
        return false;
    }
    const std::string name = setting.left(equals).toStdString();
    const std::string value = setting.mid(equals + 1).toStdString();
    auto& variables = tuning.startVariables;
    // A name already among the start variables has its value replaced where it stands. A new name
    // is appended. When one name is given several times, the last value wins.
    const auto same = std::find_if(variables.begin(), variables.end(),
                                   [&](const auto& variable) { return variable.first == name; });
    if (same != variables.end())
        same->second = value;
    else
        variables.emplace_back(name, value);
    return true;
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
    // Options given with a third string take a value named by it; those with only two strings are
    // plain switches read with isSet.
    parser.addOptions({
        {QStringLiteral("rect"), QStringLiteral("Read only this rectangle, in photo pixels."),
         QStringLiteral("x,y,w,h")},
        {QStringLiteral("whole"),
         QStringLiteral("Read whole photos, not the ingredients area a label comes with.")},
        {QStringLiteral("text"), QStringLiteral("Print what the engine read from each photo.")},
        {QStringLiteral("labels"),
         QStringLiteral("Read the rendered label set (clean, photo and hard) instead of files.")},
        {QStringLiteral("labels-per-size"),
         QStringLiteral("Labels per text size and level in the rendered set (default 4)."),
         QStringLiteral("n")},
        {QStringLiteral("level"),
         QStringLiteral("Render only labels of these levels (clean, photo, hard)."),
         QStringLiteral("level,...")},
        {QStringLiteral("size"), QStringLiteral("Render only labels of these text sizes (pixels)."),
         QStringLiteral("px,...")},
        {QStringLiteral("cli"),
         QStringLiteral("Also time whole scans (one process each, photo file to numbers) "
                        "against the tesseract program on the whole photo file.")},
        {QStringLiteral("cli-runs"),
         QStringLiteral("Timed pairs of runs per photo with --cli (default 3)."),
         QStringLiteral("n")},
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
        {QStringLiteral("language-data"),
         QStringLiteral("Read with this tessdata folder instead of the application's (the "
                        "system's has the word lists that the application's leaves out)."),
         QStringLiteral("folder")},
        {QStringLiteral("threads"),
         QStringLiteral("Let the engine spread its recognition over OpenMP threads.")},
        {QStringLiteral("as-read"),
         QStringLiteral("Take the engine's best reading of every character, without reading "
                        "words with digits as additive numbers.")},
        {QStringLiteral("even-light"), QStringLiteral("Background evening window (pixels)."),
         QStringLiteral("n")},
        {QStringLiteral("as-tilted"),
         QStringLiteral("Read lines of print as they run, without bringing them level.")},
        {QStringLiteral("as-printed"),
         QStringLiteral("Read light print on a dark label as it is, without turning it to "
                        "dark on light.")},
        {QStringLiteral("engine-var"),
         QStringLiteral("An engine variable set as the engine starts, replacing the tuning's "
                        "value of the same name (repeat for more)."),
         QStringLiteral("name=value")},
        {QStringLiteral("enlarge"),
         QStringLiteral("Engine enlargement of the rectangle before reading."),
         QStringLiteral("factor")},
        {QStringLiteral("second-enlarge"),
         QStringLiteral("Enlargement at which small print is read a second time (0: once)."),
         QStringLiteral("factor")},
        {QStringLiteral("surer-by"),
         QStringLiteral("Confidence by which the second reading's number word must beat the "
                        "first's to replace it (above 100: never)."),
         QStringLiteral("points")},
        {QStringLiteral("faint-below"),
         QStringLiteral("Mean confidence of the first reading below which small print is read "
                        "again with its contrast stretched (0: never)."),
         QStringLiteral("points")},
    });
    // process prints help, or an error for an unknown option, and ends the program itself, so the
    // code below only sees options it declared.
    parser.process(arguments);

    ScanOptions options;
    // Every positional argument is taken as a photo file; an empty list is checked at the end
    // against --labels.
    options.photos = parser.positionalArguments();
    options.labels = parser.isSet(QStringLiteral("labels"));
    options.whole = parser.isSet(QStringLiteral("whole"));
    options.showText = parser.isSet(QStringLiteral("text"));
    options.tuning.threads = parser.isSet(QStringLiteral("threads"));
    // The tuning's switches are opt-outs: each stays on unless its option is given.
    options.tuning.numberReading = !parser.isSet(QStringLiteral("as-read"));
    options.tuning.straightenLines = !parser.isSet(QStringLiteral("as-tilted"));
    options.tuning.turnLightPrint = !parser.isSet(QStringLiteral("as-printed"));
    // languageData stays unset unless the option is given, while documents below is simply an
    // empty string when absent.
    if (parser.isSet(QStringLiteral("language-data")))
        options.languageData = parser.value(QStringLiteral("language-data"));
    options.compareWithCli = parser.isSet(QStringLiteral("cli"));
    options.documents = parser.value(QStringLiteral("documents"));
    // A --rect that does not parse is an error, while no --rect at all leaves rect unset.
    if (parser.isSet(QStringLiteral("rect"))) {
        options.rect = parseRectArgument(parser.value(QStringLiteral("rect")));
        if (!options.rect) {
            std::fprintf(stderr, "--rect wants x,y,w,h\n");
            return std::nullopt;
        }
    }
    TesseractEngine::Tuning& t = options.tuning;
    // The seed is read through an int so that readNumber's integer branch applies, then cast back
    // to unsigned; a negative number such as -1 wraps to a large unsigned seed.
    int seed = static_cast<int>(options.seed);
    if (!readNumber(parser, QStringLiteral("labels-per-size"), options.labelsPerSize) ||
        !readNumber(parser, QStringLiteral("seed"), seed) ||
        !readNumber(parser, QStringLiteral("cli-runs"), options.cliRuns) ||
        !readNumber(parser, QStringLiteral("psm"), t.pageSegmentationMode) ||
        !readNumber(parser, QStringLiteral("threshold"), t.thresholdingMethod) ||
        !readNumber(parser, QStringLiteral("resolution"), t.resolution) ||
        !readNumber(parser, QStringLiteral("sauvola-k"), t.sauvolaK) ||
        !readNumber(parser, QStringLiteral("enlarge"), t.enlargement) ||
        !readNumber(parser, QStringLiteral("second-enlarge"), t.secondEnlargement) ||
        !readNumber(parser, QStringLiteral("surer-by"), t.surerBy) ||
        !readNumber(parser, QStringLiteral("faint-below"), t.faintBelow) ||
        !readNumber(parser, QStringLiteral("even-light"), t.evenLight))
        return std::nullopt;
    options.seed = static_cast<unsigned>(seed);
    // Applied in command-line order; the first malformed setting stops parsing.
    for (const QString& setting : parser.values(QStringLiteral("engine-var")))
        if (!setVariable(t, setting))
            return std::nullopt;
    // Level names are kept as given, split at commas, with no check here.
    if (parser.isSet(QStringLiteral("level")))
        options.levels = parser.value(QStringLiteral("level")).split(QLatin1Char(','));
    // An absent --size gives an empty value, so SkipEmptyParts leaves sizes empty. A part that is
    // not a number becomes 0, e.g. "24,x" gives 24 and 0.
    for (const QString& size :
         parser.value(QStringLiteral("size")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.sizes << size.toInt();
    // Something must be read, either photo files or the rendered set; otherwise the message is
    // followed by the help text.
    if (options.photos.isEmpty() && !options.labels) {
        std::fprintf(stderr, "Name photo files, or --labels.\n%s", qPrintable(parser.helpText()));
        return std::nullopt;
    }
    return options;
}
