#pragma once

#include <QString>
#include <functional>

namespace platform {

// Puts a copy of a file or folder in place of whatever is at the destination without ever
// leaving half a copy there: the copy is written under a temporary name beside the
// destination and renamed into place. A process ended at any moment leaves the old item, no
// item or the whole copy; what it left under temporary names is removed by the next copy.
// Two processes copying to one destination at once both end with a whole copy in place.
class ReplacingCopy {
public:
    static bool copy(const QString& source, const QString& destination, QString* error);

    // Told of every step that changes the disk: a block written, an item renamed or removed.
    static void setStepObserver(std::function<void()> observer);

private:
    ReplacingCopy(const QString& source, const QString& destination);

    bool run(QString* error);
    void removeLeftovers() const;
    bool copyItem(const QString& from, const QString& to, QString* error) const;
    bool copyFolder(const QString& from, const QString& to, QString* error) const;
    bool copyFile(const QString& from, const QString& to, QString* error) const;
    bool moveIntoPlace(QString* error) const;
    QString siblingName(const QString& kind) const;

    QString source_;
    QString destination_;
    QString folder_;
    QString name_;
    QString partial_;
    QString old_;
};

} // namespace platform
