#include "scan/ScanSummary.h"

namespace {

double share(int part, int whole) {
    return whole ? static_cast<double>(part) / whole : 0;
}

} // namespace

QJsonObject ScanSummary::Tally::toJson() const {
    QJsonObject json{{QStringLiteral("photos"), photos},
                     {QStringLiteral("printed"), printed},
                     {QStringLiteral("read"), read},
                     {QStringLiteral("recall"), share(read, printed)},
                     {QStringLiteral("extra"), extra}};
    if (readByCli)
        json[QStringLiteral("cliRecall")] = share(readByCli, printed);
    return json;
}

void ScanSummary::count(Tally& tally, const ScanRecord& record) {
    ++tally.photos;
    tally.printed += static_cast<int>(record.expected.size());
    tally.read += static_cast<int>(record.expected.size() - record.missed().size());
    tally.extra += static_cast<int>(record.extra().size());
    if (!record.cli)
        return;
    for (const QString& number : record.expected)
        tally.readByCli += record.cli->cliFound.contains(number) ? 1 : 0;
}

void ScanSummary::add(const ScanRecord& record) {
    ++photos_;
    spent_.gray += record.timings.gray;
    spent_.shrink += record.timings.shrink;
    spent_.engineStart += record.timings.engineStart;
    spent_.recognition += record.timings.recognition;
    spent_.extraction += record.timings.extraction;
    spent_.total += record.timings.total;
    if (record.cli) {
        ++compared_;
        runMilliseconds_ += record.cli->runMilliseconds;
        cliMilliseconds_ += record.cli->cliMilliseconds;
    }
    if (record.expected.isEmpty())
        return;
    count(byKind_[record.kind], record);
    if (record.textPixelSize)
        count(byKindAndSize_[QStringLiteral("%1 %2px").arg(record.kind).arg(record.textPixelSize)],
              record);
}

QJsonObject ScanSummary::toJson() const {
    const double n = photos_ ? photos_ : 1;
    QJsonObject json{{QStringLiteral("photos"), photos_},
                     {QStringLiteral("meanMs"),
                      QJsonObject{{QStringLiteral("gray"), spent_.gray / n},
                                  {QStringLiteral("shrink"), spent_.shrink / n},
                                  {QStringLiteral("engineStart"), spent_.engineStart / n},
                                  {QStringLiteral("recognition"), spent_.recognition / n},
                                  {QStringLiteral("extraction"), spent_.extraction / n},
                                  {QStringLiteral("total"), spent_.total / n}}}};
    QJsonObject kinds;
    for (const auto& [kind, tally] : byKind_)
        kinds[kind] = tally.toJson();
    for (const auto& [kindAndSize, tally] : byKindAndSize_)
        kinds[kindAndSize] = tally.toJson();
    if (!kinds.isEmpty())
        json[QStringLiteral("recall")] = kinds;
    if (compared_)
        json[QStringLiteral("cli")] =
            QJsonObject{{QStringLiteral("photos"), compared_},
                        {QStringLiteral("runMs"), runMilliseconds_},
                        {QStringLiteral("cliMs"), cliMilliseconds_},
                        {QStringLiteral("ratio"), runMilliseconds_ / cliMilliseconds_}};
    return QJsonObject{{QStringLiteral("summary"), json}};
}
