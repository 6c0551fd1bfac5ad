// The output operations of the report engine: direct printing, the preview dialog with its two export actions,
// PDF files and HTML files.

#include "FileQuestion.h"
#include "RepActivity.h"
#include "RepMeasureDevice.h"
#include "ReportEngine.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

static void initReportIcons()
{
    Q_INIT_RESOURCE(report_icons);
}

namespace {

QWidget* dialogParent(QObject* engineParent)
{
    return qobject_cast<QWidget*>(engineParent);
}

} // namespace

bool ReportEngine::printOrPreview(bool fitToWidth, bool direct, const QString& printerName)
{
    m_outputError.clear();
    if (RepActivity::busy()) {
        m_outputError = tr("报表正在生成中,请稍候再试");
        return false;
    }
    outputKind = 0;
    // A PDF output turned the engine's printer into a file printer; printing must not write that file again.
    if (printer && m_printerSetToPdf) {
        printer->setOutputFileName(QString());
        printer->setOutputFormat(QPrinter::NativeFormat);
    }
    m_printerSetToPdf = false;
    const bool ownPrinterIsFile =
        printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    if (direct && !ownPrinterIsFile && QPrinterInfo::availablePrinters().isEmpty()) {
        m_outputError = tr("没有可用的打印机");
        return false;
    }
    if (!printer) {
        printer = new QPrinter(printerMode);
    }
    if (!printerName.isEmpty()) {
        printer->setPrinterName(printerName);
        if (!printer->isValid()) {
            printer->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
        }
    }
    if (!painter) {
        painter = new QPainter;
    }
    if (direct) {
        return runReport(printer, printer);
    }

    initReportIcons();
    auto* dialog = new QPrintPreviewDialog(printer, dialogParent(parent()));
    if (fitToWidth) {
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
            widget->setZoomMode(QPrintPreviewWidget::FitToWidth);
        }
    }
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, &ReportEngine::printPreview);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        area.setTop(30);
        area.setLeft(5);
        area.setHeight(area.height() - 6);
        area.setWidth(area.width() - 6);
        dialog->setGeometry(area);
    }
    previewWidget = dialog->findChild<QPrintPreviewWidget*>();
    previewActions = dialog->findChildren<QAction*>();
    // The export actions are made once and stay with the engine; each dialog gets the same two.
    if (!m_actExpToPdf) {
        m_actExpToPdf = new QAction(QIcon(QStringLiteral(":/pdf.png")), tr("Save as PDF"), this);
        m_actExpToPdf->setObjectName(QStringLiteral("actExpToPdf"));
        connect(m_actExpToPdf, &QAction::triggered, this, &ReportEngine::exportTo);
        m_actExpToHtml = new QAction(QIcon(QStringLiteral(":/html.png")), tr("Save as HTML"), this);
        m_actExpToHtml->setObjectName(QStringLiteral("actExpToHtml"));
        connect(m_actExpToHtml, &QAction::triggered, this, &ReportEngine::exportTo);
    }
    if (auto* toolBar = dialog->findChild<QToolBar*>()) {
        toolBar->addAction(m_actExpToPdf);
        toolBar->addAction(m_actExpToHtml);
    }
    if (previewWidget) {
        previewWidget->installEventFilter(this);
    }
    FileQuestion::runModal(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, this, &ReportEngine::onPreviewDestroyed);
    delete dialog;
    return true;
}

void ReportEngine::onPreviewDestroyed()
{
    previewWidget = nullptr;
    previewActions.clear();
    delete painter;
    painter = nullptr;
    delete printer;
    printer = nullptr;
    emit previewDestroyed();
}

bool ReportEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (previewWidget && watched == previewWidget && event->type() == QEvent::Show) {
        // The preview opens at its first page. (Qt names none of its navigation actions, and their texts are
        // translated, so the widget is asked directly.)
        previewWidget->setCurrentPage(1);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ReportEngine::exportTo()
{
    const QObject* action = sender();
    if (!action) {
        return;
    }
    QWidget* parentWidget = dialogParent(parent());
    if (action->objectName() == QLatin1String("actExpToPdf")) {
        const QString name =
            FileQuestion::askSaveFileName(parentWidget, tr("Save File"), QString(), tr("PDF Files (*.pdf)"));
        if (!name.isEmpty()) {
            printToPdf(name, false);
        }
    } else if (action->objectName() == QLatin1String("actExpToHtml")) {
        const QString name =
            FileQuestion::askSaveFileName(parentWidget, tr("Save File"), QString(), tr("HTML Files (*.html)"));
        if (!name.isEmpty()) {
            printToHtml(name, true);
        }
    }
}

bool ReportEngine::printToPdf(const QString& fileName, bool open)
{
    m_outputError.clear();
    m_openError.clear();
    if (RepActivity::busy()) {
        m_outputError = tr("报表正在生成中,请稍候再试");
        return false;
    }
    // Asked first, so that an unwritable path is reported as such and no painter tries to begin on it.
    {
        QFile probe(fileName);
        const bool existed = probe.exists();
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_outputError = tr("PDF文件 %1 未能写入: %2").arg(fileName, probe.errorString());
            return false;
        }
        probe.close();
        if (!existed) {
            probe.remove();
        }
    }
    outputKind = 1;
    if (!printer) {
        printer = new QPrinter(printerMode);
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    m_printerSetToPdf = true;
    if (!painter) {
        painter = new QPainter;
    }
    if (!runReport(printer, printer)) {
        // A file the printer began holds no report.
        if (m_runPainted) {
            QFile::remove(fileName);
        }
        m_outputError = tr("PDF文件 %1 未能写入: %2").arg(fileName, m_outputError);
        return false;
    }
    if (open && !QDesktopServices::openUrl(QUrl::fromLocalFile(fileName))) {
        m_openError = tr("PDF文件 %1 已保存,但无法启动查看程序").arg(fileName);
    }
    return true;
}

bool ReportEngine::printToHtml(const QString& fileName, bool open)
{
    m_outputError.clear();
    if (RepActivity::busy()) {
        m_outputError = tr("报表正在生成中,请稍候再试");
        return false;
    }
    outputKind = 2;
    html = QStringLiteral("<HTML><HEAD><meta charset=\"UTF-8\"></HEAD><BODY>");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_outputError = tr("HTML文件 %1 未能写入: %2").arg(fileName, file.errorString());
        return false;
    }
    // Laid out with the printer's resolution on a device of its own; no printer is ever painted on.
    QPrinter layout(printerMode);
    layout.setOutputFormat(QPrinter::PdfFormat);
    RepMeasureDevice device(&layout);
    if (!painter) {
        painter = new QPainter;
    }
    if (!runReport(&layout, &device)) {
        m_outputError = tr("HTML文件 %1 未能写入: %2").arg(fileName, m_outputError);
        return false;
    }
    html += QStringLiteral("</BODY></HTML>");
    if (file.write(html.toUtf8()) < 0 || !file.commit()) {
        m_outputError = tr("HTML文件 %1 未能写入: %2").arg(fileName, file.errorString());
        return false;
    }
    if (open) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    }
    return true;
}
