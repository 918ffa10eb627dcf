/*
 * Folds ScanRecords into one summary JSON object. add sums each record's stage times. When a
 * record has a CLI comparison, add also pushes its two timings and its ratio onto three parallel
 * vectors. For records with expected numbers, add also bumps Tally counters keyed by level, by
 * level and text size, by number form, and by level and form. toJson divides the sums by the photo
 * count, takes medians of the vectors and writes each section only when it has data. The catalogue
 * given at construction decides each number's form.
 */
#include "scan/ScanSummary.h"

#include "labels/NumberForm.h"

#include <QJsonArray>
#include <QThread>
#include <algorithm>
#include <cstdlib>

namespace {

// Gives 0 when nothing was printed, rather than dividing by zero; 3 of 4 gives 0.75.
double share(int part, int whole) {
    return whole ? static_cast<double>(part) / whole : 0;
}

// Takes the vector by value, so sorting leaves the caller's data alone. {5, 1, 3} sorts to {1, 3,
// 5} and gives 3; {4, 1, 3, 2} gives the mean of 2 and 3, which is 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// What the machine was like: Tesseract's OpenMP threads (which the tesseract program uses
// unless OMP_THREAD_LIMIT says otherwise) slow it down many times on a busy machine.
QJsonObject conditions() {
    double load[3] = {0, 0, 0};
    // getloadavg returns how many averages it filled; the array is written only when all three are
    // known, and is empty otherwise.
    const int known = getloadavg(load, 3);
    const QByteArray limit = qgetenv("OMP_THREAD_LIMIT");
    return {{QStringLiteral("OMP_THREAD_LIMIT"),
             limit.isEmpty() ? QStringLiteral("unset") : QString::fromLatin1(limit)},
            {QStringLiteral("processors"), QThread::idealThreadCount()},
            {QStringLiteral("loadAverage"),
             known == 3 ? QJsonArray{load[0], load[1], load[2]} : QJsonArray()}};
}

} // namespace

ScanSummary::ScanSummary(QStringList catalogue) : catalogue_(std::move(catalogue)) {}

QJsonObject ScanSummary::Tally::toJson() const {
    // photos and extra are set only by countPhoto, so a tally filled by countNumbers alone shows
    // printed, read and recall but no photo count.
    QJsonObject json{{QStringLiteral("printed"), printed},
                     {QStringLiteral("read"), read},
                     {QStringLiteral("recall"), share(read, printed)}};
    if (photos) {
        json[QStringLiteral("photos")] = photos;
        json[QStringLiteral("extra")] = extra;
    }
    // cliRecall appears only when the tesseract program found at least one printed number.
    if (readByCli)
        json[QStringLiteral("cliRecall")] = share(readByCli, printed);
    return json;
}

void ScanSummary::countPhoto(Tally& tally, const ScanRecord& record) const {
    // Each photo adds one to photos, but each of its printed numbers adds one to printed; a found
    // number matches only by exact string, as in ScanRecord::missed.
    ++tally.photos;
    tally.extra += static_cast<int>(record.extra().size());
    for (const QString& number : record.expected) {
        ++tally.printed;
        tally.read += record.found.contains(number) ? 1 : 0;
        // A record without a CLI comparison adds nothing to readByCli.
        tally.readByCli += record.cli && record.cli->cliFound.contains(number) ? 1 : 0;
    }
}

void ScanSummary::countNumbers(const ScanRecord& record) {
    for (const QString& number : record.expected) {
        const QString form = labels::nameOf(labels::formOf(number, catalogue_));
        const bool read = record.found.contains(number);
        // Each printed number is counted twice: under its form alone, and under the record's kind
        // and the form joined by a space.
        for (const QString& key : {form, record.kind + QLatin1Char(' ') + form}) {
            Tally& tally = byForm_[key];
            ++tally.printed;
            tally.read += read ? 1 : 0;
        }
    }
}

void ScanSummary::add(const ScanRecord& record) {
    // photos_ counts every record, files without printed numbers included, so the mean times in
    // toJson cover all of them.
    ++photos_;
    spent_.preparation += record.timings.preparation;
    spent_.engineStart += record.timings.engineStart;
    spent_.recognition += record.timings.recognition;
    spent_.extraction += record.timings.extraction;
    spent_.total += record.timings.total;
    // The three vectors are always pushed together, so they share one length and cliJson can walk
    // them with a single index.
    if (record.cli) {
        scanMilliseconds_.push_back(record.cli->scanMilliseconds);
        cliMilliseconds_.push_back(record.cli->cliMilliseconds);
        ratios_.push_back(record.cli->ratio());
    }
    // A record without printed numbers contributes only its times and CLI figures, not recall.
    if (record.expected.isEmpty())
        return;
    countPhoto(byLevel_[record.kind], record);
    // A text size of 0 means unknown, so such a record gets only its level tally. A 24-pixel
    // "photo" label also lands under "photo 24px".
    if (record.textPixelSize)
        countPhoto(byLevel_[QStringLiteral("%1 %2px").arg(record.kind).arg(record.textPixelSize)],
                   record);
    countNumbers(record);
}

QJsonObject ScanSummary::cliJson() const {
    double scan = 0;
    double cli = 0;
    // Sums are kept apart from the ratios: totalRatio weighs each photo by its time, while
    // medianRatio weighs every photo equally.
    for (std::size_t i = 0; i < ratios_.size(); ++i) {
        scan += scanMilliseconds_[i];
        cli += cliMilliseconds_[i];
    }
    return {{QStringLiteral("photos"), static_cast<int>(ratios_.size())},
            {QStringLiteral("medianRatio"), median(ratios_)},
            {QStringLiteral("worstRatio"), *std::max_element(ratios_.begin(), ratios_.end())},
            {QStringLiteral("medianScanMs"), median(scanMilliseconds_)},
            {QStringLiteral("medianCliMs"), median(cliMilliseconds_)},
            {QStringLiteral("totalRatio"), scan / cli},
            {QStringLiteral("conditions"), conditions()}};
}

QJsonObject ScanSummary::toJson() const {
    // With no photos every sum is zero, so dividing by 1 keeps the means at 0.
    const double n = photos_ ? photos_ : 1;
    QJsonObject json{{QStringLiteral("photos"), photos_},
                     {QStringLiteral("meanMs"),
                      QJsonObject{{QStringLiteral("preparation"), spent_.preparation / n},
                                  {QStringLiteral("engineStart"), spent_.engineStart / n},
                                  {QStringLiteral("recognition"), spent_.recognition / n},
                                  {QStringLiteral("extraction"), spent_.extraction / n},
                                  {QStringLiteral("total"), spent_.total / n}}}};
    QJsonObject levels;
    // std::map walks its keys in sorted order, so the levels and forms are added in name order.
    for (const auto& [level, tally] : byLevel_)
        levels[level] = tally.toJson();
    if (!levels.isEmpty())
        json[QStringLiteral("recall")] = levels;
    QJsonObject forms;
    for (const auto& [form, tally] : byForm_)
        forms[form] = tally.toJson();
    if (!forms.isEmpty())
        json[QStringLiteral("forms")] = forms;
    if (!ratios_.empty())
        json[QStringLiteral("cli")] = cliJson();
    // Nesting under "summary" lets a reader tell this line apart from the per-photo lines.
    return QJsonObject{{QStringLiteral("summary"), json}};
}
