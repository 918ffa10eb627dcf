// Writes the rendered label set as photo files, each with the numbers it prints
// ("<name>.expected") and the area of its ingredients list ("<name>.area") beside it, for the
// scan benchmark and for the application's camera stand-in (quorlin --camera FOLDER). See
// bench/README.md.
#include "common/BenchEnvironment.h"
#include "labels/LabelFixtureSet.h"

#include <QCommandLineParser>
#include <cstdio>

// Parses the options, renders the whole set and writes each label into the named folder, printing
// each name as it is written.
int main(int argc, char* argv[]) {
    BenchEnvironment environment(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes rendered ingredients labels."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where to write."));
    parser.addOption({QStringLiteral("labels-per-size"),
                      QStringLiteral("Labels per text size and level (default 4)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the label set (default 1)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("canvas"),
                      QStringLiteral("Photo size, landscape (default 2592x1936)."),
                      QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("list-alone"),
                      QStringLiteral("The ingredients list alone fills the photo, no pack.")});
    parser.process(QCoreApplication::arguments());
    // A missing or extra folder argument and an environment that could not ready the catalogue
    // both end with exit code 2. The environment's error, if there is one, is printed before the
    // help text.
    if (parser.positionalArguments().size() != 1 || !environment.error().isEmpty()) {
        std::fprintf(stderr, "%s%s\n", qPrintable(environment.error()),
                     qPrintable(parser.helpText()));
        return 2;
    }
    labels::LabelSetOptions options;
    if (parser.isSet(QStringLiteral("labels-per-size")))
        options.labelsPerSize = parser.value(QStringLiteral("labels-per-size")).toInt();
    if (parser.isSet(QStringLiteral("seed")))
        options.seed = parser.value(QStringLiteral("seed")).toUInt();
    // The value is split at 'x', and a missing or non-numeric side reads as 0. For example, "2592"
    // gives 2592 by 0, which isEmpty rejects.
    if (parser.isSet(QStringLiteral("canvas"))) {
        const QStringList sides = parser.value(QStringLiteral("canvas")).split(QLatin1Char('x'));
        options.canvas = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        if (options.canvas.isEmpty()) {
            std::fprintf(stderr, "--canvas wants WxH\n");
            return 2;
        }
    }
    // The pack is drawn around the list unless --list-alone is given.
    options.wholePack = !parser.isSet(QStringLiteral("list-alone"));

    QString error;
    const auto fixtures =
        labels::LabelFixtureSet::makeAll(BenchEnvironment::catalogueNumbers(), options, &error);
    // Writing stops at the first label that fails, with its reason left in error; every name
    // printed before that was written.
    for (const labels::LabelFixture& fixture : fixtures) {
        if (!labels::LabelFixtureSet::write(fixture, parser.positionalArguments().front(), &error))
            break;
        std::printf("%s\n", qPrintable(fixture.name));
    }
    // Exit code 1 when makeAll gave no labels or any step left an error, even if some labels were
    // already written.
    if (fixtures.empty() || !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
