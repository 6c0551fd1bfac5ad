#pragma once

// Helpers of the record suites: a print dialog accepted with a PDF printer, poppler's tools as readers of the
// PDF files written, a record database damaged in a later page, and a second connection that holds its lock.

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace recordtest {

// Sets the dialog's printer up to write `pdf` and accepts the dialog as a user would, without the dialog's own
// settings taking over the printer.
inline void acceptWithPdfPrinter(QDialog* dialog, const QString& pdf)
{
    auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
    if (!printDialog) {
        dialog->done(QDialog::Rejected);
        return;
    }
    printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    printDialog->printer()->setOutputFileName(pdf);
    dialog->done(QDialog::Accepted);
}

// The standard output of a poppler tool; empty when it fails.
inline QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& pdf)
{
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Stores `rows` records of about a kilobyte each into the record database at `path` (the seed's table), so that
// they fill some fifty pages, then overwrites the first 2 000 bytes of the last but one page: a later page of the
// table, whose damage SQLite's page checks catch when a statement reads it. False when the file cannot be filled.
inline bool damageLaterPage(const QString& path, int rows = 200)
{
    const QString name = QStringLiteral("damage-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        bool stored = db.open() && db.transaction();
        QSqlQuery insert(db);
        stored = stored && insert.prepare(QStringLiteral("INSERT INTO tire_data (name, operationdate, date, tire) "
                                                         "VALUES (?, ?, ?, ?)"));
        for (int i = 0; stored && i < rows; ++i) {
            const QString date = QStringLiteral("2025-01-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            insert.addBindValue(QStringLiteral("customer %1").arg(i, 3, 10, QLatin1Char('0')));
            insert.addBindValue(date);
            insert.addBindValue(date);
            insert.addBindValue(QString(1000, QLatin1Char('t')));
            stored = insert.exec();
        }
        insert.finish();
        stored = stored && db.commit();
        db.close();
        if (!stored)
            return false;
    }
    QSqlDatabase::removeDatabase(name);
    const qint64 pageSize = 4096;
    const qint64 pages = QFileInfo(path).size() / pageSize;
    QFile file(path);
    if (pages < 10 || !file.open(QIODevice::ReadWrite) || !file.seek((pages - 2) * pageSize))
        return false;
    return file.write(QByteArray(2000, '\xa5')) == 2000;
}

// A second connection to a record database that takes the lock SQLite's `BEGIN <kind>` takes ("IMMEDIATE": others
// may still read; "EXCLUSIVE": others can neither read nor write) and keeps it until `release` or its end.
class LockHolder
{
public:
    LockHolder(const QString& path, const QString& kind)
        : m_name(QStringLiteral("lock-holder"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN ") + kind);
    }
    ~LockHolder()
    {
        release();
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return m_held; }
    void release()
    {
        if (m_held)
            QSqlQuery(QSqlDatabase::database(m_name, false)).exec(QStringLiteral("ROLLBACK"));
        m_held = false;
    }

private:
    QString m_name;
    bool m_held = false;
};

} // namespace recordtest
