#include "Pellix.h"

#include "AppAddressTable.h"
#include "SerialLineState.h"
#include "ToolFrame.h"
#include "ToolPortChoice.h"
#include "ToolPortSeam.h"
#include "ToolReply.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcPellix, "corvane.device")
// A line for every frame sent, in hexadecimal: hundreds during one flash write, so off unless switched on.
Q_LOGGING_CATEGORY(lcFrames, "corvane.frames", QtInfoMsg)

namespace {

constexpr uint bootAddress = 0x00420000u;
constexpr int replyTailMs = 2000;
// A reply that ends with CR LF against its length field is complete once the line has been quiet this long. At
// 115200 baud a byte takes 87 us and a tool sends its reply in one go, so a CR LF inside data is followed by more
// bytes far sooner. Such a tool pays the gap once per command: a flash block costs about 180 ms on the line, and
// 15 ms keeps a write within a tenth of its time against a tool whose length field agrees. Not scaled with the
// time-outs: it is about the line, not the tool.
constexpr int replyQuietGapMs = 15;
constexpr int reopenPauseMs = 200;
// A wait's loop returns within milliseconds of its reply or time-out; one that returns this much later was held
// by an event loop opened inside it. Wall time, whatever the time-outs' scale.
constexpr qint64 heldWaitWarningMs = 2000;

enum Command : quint8 {
    CmdVersion = 0x10,
    CmdModel = 0x11,
    CmdIdentity = 0x12,
    CmdSoftwareList = 0x13,
    CmdInstallRecord = 0x15,
    CmdSyncTime = 0x24,
    CmdUninstall = 0x25,
    CmdErase = 0x2A,
    CmdBlock = 0x2C,
    CmdActivate = 0x2D,
    CmdQuery = 0x30,
    CmdFinishBoot = 0x40,
};

double timeScale = 1.0;

// Where a reply whose length field does not describe it ends when the next frame follows it at once: at the CR
// LF before the next header; 0 when no header follows one.
int lateReplyBeforeNext(const QByteArray& buffer)
{
    const int next = buffer.indexOf(QByteArray("\r\n\xA5\x5A\x00", 5), 7);
    return next < 0 ? 0 : next + 2;
}

QByteArray commandPayload(quint8 command)
{
    return QByteArray(1, static_cast<char>(command));
}

QByteArray addressPayload(quint8 command, uint address)
{
    QByteArray payload = commandPayload(command);
    ToolFrame::AppendLe32(payload, address);
    return payload;
}

} // namespace

Pellix::Pellix(QObject* parent)
    : QObject(parent)
    , port(new QSerialPort(this))
    , packIndex(0)
    , flashAddress(0)
    , packCount(0)
{
    connect(port, &QSerialPort::errorOccurred, this, &Pellix::OnPortError);
    connect(port, &QIODevice::aboutToClose, this, &Pellix::Error);
    qCDebug(lcPellix, "Pellix线程ID：%p", static_cast<void*>(QThread::currentThread()));
}

Pellix::~Pellix()
{
    // The port closes when it is destroyed; its aboutToClose must not reach this half-destroyed object.
    port->disconnect(this);
    port->close();
}

void Pellix::SetTimeScale(double factor)
{
    timeScale = factor > 0 ? factor : 1.0;
}

int Pellix::ScaledMs(int ms)
{
    return qMax(1, static_cast<int>(std::lround(ms * timeScale)));
}

QByteArray Pellix::PackFrame(const QByteArray& payload)
{
    const QByteArray frame = ToolFrame::Pack(payload);
    qCDebug(lcFrames) << "****DataHex*****" << frame.toHex(' ');
    return frame;
}

QByteArray Pellix::SendAndWait(const QByteArray& frame, int timeoutMs)
{
    if (waiting) {
        qCDebug(lcPellix) << "设备忙,命令被拒绝";
        return {};
    }
    if (!IsOpen())
        return {};

    // Bytes that arrived after an earlier wait had ended would otherwise become the start of this reply.
    port->clear(QSerialPort::Input);
    port->readAll();

    waiting = true;
    auto done = qScopeGuard([this] { EndWait(); });

    const int command =
        frame.size() > ToolFrame::HeaderSize ? static_cast<quint8>(frame.at(ToolFrame::HeaderSize)) : -1;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceSent;
    QElapsedTimer sinceEnd;
    QByteArray buffer;
    bool inTail = false;
    bool timedOut = false;
    bool finished = false;

    // The wait ends on the time-out, on a complete reply or when the port closes. Once the first bytes have
    // arrived, the rest of the reply gets the tail time; what has arrived by then is the reply.
    const auto finish = [&] {
        if (finished)
            return;
        finished = true;
        timer.stop();
        quiet.stop();
        sinceEnd.start();
        loop.quit();
    };
    // A late reply to an earlier command, come while this one waits, is not this command's answer: it is
    // dropped, and the wait goes on for the rest of its time.
    const auto dropLateReply = [&](int length) {
        qCDebug(lcPellix) << "dropped a late reply to another command:" << buffer.left(length).toHex(' ');
        buffer.remove(0, length);
        inTail = false;
        quiet.stop();
        const qint64 left = ScaledMs(timeoutMs) - sinceSent.elapsed();
        if (left > 0) {
            timer.start(static_cast<int>(left));
            return;
        }
        timedOut = true;
        qCDebug(lcPellix) << "超时";
        finish();
    };
    const auto collect = [&] {
        if (finished)
            return;
        buffer += port->readAll();
        while (!finished && !buffer.isEmpty()) {
            if (!inTail) {
                inTail = true;
                timer.start(ScaledMs(replyTailMs));
            }
            const int complete = ToolFrame::CompleteLength(buffer);
            if (ToolFrame::IsAckOfAnother(buffer, command)) {
                const int late = complete > 0 ? complete : lateReplyBeforeNext(buffer);
                if (late > 0) {
                    dropLateReply(late);
                    continue;
                }
            }
            if (complete > 0) {
                buffer.truncate(complete);
                finish();
            } else if (ToolFrame::EndsAgainstLengthField(buffer)) {
                quiet.start(replyQuietGapMs);
            } else {
                quiet.stop();
            }
            return;
        }
    };
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (!inTail) {
            timedOut = true;
            qCDebug(lcPellix) << "超时";
        }
        finish();
    });
    connect(&quiet, &QTimer::timeout, &loop, [&] {
        // Bytes that reached the line while this process was not looking end the quiet; they are read first.
        if (finished || !IsOpen())
            return;
        if (port->bytesAvailable() > 0) {
            collect();
            return;
        }
        if (serialLineHasInput(port->handle())) {
            quiet.start(replyQuietGapMs);
            return;
        }
        if (!ToolFrame::EndsAgainstLengthField(buffer))
            return;
        if (!lengthDisagreementLogged) {
            lengthDisagreementLogged = true;
            qCInfo(lcPellix).noquote() << "the tool's length field does not describe its reply; replies end at CR LF"
                                       << "after" << replyQuietGapMs << "ms of quiet:" << buffer.toHex(' ');
        }
        if (ToolFrame::IsAckOfAnother(buffer, command)) {
            const int late = lateReplyBeforeNext(buffer);
            dropLateReply(late > 0 ? late : buffer.size());
            collect();
            return;
        }
        finish();
    });
    connect(port, &QIODevice::readyRead, &loop, collect);
    // The port announces its closing after its line is already closed; reading then would leave it unusable.
    // With the port gone this wait is over: a reopen from inside it may run the commands of a new connection.
    bool closed = false;
    connect(port, &QIODevice::aboutToClose, &loop, [&] {
        closed = true;
        finish();
        waiting = false;
    });

    sinceSent.start();
    timer.start(ScaledMs(timeoutMs));
    port->write(frame);
    // Every event of the program is handled inside this loop while it waits. A window that opens an event loop
    // of its own from one of them (exec(), a question, a file or printer dialog, a menu run with exec) is entered
    // inside this wait: the reply still arrives, but this loop cannot return, and a write cannot go on, until that
    // window's loop has ended. Windows that may open then open without a loop of their own or wait for the tool
    // to be idle; keep it so. A wait held so is logged below.
    loop.exec();

    // After the port's closing the reconnection's work runs inside this wait; that is no held wait.
    const qint64 heldMs = closed ? 0 : sinceEnd.elapsed();
    if (heldMs > heldWaitWarningMs)
        qCWarning(lcPellix).noquote() << QStringLiteral("the wait of command 0x%1 was held %2 ms after it ended")
                                             .arg(command, 2, 16, QLatin1Char('0'))
                                             .arg(heldMs);

    if (timedOut) {
        emit TimeOut();
        return {};
    }
    return buffer;
}

bool Pellix::OpenDevice()
{
    // While the port closes, its Error handlers run; the port can neither be used nor opened again until then.
    if (closing)
        return false;
    if (port->isOpen())
        return true;

    QString name = toolPortOverride();
    if (name.isEmpty()) {
        const QList<ToolPortChoice::Candidate> ports = ToolPortChoice::AvailablePorts();
        for (const ToolPortChoice::Candidate& candidate : ports)
            qCDebug(lcPellix) << candidate.vendorId << candidate.productId;
        name = ToolPortChoice::FirstToolPort(ports);
        if (!name.isEmpty())
            qCDebug(lcPellix) << name;
    }
    if (name.isEmpty()) {
        qCDebug(lcPellix) << "连接设备失败";
        return false;
    }

    port->setPortName(name);
    port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        qCDebug(lcPellix) << "连接设备失败" << port->errorString();
        return false;
    }
    port->setRequestToSend(true);
    port->clear(QSerialPort::AllDirections);
    lengthDisagreementLogged = false;
    emit Connected(connectData);
    return true;
}

void Pellix::CloseDevice()
{
    if (!port->isOpen() || closing)
        return;
    closing = true;
    port->close();
    closing = false;
}

bool Pellix::IsOpen() const
{
    return port->isOpen() && !closing;
}

void Pellix::OnPortError(QSerialPort::SerialPortError error)
{
    qCDebug(lcPellix) << "端口错误" << error << port->errorString();
    // Only a vanished device is acted on. A line that hung up reads as end of file, which the port reports as a
    // read error; that is the same loss of the device.
    const bool gone =
        error == QSerialPort::ResourceError || (error == QSerialPort::ReadError && serialLineHungUp(port->handle()));
    if (!gone || recoveryQueued)
        return;
    // The port is closed and reopened from the event loop, not inside its own read handler.
    recoveryQueued = true;
    QMetaObject::invokeMethod(this, &Pellix::RecoverPort, Qt::QueuedConnection);
}

void Pellix::RecoverPort()
{
    recoveryQueued = false;
    if (!port->isOpen())
        return;
    CloseDevice();
    // When the tool is really gone this attempt fails quietly and the next arrival opens the port again.
    QThread::msleep(static_cast<unsigned long>(ScaledMs(reopenPauseMs)));
    OpenDevice();
}

QList<const char*> Pellix::StatusTexts()
{
    return {
        QT_TR_NOOP("请先连接设备"),
        QT_TR_NOOP("卸载失败"),
        QT_TR_NOOP("正在擦除,请等候..."),
        QT_TR_NOOP("安装软件成功"),
        QT_TR_NOOP("安装软件失败"),
        QT_TR_NOOP("烧写成功"),
        QT_TR_NOOP("烧写失败"),
        QT_TR_NOOP("文件太短,不能烧写"),
        QT_TR_NOOP("设备正忙,烧写未开始"),
        QT_TR_NOOP("擦除失败,终止安装"),
        QT_TR_NOOP("烧写中,请保持设备连接"),
        QT_TR_NOOP("擦除失败,更新被终止"),
        QT_TR_NOOP("更新中,请保持设备连接"),
    };
}

bool Pellix::IsBusy() const
{
    return waiting || writing;
}

void Pellix::EndWait()
{
    waiting = false;
    if (!writing)
        emit Idle();
}

void Pellix::EndWrite()
{
    writing = false;
    if (!waiting)
        emit Idle();
}

QByteArray Pellix::Exchange(const QByteArray& payload, int timeoutMs)
{
    return SendAndWait(PackFrame(payload), timeoutMs);
}

bool Pellix::EnsureOpen()
{
    if (OpenDevice())
        return true;
    emit FeedbackMsg(tr("请先连接设备"), 1);
    return false;
}

int Pellix::ReadVersion()
{
    bool answered = false;
    return ReadVersionReply(answered);
}

bool Pellix::ReadVersion(int& version)
{
    bool answered = false;
    const int read = ReadVersionReply(answered);
    if (answered)
        version = read;
    return answered;
}

int Pellix::ReadVersionReply(bool& answered)
{
    answered = false;
    if (waiting || !EnsureOpen())
        return 1;
    const QByteArray reply = Exchange(commandPayload(CmdVersion), 5000);
    qCDebug(lcPellix) << "ReadVersion" << reply.toHex(' ');
    if (!ToolFrame::IsAck(reply, CmdVersion))
        return 1;
    // An acknowledged version that is not a number reads as 0, and tells nothing of the tool.
    answered = ToolReply::IsVersionNumber(reply);
    return ToolReply::Version(reply);
}

QString Pellix::ReadModel()
{
    QString model;
    ReadModel(model);
    return model;
}

bool Pellix::ReadModel(QString& model)
{
    if (waiting || !EnsureOpen())
        return false;
    const QByteArray reply = Exchange(commandPayload(CmdModel), 3000);
    // The model text is taken as it comes, without an acknowledgement test; replies to earlier commands never
    // reach it.
    model = ToolReply::Text(reply);
    return !reply.isEmpty() && !ToolFrame::IsAckOfAnother(reply, CmdModel);
}

bool Pellix::ReadIdentity(QString& first, QString& second)
{
    if (waiting || !EnsureOpen())
        return false;
    const QByteArray reply = Exchange(commandPayload(CmdIdentity), 5000);
    qCDebug(lcPellix) << "ReadIdentity" << reply.toHex(' ');
    if (!ToolFrame::IsAck(reply, CmdIdentity))
        return false;
    if (ToolReply::IdentityFields(reply, first, second))
        qCDebug(lcPellix) << first << second;
    return true;
}

QList<InstalledSoftware> Pellix::ReadSoftwareList(bool newNames)
{
    QList<InstalledSoftware> list;
    ReadSoftwareList(newNames, list);
    return list;
}

bool Pellix::ReadSoftwareList(bool newNames, QList<InstalledSoftware>& list)
{
    if (waiting || !EnsureOpen())
        return false;
    const QByteArray reply = Exchange(commandPayload(CmdSoftwareList), 3000);
    if (!ToolFrame::IsAck(reply, CmdSoftwareList)) {
        qCDebug(lcPellix) << "读软件信息失败";
        return false;
    }
    list = ToolReply::SoftwareList(reply, newNames);
    return true;
}

bool Pellix::QueryEncrypted()
{
    bool encrypted = false;
    QueryEncrypted(encrypted);
    return encrypted;
}

bool Pellix::QueryEncrypted(bool& encrypted)
{
    if (waiting)
        return false;
    const QByteArray reply = Exchange(addressPayload(CmdQuery, flashAddress), 1000);
    // A plain tool refuses the query.
    if (ToolFrame::IsAck(reply, CmdQuery))
        encrypted = true;
    else if (ToolFrame::IsRefusal(reply, CmdQuery))
        encrypted = false;
    else
        return false;
    return true;
}

void Pellix::QueryTool()
{
    if (waiting || !EnsureOpen())
        return;
    const QByteArray reply = Exchange(commandPayload(CmdQuery), 3000);
    qCDebug(lcPellix) << "QueryTool" << reply.toHex(' ');
}

void Pellix::SyncTime(const QString& time)
{
    if (waiting || !EnsureOpen())
        return;
    QByteArray payload = commandPayload(CmdSyncTime);
    if (time.isEmpty())
        payload += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")).toUtf8();
    else
        payload += time.toUtf8();
    const QByteArray reply = Exchange(payload, 3000);
    qCDebug(lcPellix) << "SyncTime" << reply.toHex(' ');
}

bool Pellix::UnistallApp(char appId)
{
    if (waiting)
        return false;
    QByteArray payload = commandPayload(CmdUninstall);
    payload.append(appId);
    const QByteArray reply = Exchange(payload, 3000);
    qCDebug(lcPellix) << "UnistallApp" << reply.toHex(' ');
    const bool removed = ToolFrame::IsAck(reply, CmdUninstall);
    // A tool that refused or did not answer; one pulled during the command is told by its removal.
    if (!removed && IsOpen())
        emit FeedbackMsg(tr("卸载失败"), 1);
    return removed;
}

bool Pellix::EraseFlash(uint address)
{
    if (waiting || !EnsureOpen())
        return false;
    emit FeedbackMsg(tr("正在擦除,请等候..."), 0);
    const QByteArray reply = Exchange(addressPayload(CmdErase, address), 80000);
    qCDebug(lcPellix) << "EraseFlash" << reply.toHex(' ');
    return ToolFrame::IsAck(reply, CmdErase);
}

bool Pellix::WriteInstallRecord()
{
    if (waiting)
        return false;
    const int appId = AppAddressTable::AppIdOf(flashAddress);
    if (appId == 0 || image.size() < 16)
        return true;
    QByteArray payload = commandPayload(CmdInstallRecord);
    payload += "ID" + QByteArray::number(appId) + '|';
    payload += image.mid(image.size() - 16, 4);
    if (ToolFrame::IsAck(Exchange(payload, 3000), CmdInstallRecord)) {
        emit FeedbackMsg(tr("安装软件成功"), 0);
        return true;
    }
    emit FeedbackMsg(tr("安装软件失败"), 1);
    return false;
}

bool Pellix::ActivateApp()
{
    if (waiting)
        return false;
    if (ToolFrame::IsAck(Exchange(addressPayload(CmdActivate, flashAddress), 3000), CmdActivate)) {
        emit FeedbackMsg(tr("安装软件成功"), 0);
        return true;
    }
    emit FeedbackMsg(tr("安装软件失败"), 1);
    return false;
}

bool Pellix::FinishBootUpdate()
{
    if (waiting || !EnsureOpen()) {
        qCDebug(lcPellix) << "FinishBootUpdate not sent";
        return true;
    }
    const QByteArray payload = addressPayload(CmdFinishBoot, bootAddress);
    const QByteArray reply = Exchange(payload, 3000);
    qCDebug(lcPellix) << payload.mid(1).toHex(' ') << reply.toHex(' ');
    if (ToolFrame::IsRefusal(reply, CmdFinishBoot))
        return false;
    if (!ToolFrame::IsAck(reply, CmdFinishBoot))
        qCDebug(lcPellix) << "FinishBootUpdate not answered: the tool may restart at once";
    return true;
}

bool Pellix::WriteBlocks(bool show)
{
    if (waiting)
        return false;
    // One exchange per block, in a loop whose depth does not grow with the image.
    for (;;) {
        const qint64 offset = static_cast<qint64>(packIndex) * ToolFrame::BlockSize;
        const QByteArray data =
            offset < image.size() ? image.mid(static_cast<int>(offset), ToolFrame::BlockSize) : QByteArray();
        if (data.isEmpty()) {
            qCDebug(lcPellix) << "写入完毕";
            emit FeedbackMsg(tr("烧写成功"), 0);
            return true;
        }

        QByteArray payload = commandPayload(CmdBlock);
        ToolFrame::AppendLe32(payload, flashAddress + static_cast<uint>(offset));
        ToolFrame::AppendLe16(payload, static_cast<quint16>(packIndex & 0xFFFF));
        payload += data;
        ToolFrame::AppendLe16(payload, static_cast<quint16>(ToolFrame::ByteSum(data) & 0xFFFF));
        qCDebug(lcFrames) << QStringLiteral("长度%1").arg(payload.size());

        const QByteArray reply = Exchange(payload, 3000);
        if (!ToolFrame::IsAck(reply, CmdBlock)) {
            qCDebug(lcPellix) << "烧写校验错误,非802C" << reply.mid(5, 2).toHex(' ');
            emit FeedbackMsg(tr("烧写失败"), 1);
            return false;
        }
        ++packIndex;
        emit Progress(static_cast<uint>(packCount), static_cast<uint>(packIndex), show);
    }
}

bool Pellix::AcceptImage(const QByteArray& data)
{
    if (data.size() >= 16)
        return true;
    emit FeedbackMsg(tr("文件太短,不能烧写"), 1);
    return false;
}

void Pellix::StartWrite(uint address, const QByteArray& data)
{
    packIndex = 0;
    image = data;
    flashAddress = address;
    packCount = static_cast<int>((static_cast<qint64>(data.size()) + ToolFrame::BlockSize - 1) / ToolFrame::BlockSize);
}

Pellix::FlashWrite Pellix::WriteFlash(uint address, const QByteArray& data, const QString& sEraseFailed,
                                      const QString& sWriting, const std::function<bool()>& writeAndFinish)
{
    if (IsBusy()) {
        qCDebug(lcPellix) << "烧写进行中,新的烧写被拒绝";
        emit FeedbackMsg(tr("设备正忙,烧写未开始"), 1);
        return FlashWrite::Refused;
    }
    if (!AcceptImage(data))
        return FlashWrite::Failed;
    writing = true;
    auto done = qScopeGuard([this] { EndWrite(); });

    if (!EraseFlash(address)) {
        emit FeedbackMsg(sEraseFailed, 1);
        return FlashWrite::Failed;
    }
    StartWrite(address, data);
    emit FeedbackMsg(sWriting, 0);
    return writeAndFinish() ? FlashWrite::Written : FlashWrite::Failed;
}

Pellix::FlashWrite Pellix::BurnApp(uint address, const QByteArray& data)
{
    return WriteFlash(address, data, tr("擦除失败,终止安装"), tr("烧写中,请保持设备连接"), [this] {
        if (!WriteBlocks(true))
            return false;
        // The activation is sent whatever the record's outcome; the write counts only when both succeeded.
        const bool recorded = WriteInstallRecord();
        const bool activated = ActivateApp();
        return recorded && activated;
    });
}

Pellix::FlashWrite Pellix::UpdateBoot(uint address, const QByteArray& data)
{
    return WriteFlash(address, data, tr("擦除失败,更新被终止"), tr("更新中,请保持设备连接"), [this] {
        if (!WriteBlocks(false))
            return false;
        if (FinishBootUpdate())
            return true;
        emit FeedbackMsg(tr("烧写失败"), 1);
        return false;
    });
}
