// The output operations of the report engine: direct printing, the preview dialog with its two export actions,
// PDF files and HTML files.

#include "FileQuestion.h"
#include "RepActivity.h"
#include "RepMeasureDevice.h"
#include "RepTargetFile.h"
#include "RepViewer.h"
#include "ReportEngine.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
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
        if (!name.isEmpty() && printToHtml(name, true) && !m_openError.isEmpty()) {
            showPreviewNotice(m_openError);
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
    if (!writePdf(nullptr, fileName)) {
        return false;
    }
    if (open) {
        openInViewer(fileName, tr("PDF文件 %1 已保存,但无法启动查看程序").arg(fileName));
    }
    return true;
}

bool ReportEngine::printOn(QPrinter* target)
{
    m_outputError.clear();
    if (!target) {
        return false;
    }
    // A print dialog's "print to file" makes a PDF printer with a file name: that file is written as a saved PDF
    // is, beside its name first and checked whole before it takes the name.
    if (target->outputFormat() == QPrinter::PdfFormat && !target->outputFileName().isEmpty()) {
        return writePdf(target, target->outputFileName());
    }
    return runReport(target, target);
}

bool ReportEngine::writePdf(QPrinter* target, const QString& fileName)
{
    const auto notWritten = [this, &fileName](const QString& reason) {
        m_outputError = tr("PDF文件 %1 未能写入: %2").arg(fileName, reason);
        return false;
    };
    // Made first, so that an unwritable path is reported as such and no painter tries to begin on it.
    RepTargetFile file(fileName);
    if (!file.create()) {
        return notWritten(file.errorString());
    }
    if (!target) {
        outputKind = 1;
        if (!printer) {
            printer = new QPrinter(printerMode);
        }
        printer->setOutputFormat(QPrinter::PdfFormat);
        m_printerSetToPdf = true;
        target = printer;
    }
    target->setOutputFileName(file.fileName());
    if (!painter) {
        painter = new QPainter;
    }
    const bool written = runReport(target, target);
    // The printer names the file it was asked for, not the one it wrote into.
    target->setOutputFileName(fileName);
    if (!written) {
        return notWritten(m_outputError);
    }
    // The PDF printer does not report a write that failed: the file is read back before it takes the name.
    if (!file.commit(RepTargetFile::Content::Pdf)) {
        return notWritten(file.errorString());
    }
    return true;
}

bool ReportEngine::printToHtml(const QString& fileName, bool open)
{
    m_outputError.clear();
    m_openError.clear();
    if (RepActivity::busy()) {
        m_outputError = tr("报表正在生成中,请稍候再试");
        return false;
    }
    const auto notWritten = [this, &fileName](const QString& reason) {
        m_outputError = tr("HTML文件 %1 未能写入: %2").arg(fileName, reason);
        return false;
    };
    outputKind = 2;
    html = QStringLiteral("<HTML><HEAD><meta charset=\"UTF-8\"></HEAD><BODY>");
    // As with a PDF, a folder that takes no new file fails the output with the reason even when the target itself
    // could be written (no direct-write fallback): a failing run leaves the target as it was.
    RepTargetFile file(fileName);
    if (!file.create()) {
        return notWritten(file.errorString());
    }
    // Laid out with the printer's resolution on a device of its own; no printer is ever painted on.
    QPrinter layout(printerMode);
    layout.setOutputFormat(QPrinter::PdfFormat);
    RepMeasureDevice device(&layout);
    if (!painter) {
        painter = new QPainter;
    }
    if (!runReport(&layout, &device)) {
        return notWritten(m_outputError);
    }
    html += QStringLiteral("</BODY></HTML>");
    if (!file.write(html.toUtf8()) || !file.commit(RepTargetFile::Content::Any)) {
        return notWritten(file.errorString());
    }
    if (open) {
        openInViewer(fileName, tr("HTML文件 %1 已保存,但无法启动查看程序").arg(fileName));
    }
    return true;
}

void ReportEngine::openInViewer(const QString& fileName, const QString& failure)
{
    m_openError.clear();
    const QUrl url = QUrl::fromLocalFile(fileName);
    connect(RepViewer::instance(), &RepViewer::finished, this, &ReportEngine::onViewerFinished, Qt::UniqueConnection);
    // A handler other than the launcher never answers: its entry stays until the same file is opened again.
    m_viewerFailures.insert(url, failure);
    m_openingViewer = true;
    const bool asked = QDesktopServices::openUrl(url);
    m_openingViewer = false;
    if (!asked) {
        m_viewerFailures.remove(url);
        m_openError = failure;
    }
}

void ReportEngine::onViewerFinished(const QUrl& url, bool opened)
{
    const auto found = m_viewerFailures.find(url);
    if (found == m_viewerFailures.end()) {
        return;
    }
    const QString failure = found.value();
    m_viewerFailures.erase(found);
    if (opened) {
        return;
    }
    if (m_openingViewer) {
        // Known before the output call returns: it says so itself.
        m_openError = failure;
    } else if (previewWidget) {
        showPreviewNotice(failure);
    } else {
        emit viewerFailed(failure);
    }
}

void ReportEngine::showPreviewNotice(const QString& text)
{
    QWidget* dialog = previewWidget ? previewWidget->window() : dialogParent(parent());
    // Shown without waiting, so that the dialog goes on as the box stands.
    auto* box = new QMessageBox(QMessageBox::Information, tr("提示"), text, QMessageBox::Ok, dialog);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
