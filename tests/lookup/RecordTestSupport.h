#pragma once

// Helpers of the record suites: a print dialog accepted with a PDF printer, and poppler's tools as readers of the
// PDF files written.

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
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

} // namespace recordtest
