/*
 * Turns one photo's reading into a JSON object and scores it against the numbers the photo prints.
 * describeFromName fills kind and textPixelSize from a rendered label's file name. missed and
 * extra compare found with expected. toJson adds those two lists only when expected is non-empty,
 * so a record of a plain file carries no scoring. The helpers in the anonymous namespace convert
 * string lists and stage timings for toJson.
 */
#include "scan/ScanRecord.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

namespace {

QJsonArray array(const QStringList& list) {
    return QJsonArray::fromStringList(list);
}

// Keeps the order of list and any duplicates of kept items; an item in removed is dropped wherever
// it occurs.
QStringList without(const QStringList& list, const QStringList& removed) {
    QStringList kept;
    for (const QString& item : list)
        if (!removed.contains(item))
            kept << item;
    return kept;
}

QJsonObject timingsJson(const OcrRunTimings& t) {
    return {{QStringLiteral("preparation"), t.preparation},
            {QStringLiteral("engineStart"), t.engineStart},
            {QStringLiteral("recognition"), t.recognition},
            {QStringLiteral("extraction"), t.extraction},
            {QStringLiteral("total"), t.total}};
}

} // namespace

void ScanRecord::describeFromName() {
    // Static, so the pattern is compiled once. For a name such as "label-24px-photo-3" it captures
    // "24" and "photo". The match is not anchored, so text before "label-" is allowed. A name
    // without this shape leaves the defaults, "file" and 0.
    static const QRegularExpression pattern(QStringLiteral("label-(\\d+)px-(clean|photo|hard)-"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return;
    textPixelSize = match.captured(1).toInt();
    kind = match.captured(2);
}

QStringList ScanRecord::missed() const {
    // A printed number counts as missed unless the very same string was found; a partial reading
    // does not count.
    return without(expected, found);
}

// A number inside a printed one ("420" in "420i") is found by a perfect reading too, so it
// does not count as extra.
QStringList ScanRecord::extra() const {
    QStringList extra;
    // Without printed numbers nothing can be judged extra, so the list stays empty for plain
    // files.
    if (expected.isEmpty())
        return extra;
    // With expected {"420i"} and found {"420", "17"}, "420" lies inside "420i" and is left out,
    // while "17" is extra.
    for (const QString& number : found)
        if (std::none_of(expected.begin(), expected.end(),
                         [&](const QString& printed) { return printed.contains(number); }))
            extra << number;
    return extra;
}

QJsonObject ScanRecord::toJson() const {
    QJsonObject json{{QStringLiteral("photo"), name},
                     {QStringLiteral("width"), size.width()},
                     {QStringLiteral("height"), size.height()},
                     {QStringLiteral("found"), array(found)},
                     {QStringLiteral("ms"), timingsJson(timings)}};
    // error, the scoring lists, text and cli are written only when they hold something, so a
    // reader of a line must treat each key as optional.
    if (!error.isEmpty())
        json[QStringLiteral("error")] = error;
    if (!expected.isEmpty()) {
        json[QStringLiteral("expected")] = array(expected);
        json[QStringLiteral("missed")] = array(missed());
        json[QStringLiteral("extra")] = array(extra());
    }
    if (!text.isEmpty())
        json[QStringLiteral("text")] = text;
    if (cli) {
        json[QStringLiteral("cli")] =
            QJsonObject{{QStringLiteral("scanMs"), cli->scanMilliseconds},
                        {QStringLiteral("cliMs"), cli->cliMilliseconds},
                        {QStringLiteral("ratio"), cli->ratio()},
                        {QStringLiteral("scanFound"), array(cli->scanFound)},
                        {QStringLiteral("cliFound"), array(cli->cliFound)}};
    }
    return json;
}
