// The setting the install suites share: the fake maker services as the proxy, serving the generated catalogue;
// the simulated tool with CN's two upgrades (sensor V1.2, main V2.0) and one install (main.res); and the window.
// A suite derives from it and calls its steps from its own initTestCase, init, cleanup and cleanupTestCase.
#pragma once

#include "AppGlobals.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "SimTool.h"
#include "WindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <memory>

class InstallTestBase : public QObject
{
protected:
    const QString bootListUrl = QStringLiteral("http://127.0.0.2:19320/boot/update.json");

    void startServices()
    {
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        TransferLimits limits;
        limits.connectTimeoutSeconds = 2;
        limits.lowSpeedBytes = 200;
        limits.lowSpeedSeconds = 2;
        limits.multiLowSpeedBytes = 200;
        limits.multiLowSpeedSeconds = 1;
        QVERIFY(startFakeAsProxy(fake, limits));
        OwnWarnings::install();
    }

    void startTool()
    {
        QVERIFY(fake.reset());
        QVERIFY(loadCatalogue());
        // No boot list unless a test gives one.
        QVERIFY(fake.answer(bootListUrl, FakeMaker::reply(404)));
        MessageBoxSeam::reset();
        MessageBoxSeam::setCollecting(true);
        configMode = 0;
        QVERIFY(folder.enter());
        QString error;
        QVERIFY2(tool.start(&error), qPrintable(error));
        tool->EditModel([](SimToolModel& model) {
            model.SetInstalled(3, QStringLiteral("V1.2"));
            model.SetInstalled(1, QStringLiteral("V2.0"));
        });
        QVERIFY(tool.plugIn());
    }

    void stopToolAndWindow()
    {
        window.reset();
        tool.stop();
        // No window may hold a tool command's wait with a loop of its own.
        const QStringList held = OwnWarnings::takeHeldWaits();
        QVERIFY2(held.isEmpty(), qPrintable(held.join(QLatin1Char('\n'))));
    }

    static void stopServices()
    {
        FakeMaker::clearProxy();
        MessageBoxSeam::reset();
    }

    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
    }

    int commandCount(quint8 command) const
    {
        int count = 0;
        for (const QByteArray& payload : tool->Requests())
            count += static_cast<quint8>(payload.at(0)) == command ? 1 : 0;
        return count;
    }

    int requestsTo(const QString& url) const
    {
        int count = 0;
        for (const FakeRequest& request : fake.requests())
            count += request.url == url ? 1 : 0;
        return count;
    }

    // The flash addresses of the update list's rows, in order.
    QList<uint> rowAddresses() const
    {
        QList<uint> addresses;
        const auto* rows = window->findChild<QTableWidget*>(QStringLiteral("tbUpdateList"));
        for (int row = 0; row < rows->rowCount(); ++row)
            addresses << rows->item(row, 0)->data(Qt::UserRole + 2).toUInt();
        return addresses;
    }

    // The window as it is now, into the build's tests folder as "<prefix>-<name>.png".
    void saveShot(const QString& prefix, const QString& name) const
    {
        window->resize(1000, 600);
        QString file = name;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        QVERIFY(window->grab().save(
            QDir(QStringLiteral(CORVANE_TEST_BINARY_DIR)).filePath(prefix + QLatin1Char('-') + file + ".png")));
    }

    WindowTestFolder folder{{QStringLiteral("tpms.bin")}};
    FakeMaker fake;
    LinkedSimTool tool{folder.toolLink()};
    std::unique_ptr<MainWindow> window;

private:
    bool loadCatalogue()
    {
        QFile file(QStringLiteral(CORVANE_APP_CATALOGUE));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return fake.addRules(QJsonDocument::fromJson(file.readAll()).array());
    }
};
