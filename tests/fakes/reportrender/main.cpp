// corvane-report-render: runs report-engine steps given as options, in order, on one engine (the options are
// listed in `usage` below, which --help prints). A failing step writes its message to standard error and the later
// steps still run; the exit status is then 1.

#include "FontSubstitutes.h"
#include "ReportEngine.h"
#include "ReportRenderHost.h"

#include <QGuiApplication>
#include <QTextStream>
#include <QTranslator>

namespace {

// Printed by --help; it also documents the order and failure rules the loop below keeps.
const char usage[] =
    "Usage: corvane-report-render OPTION...\n"
    "Runs the options in the order given, on one report engine.\n"
    "\n"
    "  --template FILE   load a report template (may repeat; a file that cannot be read keeps the one before)\n"
    "  --record FILE     answer the engine from this customer record (a JSON object)\n"
    "  --translation QM  answer the captions in the language of this translation file (a .qm)\n"
    "  --expand          print every text field: name, tab, printed or hidden, tab, its text for record 0\n"
    "  --pdf FILE        write the report as a PDF file\n"
    "  --html FILE       write the report as an HTML file\n"
    "  --print NAME      print the report on the printer NAME (the default printer when NAME names none)\n"
    "  --help            print this text and stop\n"
    "\n"
    "A step that fails writes why to standard error and the later steps still run; the exit status is then 1.\n"
    "\n"
    "Example:\n"
    "  corvane-report-render --template resources/report/5.xml --record tests/report/fixtures/tyre-record.json "
    "--pdf tyres.pdf\n";

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QGuiApplication is constructed, so the offscreen default must be
    // set before it; a value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Output is written as UTF-8, so translated captions and field texts print unchanged.
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");

    // mid(1) drops the program name.
    const QStringList arguments = app.arguments().mid(1);
    // --help anywhere wins, and no other step runs.
    if (arguments.contains(QLatin1String("--help"))) {
        out << usage;
        return 0;
    }
    // Declared outside the loop because the installed translator must stay alive while captions
    // are answered.
    QTranslator translator;
    ReportEngine engine;
    // As the report window prints: a value too long for its field prints smaller, or cut.
    engine.setTextFitting(true);
    ReportRenderHost host(&engine);
    bool failed = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const bool takesFile = option == QLatin1String("--template") || option == QLatin1String("--record") ||
                               option == QLatin1String("--translation") || option == QLatin1String("--pdf") ||
                               option == QLatin1String("--html") || option == QLatin1String("--print");
        // For example, "--pdf" as the last argument reports the missing name and continues, which
        // ends the loop.
        if (takesFile && i + 1 >= arguments.size()) {
            err << option << ": a file name is missing\n";
            failed = true;
            continue;
        }
        if (option == QLatin1String("--template")) {
            // ++i consumes the value, so the next pass reads the option after it.
            const QString file = arguments.at(++i);
            // A failed template does not stop the run; later steps use whatever template was
            // loaded before.
            if (!engine.openTemplate(file)) {
                err << "--template " << file << ": cannot be opened or is no well-formed template\n";
                failed = true;
            }
        } else if (option == QLatin1String("--record")) {
            QString error;
            if (!host.loadRecord(arguments.at(++i), &error)) {
                err << "--record: " << error << '\n';
                failed = true;
            }
        } else if (option == QLatin1String("--translation")) {
            const QString file = arguments.at(++i);
            if (translator.load(file)) {
                QCoreApplication::installTranslator(&translator);
            } else {
                err << "--translation " << file << ": cannot be read\n";
                failed = true;
            }
        } else if (option == QLatin1String("--expand")) {
            // Runs on the template, record and translation given before it, so argument order
            // matters: --expand placed before --record answers from an empty record.
            for (const QString& line : host.expandTextFields()) {
                out << line << '\n';
            }
            // Flushing here keeps this step's output ahead of later error messages when both
            // streams go to one place.
            out.flush();
        } else if (option == QLatin1String("--pdf") || option == QLatin1String("--html") ||
                   option == QLatin1String("--print")) {
            const QString target = arguments.at(++i);
            bool written = false;
            if (option == QLatin1String("--pdf")) {
                written = engine.printToPdf(target, false);
            } else if (option == QLatin1String("--html")) {
                written = engine.printToHtml(target, false);
            } else {
                written = engine.printOrPreview(false, true, target);
            }
            if (!written) {
                err << option << ' ' << target << ": " << engine.outputError() << '\n';
                failed = true;
            }
        } else {
            err << option << ": unknown option\n";
            failed = true;
        }
        // Standard error is flushed after every step, so messages appear in step order.
        err.flush();
    }
    // Any failed step, even one followed by successful ones, makes the exit status 1.
    return failed ? 1 : 0;
}
