// Helpers of the suites that drive the window's tool tasks: the generated images, the boot list, the release
// notes held by the fake and a watch on the notes' dialog.
#pragma once

#include "FakeMaker.h"
#include "ToolModels.h"
#include "UpdateInfo.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <utility>

inline QString imagePath(const QString& name)
{
    return QDir(QStringLiteral(CORVANE_APP_FIXTURES "/images")).filePath(name);
}

// The image as Python's zlib unpacks it: an independent reader of the qCompress framing.
inline QByteArray unpackedByPython(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, struct, zlib\n"
                                 "d = open(sys.argv[1], 'rb').read()\n"
                                 "try:\n"
                                 "    u = zlib.decompress(d[4:])\n"
                                 "    d = u if struct.unpack('>I', d[:4])[0] == len(u) else d\n"
                                 "except zlib.error:\n"
                                 "    pass\n"
                                 "sys.stdout.buffer.write(d)\n"),
                  path});
    python.waitForFinished(10000);
    return python.readAllStandardOutput();
}

inline QJsonObject bootList(const QJsonValue& version, int model = ToolModels::Ravenor,
                            const QString& url = QStringLiteral(CORVANE_FIRMWARE_HOST "/boot/ravenor_boot_V206.bin"))
{
    return QJsonObject{{QString::number(model), QJsonObject{{"ver", version}, {"url", url}}}};
}

// The fake's answer that carries a boot list offering the Ravenor boot image of the given version.
inline QJsonObject bootListReply(int version = 206)
{
    return FakeMaker::reply(200, QJsonDocument(bootList(version)).toJson(QJsonDocument::Compact));
}

// Sees every release-notes dialog that shows: how often, whether the tool was being worked then and the status
// text of that moment. A dialog is closed as soon as it runs, so that one shown too early cannot hold the work.
class NotesWatch : public QObject
{
public:
    explicit NotesWatch(std::function<bool()> toolWorked, std::function<QString()> status)
        : toolWorked(std::move(toolWorked))
        , status(std::move(status))
    {
        qApp->installEventFilter(this);
    }
    ~NotesWatch() override { qApp->removeEventFilter(this); }

    int shows = 0;
    bool duringWork = false;
    QString statusAtShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<UpdateInfo*>(watched);
        if (event->type() != QEvent::Show || !dialog)
            return false;
        ++shows;
        duringWork = duringWork || toolWorked();
        statusAtShow = status();
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }

private:
    std::function<bool()> toolWorked;
    std::function<QString()> status;
};

inline QJsonObject heldNotes()
{
    QJsonObject answer = FakeMaker::reply(200, "Notes of 9.9");
    answer.insert(QStringLiteral("hold"), QStringLiteral("notes"));
    return answer;
}
