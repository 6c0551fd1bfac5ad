/*
 * Tests RunLog in a fresh temporary program folder, which init sets through
 * Updater::setProgramFolder and cleanup clears. Each case builds a RunLog inside a scope and
 * writes to it. When the scope ends the log is destroyed, and the case reads log/<display
 * name>.log back as lines. The cases cover the start and end marker lines, the escaping of control
 * and line-break characters, the 10 MiB truncation rule, and quiet failure when the log folder
 * cannot be made.
 */
#include "updater/RunLog.h"
#include "updater/UpdaterGlobals.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Updater::RunLog;

class TestRunLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshFolder();
    void outsideTextStaysOnItsLine_data();
    void outsideTextStaysOnItsLine();
    void sizeRule_data();
    void sizeRule();
    void unwritableFolder();

private:
    QString logPath() const
    {
        // This must be the same path RunLog picks, which freshFolder checks through log.path().
        return m_dir->path() + QStringLiteral("/log/") + QGuiApplication::applicationDisplayName() +
               QStringLiteral(".log");
    }
    QStringList lines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Empty lines are dropped, so a trailing newline is not counted as an entry. A file that
        // cannot be opened gives no lines at all.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRunLog::init()
{
    // Each case gets a new directory, so it always starts with no log.
    m_dir = std::make_unique<QTemporaryDir>();
    Updater::setProgramFolder(m_dir->path());
}

void TestRunLog::cleanup()
{
    Updater::setProgramFolder(QString());
}

void TestRunLog::freshFolder()
{
    {
        RunLog log;
        QCOMPARE(log.path(), logPath());
        log.write(QStringLiteral("可更新文件数量：2"));
    }
    const QStringList entries = lines();
    QCOMPARE(entries.size(), 3);
    // The form of each line is a bracketed date, time and one more non-space token, then a space
    // and the text, which capture group 1 takes.
    const QRegularExpression form(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+\\] (.*)$"));
    QStringList texts;
    for (const QString& line : entries) {
        const QRegularExpressionMatch match = form.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        texts << match.captured(1);
    }
    QCOMPARE(texts, QStringList({QStringLiteral("-----Start processing-----"), QStringLiteral("可更新文件数量：2"),
                                 QStringLiteral("-----End processing-----")}));
}

void TestRunLog::outsideTextStaysOnItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::newRow("line break in a path")
        << QStringLiteral("/a\nb文件校验失败") << QStringLiteral("/a\\nb文件校验失败");
    QTest::newRow("carriage return, tab") << QStringLiteral("x\r\ty") << QStringLiteral("x\\r\\ty");
    QTest::newRow("terminal escape") << QStringLiteral("\x1b[2J") << QStringLiteral("\\u001b[2J");
    QTest::newRow("NUL, DEL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0x7f)
                              << QStringLiteral("a\\u0000b\\u007f");
    // U+0085 and U+2028 count as line breaks to some readers, so they are escaped like \n.
    QTest::newRow("next line, line separator")
        << QStringLiteral("a") + QChar(0x85) + QStringLiteral("b") + QChar(0x2028) + QStringLiteral("c")
        << QStringLiteral("a\\u0085b\\u2028c");
    // Backslashes already in the text are not doubled, and non-ASCII text is written unchanged.
    QTest::newRow("plain") << QStringLiteral("可更新文件数量：2 \\ ok") << QStringLiteral("可更新文件数量：2 \\ ok");
}

void TestRunLog::outsideTextStaysOnItsLine()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    {
        RunLog log;
        log.write(text);
    }
    const QStringList entries = lines();
    QCOMPARE(entries.size(), 3);
    // The written text is the middle of the three lines, after the start marker.
    QVERIFY2(entries.at(1).endsWith(QStringLiteral("] ") + logged), qPrintable(entries.at(1)));
}

void TestRunLog::sizeRule_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("truncated");
    // 10485759 is one byte below 10 MiB (10485760), so the old content is kept and appended to.
    QTest::newRow("one below 10 MiB") << qint64(10485759) << false;
    QTest::newRow("exactly 10 MiB") << qint64(10485760) << true;
    QTest::newRow("above") << qint64(10485761 + 4096) << true;
}

void TestRunLog::sizeRule()
{
    QFETCH(qint64, size);
    QFETCH(bool, truncated);
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/log")));
    {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize fills the new file with zero bytes up to the given size.
        QVERIFY(file.resize(size));
    }
    {
        RunLog log;
    }
    const qint64 after = QFileInfo(logPath()).size();
    if (truncated) {
        // A truncated log holds only the fresh start and end lines, which is far below 200 bytes.
        QVERIFY(after < 200);
        QVERIFY(lines().first().endsWith(QStringLiteral("-----Start processing-----")));
    } else {
        // A kept log grows past its prefilled size by the lines this run adds.
        QVERIFY(after > size);
    }
}

void TestRunLog::unwritableFolder()
{
    // A file where the log folder should be: nothing can be written, and nothing fails either.
    QFile blocker(m_dir->path() + QStringLiteral("/log"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Construction and write must return normally even though the file can never be created.
    RunLog log;
    log.write(QStringLiteral("lost"));
    QVERIFY(!QFile::exists(logPath()));
}

QTEST_MAIN(TestRunLog)
#include "tst_runlog.moc"
