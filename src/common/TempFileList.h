#pragma once

#include <QMutex>
#include <QString>

namespace HalvexCommon {

// Files to delete when the program ends, one path per line in
// "HalvexTempFiles.txt". A run that cannot delete a file leaves the list in
// place so the next run tries again.
class TempFileList
{
public:
    static TempFileList& instance();

    // For tests: a list at another path.
    explicit TempFileList(QString listPath);

    QString listPath() const;
    void add(const QString& path);
    // Returns true when every listed file is gone and the list was deleted.
    bool removeAll();

private:
    mutable QMutex mLock;
    QString mListPath;
};

} // namespace HalvexCommon
