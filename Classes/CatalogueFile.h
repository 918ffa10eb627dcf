#pragma once

#include <QString>

// What a catalogue database file holds, as far as the application relies on it: a sound
// SQLite database with the catalogue's tables and columns, and the version of its data
// (raised whenever the shipped data changes). The file is only read.
class CatalogueFile {
public:
    // The version alone, without checking the file: 0 when it cannot be read.
    static int versionAt(const QString& path);

    // Checks the whole file: SQLite's quick check, the tables and columns the loaders read,
    // and the version.
    static CatalogueFile inspect(const QString& path);

    bool isSound() const { return problem_.isEmpty(); }
    bool isMissing() const { return missing_; }
    // What is wrong, to follow the file's name in words for the log and the user ("is
    // damaged (…)"); empty when the file is sound.
    const QString& problem() const { return problem_; }
    int version() const { return version_; }

private:
    bool missing_ = false;
    QString problem_;
    int version_ = 0;
};
