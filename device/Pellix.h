#pragma once

#include "InstalledSoftware.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <functional>

// The Pellix tool on its USB serial port: the port, the frame exchange and one operation per tool command.
// Everything runs on the GUI thread; a command waits for its reply in a nested event loop, so windows stay live.
//
// One command at a time: while a command waits for its reply, another command on this object is refused at once
// with its failure result, and a second flash write cannot start while one runs.
class Pellix : public QObject
{
    Q_OBJECT

public:
    // How a flash write ended. Refused: not begun because another command waits or a write runs (reported as
    // "设备正忙,烧写未开始"); the same write may be tried again. Failed: the image was too short to carry its
    // install record, or the erase, a block, the install record, the activation or the boot finish failed. Each
    // outcome is also reported by the write's own texts.
    enum class FlashWrite { Written, Refused, Failed };
    Q_ENUM(FlashWrite)

    explicit Pellix(QObject* parent = nullptr);
    ~Pellix() override;

    // The request frame around `payload`; also written in hexadecimal to the debug output.
    static QByteArray PackFrame(const QByteArray& payload);
    // Writes `frame` and waits for one reply; empty on time-out, when the port is closed or while another
    // command waits. A reply ends where its length field says, when CR LF follows there; a reply against its
    // length field ends at a CR LF after which the line stays quiet for 15 ms, and one that never ends so is
    // taken as it stands 2 s after its first bytes.
    QByteArray SendAndWait(const QByteArray& frame, int timeoutMs);

    bool OpenDevice();
    void CloseDevice();
    bool IsOpen() const;

    int ReadVersion();
    QString ReadModel();
    bool ReadIdentity(QString& first, QString& second);
    QList<InstalledSoftware> ReadSoftwareList(bool newNames);
    bool QueryEncrypted();

    // The same reads, returning whether the tool answered; the value is set only then. No reply in time, the
    // port's going, another command waiting, a refusal or a version that is not a number is no answer. An
    // acknowledged empty reply is one: nothing installed, an empty model text. The encryption query's refusal
    // is an answer too: the tool is a plain one. The model text is taken from whatever reply came.
    bool ReadVersion(int& version);
    bool ReadModel(QString& model);
    bool ReadSoftwareList(bool newNames, QList<InstalledSoftware>& list);
    bool QueryEncrypted(bool& encrypted);
    void QueryTool();
    void SyncTime(const QString& time);
    // Whether the tool removed the application; says "卸载失败" when it refused or did not answer.
    bool UnistallApp(char appId);
    bool EraseFlash(uint address);
    // Both true when the tool acknowledged; the install record is also true when there is none to send (an
    // address of no application, an image shorter than 16 bytes).
    bool WriteInstallRecord();
    bool ActivateApp();
    // False when the tool refused the command (ToolFrame::IsRefusal). A tool may restart as soon as it has the
    // command, so no answer, or a command that could not be sent, counts as finished; it is logged.
    bool FinishBootUpdate();

    bool WriteBlocks(bool show);
    FlashWrite BurnApp(uint address, const QByteArray& image);
    FlashWrite UpdateBoot(uint address, const QByteArray& image);

    // The source texts, of the context "Pellix", of every message the device reports through FeedbackMsg.
    static QList<const char*> StatusTexts();

    // Whether a command waits for its reply or a flash write runs. `Idle` is emitted when this turns false.
    bool IsBusy() const;
    // Whether a flash write runs: from its erase to its last record, activation or boot command. Quitting then
    // would leave the area half written.
    bool IsWriting() const { return writing; }

    int PackIndex() const { return packIndex; }
    int PackCount() const { return packCount; }
    uint FlashAddress() const { return flashAddress; }

    // Test seam: every time-out, the reply tail and the pause before a reopen are multiplied by `factor`.
    static void SetTimeScale(double factor);
    static int ScaledMs(int ms);

signals:
    void WriteFinish();
    void Error();
    void WriteSNFinish(QString sSN, bool bSuccess);
    void FeedbackMsg(QString sMsg, int nStatus = 0);
    void ShowType(QString sType);
    void Progress(uint total, uint current, bool show = true);
    void Connected(QByteArray data);
    void SendPackSuccess();
    void TimeOut();
    void ShowPrint(QString sText);
    // A command's wait or a flash write has ended and nothing else holds the device.
    void Idle();

public slots:
    void OnPortError(QSerialPort::SerialPortError error);

private:
    // Sends `payload` and returns the reply, or an empty reply at once while another command waits.
    QByteArray Exchange(const QByteArray& payload, int timeoutMs);
    // The version as ReadVersion() gives it, and whether the tool answered.
    int ReadVersionReply(bool& answered);
    // Clears the waiting or writing flag and says so when the device has become idle.
    void EndWait();
    void EndWrite();
    // Opens the port for a command that needs it; reports "请先连接设备" when that fails.
    bool EnsureOpen();
    // Refuses a flash write that cannot carry its install record, before anything is erased.
    bool AcceptImage(const QByteArray& image);
    void StartWrite(uint address, const QByteArray& image);
    // The common course of a flash write: refuse while busy or for an image too short, erase, then let
    // `writeAndFinish` write the blocks and finish.
    FlashWrite WriteFlash(uint address, const QByteArray& image, const QString& sEraseFailed, const QString& sWriting,
                          const std::function<bool()>& writeAndFinish);
    // Closes the port after the device went away, pauses and tries to open it again.
    void RecoverPort();

    QSerialPort* port;
    int packIndex;
    uint flashAddress;
    int packCount;
    QByteArray connectData;
    QByteArray image;

    bool waiting = false;
    bool writing = false;
    bool recoveryQueued = false;
    bool closing = false;
    // Whether this connection's tool has been seen ending a reply against its length field.
    bool lengthDisagreementLogged = false;
};
