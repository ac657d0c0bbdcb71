#pragma once

#include "ISerialPortEnumerator.h"

#include "FolderWatcher.h"

#include <QHash>
#include <QStringList>

namespace HalvexCommon {

// The ports named on the command line, whatever they are (a USB port, a pseudo-terminal or a
// link to one). A path counts as present while it leads to something; a link whose target has
// gone counts as absent, and so does a path through a link or to a node of another user.
class ExplicitPortEnumerator : public ISerialPortEnumerator
{
    Q_OBJECT

public:
    explicit ExplicitPortEnumerator(const QStringList& paths, QObject* parent = nullptr);

    QList<SerialPortInfo> ports() override;
    void setNotificationsEnabled(bool enabled) override;
    bool notificationsCoverChanges() const override;

    QStringList paths() const;

private:
    // Where each path leads now; empty when absent.
    QString target(const QString& path);
    static SerialPortInfo describe(const QString& path, const QString& target);
    void recheck();
    // The folder of every path watched, as far as possible; true when all are.
    bool watchFolders();

    QStringList mPaths;
    FolderWatcher mWatcher;
    bool mNotifying = false;
    QHash<QString, QString> mKnownTargets;
    QHash<QString, QString> mRefusals;
};

} // namespace HalvexCommon
