#pragma once

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// What every benchmark process needs: a documents folder of its own (a fresh temporary
// folder unless one is named, so no run touches the user's files or sees another run's)
// holding the built catalogue, and an offscreen application for drawing text and launching the
// screens.
class BenchEnvironment {
public:
    BenchEnvironment(int& argc, char** argv);

    // Empty when the environment is ready, else what went wrong.
    const QString& error() const { return error_; }

    // Works in `folder` instead of the temporary one, with the catalogue readied there as
    // the application's launch readies it (a damaged or older copy is replaced).
    bool useDocumentsFolder(const QString& folder);

    // The catalogue numbers, in catalogue order.
    static QStringList catalogueNumbers();

private:
    static QString readyCatalogue();

    QTemporaryDir home_;
    std::unique_ptr<QApplication> application_;
    QString error_;
};
