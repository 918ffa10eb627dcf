#pragma once

#include "Platform/Geometry.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt texts and the layer's rectangles.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(", ").toStdString() << ']';
}

namespace platform {
inline void PrintTo(const Rect& rect, std::ostream* os) {
    *os << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height()
        << ')';
}
} // namespace platform

namespace testsupport {

// The temporary home folder of this test process (HOME, XDG_DATA_HOME and
// XDG_CONFIG_HOME all lie inside it).
QString homeDirectory();

// Where tests put what a person should look at: screenshots and generated pictures.
QString outputDirectory();

// Copies the built catalogue into the application's documents folder, as the first
// launch does.
void installCatalogue();

// Overwrites the catalogue copy in the documents folder with bytes that are no database, as a
// disk fault after a sound launch would leave it.
void damageInstalledCatalogue();

// Runs this test executable again, as a new process sharing this process's home
// folder, limited to the tests named by `filter`. Returns its exit code.
int runInNewProcess(const QString& filter);

// The environment of a process that plays a launch of the application in `home`: its home,
// data and configuration folders lie there, and it draws offscreen.
QProcessEnvironment environmentWithHome(const QString& home);

struct ProcessRun {
    int exitCode = -1; // -1 when the process did not exit by itself
    QString output;    // standard output and standard error
};
// Runs `program` to its end (at most five minutes) in the environment of `home`.
ProcessRun runProcess(const QString& program, const QStringList& arguments, const QString& home,
                      const QProcessEnvironment& environment = {});

// Lets what waits for the next turn of the event loop happen: a navigation push or pop
// taking effect on screen, and the deletion of screens that left their stack.
void settle();

} // namespace testsupport
