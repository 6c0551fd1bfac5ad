// Opens the main window in the current folder, in English, for the cases a test cannot make in its own process: a
// record database that root cannot read (the probe is then started without the file-permission capabilities).
//
//   printpage_probe [save]    opens the print page and then its record list, as a user does; with "save", then
//                             prints the form with the name "probe" and stores it. Prints
//                             {"names": [name box entries], "rows": record list rows, "shown": [box texts],
//                              "userCopy": whether a per-user record file exists}
#include "AppGlobals.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MessageBoxSeam::setCollecting(true);
    loadTranslator(&appTranslator, 2);
    QJsonObject seen;
    {
        MainWindow window;
        window.findChild<QToolButton*>(QStringLiteral("btnPrintScan"))->click();
        window.findChild<QTabWidget*>(QStringLiteral("tabWidget_2"))->setCurrentIndex(1);
        if (app.arguments().value(1) == QLatin1String("save")) {
            window.findChild<QTabWidget*>(QStringLiteral("tabWidget_2"))->setCurrentIndex(0);
            window.findChild<QComboBox*>(QStringLiteral("cbName"))->lineEdit()->setText(QStringLiteral("probe"));
            MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
            window.findChild<QPushButton*>(QStringLiteral("btnUserPrint"))->click();
        }
        QApplication::processEvents();

        QJsonArray names;
        const auto* box = window.findChild<QComboBox*>(QStringLiteral("cbName"));
        for (int i = 0; i < box->count(); ++i)
            names.append(box->itemText(i));
        seen.insert(QStringLiteral("names"), names);
        seen.insert(QStringLiteral("rows"), window.findChild<QTableWidget*>(QStringLiteral("tbPrintLog"))->rowCount());
        QJsonArray shown;
        for (const MessageBoxSeam::Shown& said : MessageBoxSeam::takeShown())
            shown.append(said.text);
        seen.insert(QStringLiteral("shown"), shown);
    }
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    seen.insert(QStringLiteral("userCopy"), QFileInfo::exists(QDir(userFolder).filePath(QStringLiteral("print.db"))));
    std::fputs(QJsonDocument(seen).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
