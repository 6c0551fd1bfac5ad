#include "Report.h"
#include "ui_Report.h"

#include "FileQuestion.h"
#include "MessageBoxes.h"
#include "RecordStore.h"
#include "ReportAnswers.h"
#include "ReportEngine.h"
#include "WindowHelpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

Report::Report(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Report)
    , engine(std::make_unique<ReportEngine>())
    , previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    ui->setupUi(this);
    // A customer's longer values print smaller, or cut, inside their fields rather than over their neighbours.
    engine->setTextFitting(true);
    // The engine asks while it runs, on this thread: the answers are read as soon as each signal returns.
    connect(engine.get(), &ReportEngine::setValue, this, &Report::setValue);
    connect(engine.get(), &ReportEngine::setDSInfo, this, &Report::setDSInfo);
    // A viewer that fails after the save has returned (xdg-open can wait for the viewer to close) says so then.
    connect(engine.get(), &ReportEngine::viewerFailed, this,
            [this](const QString& message) { showInfoBox(this, QObject::tr("提示"), message); });

    previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    previewPrinter->setPageOrientation(QPageLayout::Portrait);
    previewPrinter->setPageSize(QPageSize(QPageSize::A4));

    auto* layout = new QGridLayout(ui->widget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    preview = new QPrintPreviewWidget(previewPrinter.get(), this);
    layout->addWidget(preview);
    connect(preview, &QPrintPreviewWidget::paintRequested, engine.get(), &ReportEngine::printPreview);
    preview->show();
    preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    padButtonTexts(this);
}

Report::~Report()
{
    // The preview goes before the printer it paints on.
    delete preview;
    delete ui;
}

void Report::SetReportFile(QString fileName)
{
    engine->openTemplate(fileName);
}

void Report::SetData(const QJsonObject& shown)
{
    record = shown;
    const QJsonValue entries = record.value(QStringLiteral("tire"));
    tyres = entries.isArray() ? entries.toArray() : QJsonArray();
    qCDebug(lcRecords) << "report of" << tyres.size() << "tyres";
    preview->updatePreview();
}

void Report::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The report takes its captions from the translation as it runs: the preview shows what Save and Print
        // would now give.
        preview->updatePreview();
    }
    QWidget::changeEvent(event);
}

void Report::on_btnBack_clicked()
{
    emit back();
}

void Report::SetDialogGuard(std::function<bool()> mayOpen)
{
    dialogGuard = std::move(mayOpen);
}

void Report::on_btnSave_clicked()
{
    if (dialogGuard && !dialogGuard())
        return;
    QString name = FileQuestion::askSaveFileName(this, QObject::tr("保存"), QString(), tr("PDF Files (*.pdf)"));
    if (name.isEmpty())
        return;
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QLatin1String(".pdf");
    // The engine opens the file only once it is written; a viewer that cannot start may be found only later.
    if (!engine->printToPdf(name, true))
        showInfoBox(this, QObject::tr("提示"), engine->outputError());
    else if (!engine->openError().isEmpty())
        showInfoBox(this, QObject::tr("提示"), engine->openError());
}

void Report::on_btnPrint_clicked()
{
    if (dialogGuard && !dialogGuard())
        return;
    // A printer of its own for every job: each dialog starts from the default settings.
    QPrinter printer(QPrinter::HighResolution);
    // Over the window and in its skin.
    QPrintDialog dialog(&printer, this);
    if (FileQuestion::runModal(&dialog) != QDialog::Accepted)
        return;
    qCDebug(lcRecords).noquote() << "printing the report on" << printer.printerName();
    if (!engine->printOn(&printer))
        showInfoBox(this, QObject::tr("提示"), engine->outputError());
}

void Report::setValue(const int recNo, const QString paramName, QVariant& paramValue, const int)
{
    const QVariant answer = reportAnswer(record, tyres, recNo, paramName);
    if (answer.isValid())
        paramValue = answer;
}

void Report::setDSInfo(DataSetInfo& dsInfo)
{
    dsInfo.recordCount = tyres.size();
}
