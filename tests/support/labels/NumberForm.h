#pragma once

#include <QString>
#include <QStringList>

namespace labels {

// How a catalogue number is made: digits alone ("471"), digits and a letter ("160a",
// "472e") or digits and a Roman numeral ("322i", "514ii"). The lettered and Roman ones are
// the ones a reading most often gets wrong, so the benchmark counts them apart.
enum class NumberForm { Plain, Lettered, Roman };

QString nameOf(NumberForm form);

// The form of `number` among `catalogue`. A suffix of Roman numerals counts as Roman only
// when the catalogue numbers that family in Roman numerals (it holds the "ii" of the same
// digits): "161i" is the ninth of 161a to 161j, lettered, while "450v" is Roman.
NumberForm formOf(const QString& number, const QStringList& catalogue);

} // namespace labels
