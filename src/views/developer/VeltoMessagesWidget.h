#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QStringListModel;

namespace Ui {
class VeltoMessagesWidget;
}

// The serial traffic with the speaker, newest line first, each with its time; secrets masked.
// Keeps receiving while hidden; its controls are made when it first shows, as most runs never
// open it. "Save…" writes the lines shown to a file.
class VeltoMessagesWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLines = 1000;
    // Also at most this many characters in all: a scan of hundreds of networks is one line of
    // tens of kilobytes a rescan, and a thousand of them would hold tens of megabytes.
    static constexpr qsizetype kMaxCharacters = 2 * 1024 * 1024;

    explicit VeltoMessagesWidget(QWidget* parent = nullptr);
    ~VeltoMessagesWidget() override;

    // The lines shown, newest first.
    QStringList lines() const;
    // Writes the lines shown, one a line; false with the reason in errorText.
    bool saveTo(const QString& fileName, QString* errorText = nullptr) const;

public Q_SLOTS:
    void activateVeltoMessages();
    void addVeltoMessage(QString& veltoMessage);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_saveButton_clicked();

private:
    void ensureControls();
    void retranslate();
    // Drops the oldest lines beyond kMaxLines or kMaxCharacters; the newest always stays.
    void keepWithinBounds();

    std::unique_ptr<Ui::VeltoMessagesWidget> mUi;
    QStringListModel* mModel;
    qsizetype mCharacters = 0;
};
