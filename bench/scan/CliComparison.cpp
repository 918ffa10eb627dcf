/*
 * Runs the scan program and the tesseract program as child processes, timing each from its start
 * until it exits. The first pair's output gives what each found, and the later pairs give times
 * reduced to medians. The tesseract text goes through the same cleaning and extraction as the
 * scan's, so both lists of numbers can be compared.
 */
#include "scan/CliComparison.h"

#include "OcrController.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    QString output;
};

std::optional<Run> run(const QString& program, const QStringList& arguments, QString* error) {
    QProcess process;
    // The recognition run in this process pointed TESSDATA_PREFIX at its own documents
    // folder; the tesseract program must find its data where a user's would.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TESSDATA_PREFIX"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    // waitForFinished(-1) waits with no time limit. A crash, a failed start or a non-zero exit
    // code all count as failure, with the program's standard error and Qt's error string in the
    // message.
    const bool finished = process.waitForFinished(-1);
    const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2%3")
                     .arg(program, QString::fromLocal8Bit(process.readAllStandardError()),
                          process.errorString());
        return std::nullopt;
    }
    return Run{milliseconds, QString::fromUtf8(process.readAllStandardOutput())};
}

// Takes the vector by value so that sorting leaves the caller's times alone. With an even count it
// averages the two middle values, e.g. 3 and 5 give 4.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString rectArgument(platform::Rect rect) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

std::optional<CliComparison> CliComparison::measure(const QString& photoFile, platform::Rect rect,
                                                    int runs, QString* error) {
    const QString scan =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quorlin_scan_photo"));
    const QStringList scanArguments{QStringLiteral("--rect"), rectArgument(rect), photoFile};
    const QString cli = QStringLiteral("tesseract");
    const QStringList cliArguments{photoFile, QStringLiteral("-")};

    CliComparison comparison;
    std::vector<double> scanTimes;
    std::vector<double> cliTimes;
    // Turn 0 comes first, then max(1, runs) counted turns. With runs 3, four pairs run and three
    // are timed; runs of 0 or less still time one pair, so median never sees an empty list.
    for (int turn = 0; turn <= std::max(1, runs); ++turn) {
        const std::optional<Run> ours = run(scan, scanArguments, error);
        if (!ours)
            return std::nullopt;
        const std::optional<Run> theirs = run(cli, cliArguments, error);
        if (!theirs)
            return std::nullopt;
        if (turn == 0) {
            comparison.scanFound =
                ours->output.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
            const OcrController extraction;
            comparison.cliFound = extraction.listIngredients(
                extraction.findIngredientsInText(extraction.cleanText(theirs->output)));
            continue;
        }
        scanTimes.push_back(ours->milliseconds);
        cliTimes.push_back(theirs->milliseconds);
    }
    comparison.scanMilliseconds = median(scanTimes);
    comparison.cliMilliseconds = median(cliTimes);
    return comparison;
}
