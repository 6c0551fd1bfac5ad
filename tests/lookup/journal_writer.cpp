// Opens an encrypted database through the driver, rewrites every row of table `data` inside a transaction that
// spills pages to the file, says "ready" and waits to be killed, leaving a hot journal behind.

#include "SQLiteCipherDriver.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: journal_writer <database> <options> <password>\n");
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver);
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    db.setConnectOptions(QString::fromLocal8Bit(argv[2]));
    db.setPassword(QString::fromLocal8Bit(argv[3]));
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    QSqlQuery query(db);
    const bool ok = query.exec(QStringLiteral("PRAGMA cache_size=2")) && db.transaction() &&
                    query.exec(QStringLiteral("UPDATE data SET text = 'overwritten', n = -n"));
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::getchar();
    return 0;
}
