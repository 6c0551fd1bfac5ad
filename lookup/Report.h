#pragma once

// The report page: one customer record shown as the tyre report in an embedded preview, with buttons to go back,
// save it as a PDF file and print it. The page owns one report engine for its whole life; each showing reloads the
// template and runs the report again, and every value it hands the engine is printed as it stands.

#include "RepEngineTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class ReportEngine;

namespace Ui {
class Report;
}

class Report : public QWidget
{
    Q_OBJECT

public:
    explicit Report(QWidget* parent = nullptr);
    ~Report() override;

    // Loads the report template into the engine; a template that does not load leaves the previous one.
    void SetReportFile(QString fileName);
    // Shows `record` (a customer record) and repaints the preview. Only the tyre count reaches the debug output.
    void SetData(const QJsonObject& record);
    // Asked before Save and Print open their file and printer dialogs, which run event loops of their own; a
    // guard that says no has told the user why. Without one, both always open.
    void SetDialogGuard(std::function<bool()> mayOpen);

signals:
    void back();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_btnBack_clicked();
    void on_btnSave_clicked();
    void on_btnPrint_clicked();
    void setValue(const int recNo, const QString paramName, QVariant& paramValue, const int reportPage);
    void setDSInfo(DataSetInfo& dsInfo);

private:
    Ui::Report* ui;
    std::unique_ptr<ReportEngine> engine;
    std::unique_ptr<QPrinter> previewPrinter;
    QPrintPreviewWidget* preview = nullptr;
    QJsonObject record;
    QJsonArray tyres;
    std::function<bool()> dialogGuard;
};
