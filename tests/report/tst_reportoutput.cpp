// The tyre report through the real output paths: corvane-report-render writing PDF and HTML files, looked at with
// poppler's pdfinfo, pdftotext and pdftoppm; output failures; and the HTML file's form.

#include "PopplerTools.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A child process whose files cannot grow past `sizeLimit` bytes: a write beyond it fails with EFBIG (SIGXFSZ is
// ignored), as on a disk that is full.
class LimitedProcess : public QProcess
{
public:
    rlim_t sizeLimit = RLIM_INFINITY;

protected:
    void setupChildProcess() override
    {
        if (sizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit = {sizeLimit, sizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra = {},
        rlim_t sizeLimit = RLIM_INFINITY, int timeoutMs = 120000)
{
    LimitedProcess process;
    process.sizeLimit = sizeLimit;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), runtime.path());
    for (const QString& key : extra.keys()) {
        environment.insert(key, extra.value(key));
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Every name below `root` (hidden ones too, links not followed) with what it is: a link with its text, a folder, a
// device or pipe with its kind, a file with its contents' digest.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        QString what;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            what = QStringLiteral("gone");
        } else if (S_ISLNK(info.st_mode)) {
            char link[4096];
            const ssize_t n = ::readlink(QFile::encodeName(path).constData(), link, sizeof link);
            what = QStringLiteral("link ") + QFile::decodeName(QByteArray(link, int(qMax<ssize_t>(n, 0))));
        } else if (S_ISREG(info.st_mode)) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            what = QStringLiteral("file ") + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        } else {
            what = QStringLiteral("mode %1 device %2").arg(info.st_mode, 0, 8).arg(info.st_rdev);
        }
        entries.append(QDir(root).relativeFilePath(path) + QLatin1Char(' ') + what);
    }
    entries.sort();
    return entries;
}

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString tyreTemplate()
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/resources/report/5.xml");
}

QString fixture(const QString& name)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/tests/report/fixtures/") + name;
}

// The sample record with `tyres` tyre entries, FL1, FL2, ... by position.
QString writeRecord(const QDir& dir, int tyres)
{
    QFile source(fixture(QStringLiteral("tyre-record.json")));
    source.open(QIODevice::ReadOnly);
    QJsonObject record = QJsonDocument::fromJson(source.readAll()).object();
    QJsonArray list;
    for (int i = 0; i < tyres; ++i) {
        list.append(QJsonObject{{"pos", QStringLiteral("P%1").arg(i + 1)},
                                {"status", "ok"},
                                {"id", QStringLiteral("ID%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                                {"battery", "good"},
                                {"pressure", "230"},
                                {"temp", "21"},
                                {"obd", "01"}});
    }
    record.insert(QStringLiteral("tire"), list);
    const QString name = dir.filePath(QStringLiteral("record-%1.json").arg(tyres));
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(record).toJson());
    return name;
}

const QString renderProgram = QStringLiteral(CORVANE_REPORT_RENDER);

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void tyreSheets_data()
    {
        QTest::addColumn<int>("tyres");
        QTest::addColumn<int>("sheets");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("6") << 6 << 1;
        QTest::newRow("29") << 29 << 1;
        QTest::newRow("30") << 30 << 2;
        QTest::newRow("76") << 76 << 2;
        QTest::newRow("77") << 77 << 3;
        QTest::newRow("100") << 100 << 3;
    }
    void tyreSheets()
    {
        QFETCH(int, tyres);
        QFETCH(int, sheets);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tyres.pdf"));
        const Run result = run(renderProgram, {"--template", tyreTemplate(), "--record",
                                               writeRecord(QDir(dir.path()), tyres), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(PopplerTools::pages(pdf), sheets);
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).out.contains(QLatin1String("(A4)")));

        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), sheets);
        // The header row tops every sheet; rows come in record order, each once.
        int next = 1;
        for (const QString& page : pages) {
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("位置\\s+状态\\s+ID\\(Hex\\)"))),
                     qPrintable(page));
            const QRegularExpression row(QStringLiteral("\\bP(\\d+)\\s+ok\\s+ID(\\d{4})"));
            for (auto it = row.globalMatch(page); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                QCOMPARE(match.captured(1).toInt(), next);
                QCOMPARE(match.captured(2).toInt(), next);
                ++next;
            }
        }
        QCOMPARE(next - 1, tyres);
        QVERIFY(pages.first().contains(QStringLiteral("车辆诊断报告")));
        QVERIFY(pages.first().contains(QLatin1String("Volvo")));
        QVERIFY(pages.first().contains(QLatin1String("Anna Berg")));
    }

    void tyrePicture()
    {
        const QString out = QStringLiteral(CORVANE_TEST_BINARY_DIR "/tyre-report");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tyres.pdf"));
        const Run result = run(renderProgram, {"--template", tyreTemplate(), "--record",
                                               fixture(QStringLiteral("tyre-record.json")), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        // Kept beside the suite for a person to look at.
        QCOMPARE(run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-singlefile", pdf, out}).exitCode, 0);
        const QImage image(out + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        // 50 dots per inch: a template unit is a quarter millimetre. Inside the first header cell, left of its
        // caption (template x 55, y 40 + 397 + 11), and in the white beneath the table.
        const auto pixel = [&image](double x, double y) {
            return QColor(image.pixel(qRound(x / 4 / 25.4 * 50), qRound(y / 4 / 25.4 * 50)));
        };
        QCOMPARE(pixel(40 + 16, 40 + 397 + 11).red(), 238);
        QCOMPARE(pixel(40 + 16, 40 + 397 + 11).green(), 238);
        QCOMPARE(pixel(40 + 300, 1000).red(), 255);
    }

    void fieldWithoutBackgroundIsWhite()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("plain.pdf"));
        const Run result =
            run(renderProgram, {"--template", fixture(QStringLiteral("pages-summary.xml")), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString png = dir.filePath(QStringLiteral("plain"));
        QCOMPARE(run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-singlefile", pdf, png}).exitCode, 0);
        const QImage image(png + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        // Inside the first row's label (no "backgroundColor", framed because its edges have no colour either),
        // right of its text.
        const QColor inside(image.pixel(qRound((40 + 250) / 4.0 / 25.4 * 50), qRound((40 + 20) / 4.0 / 25.4 * 50)));
        QCOMPARE(inside, QColor(Qt::white));
    }

    void hostileRecordPrintsAsTyped()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hostile.pdf"));
        const Run result = run(renderProgram, {"--template", tyreTemplate(), "--record",
                                               fixture(QStringLiteral("tyre-record-hostile.json")), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString text = PopplerTools::pageTexts(pdf).join(QString());
        QVERIFY2(text.contains(QLatin1String("<ReportEngine.deleteLater()> [phone]")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("<while(true){}>")));
        QVERIFY(text.contains(QLatin1String("<1+1>")));
        QVERIFY(text.contains(QLatin1String("[remark]")));
    }

    // What a record's value holds prints whole where it fits, in the PDF and the HTML alike: a string terminator
    // (U+009C, "œ" read as Latin-1 in place of Windows-1252), which the painter would take as the boundary
    // between alternative texts, prints as U+FFFD; a paragraph separator breaks the vehicle notes' lines as a line
    // feed does and is a space in the one-line remark. Each prints exactly as the record holding what it reads as.
    void valuesPrintAsTheyRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readsAs");
        QTest::addColumn<QString>("printed");
        QTest::newRow("remark") << "remark" << QStringLiteral("Man\u009cuvre d\u00e9licate")
                                << QStringLiteral("Man\ufffduvre d\u00e9licate")
                                << QStringLiteral("Man\ufffduvre d\u00e9licate");
        QTest::newRow("vehicle notes") << "notes" << QStringLiteral("c\u009cur de la roue")
                                       << QStringLiteral("c\ufffdur de la roue")
                                       << QStringLiteral("c\ufffdur de la roue");
        // Too long for the name's box at its size: it prints smaller, not as the empty text after the terminator.
        QTest::newRow("name ending with it")
            << "name" << QStringLiteral("Marie-H\u00e9l\u00e8ne Lef\u00e8vre-Dumont\u009c")
            << QStringLiteral("Marie-H\u00e9l\u00e8ne Lef\u00e8vre-Dumont\ufffd")
            << QStringLiteral("\u59d3\u540d:Marie-H\u00e9l\u00e8ne Lef\u00e8vre-Dumont\ufffd");
        QTest::newRow("paragraph separator in the notes")
            << "notes" << QStringLiteral("Winterreifen\u2029Profil 4 mm") << QStringLiteral("Winterreifen\nProfil 4 mm")
            << QStringLiteral("Winterreifen\n Profil 4 mm");
        QTest::newRow("paragraph separator in the remark")
            << "remark" << QStringLiteral("Winterreifen\u2029Profil 4 mm")
            << QStringLiteral("Winterreifen\nProfil 4 mm") << QStringLiteral("Winterreifen Profil 4 mm");
    }
    void valuesPrintAsTheyRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, readsAs);
        QFETCH(QString, printed);
        QTemporaryDir dir;
        QFile source(fixture(QStringLiteral("tyre-record.json")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QJsonObject sample = QJsonDocument::fromJson(source.readAll()).object();
        // The PDF's words, each page's pixels and the HTML of the sample record with `text` for the value.
        struct Output
        {
            QString words;
            QList<QImage> pages;
            QString html;
        };
        const auto render = [&](const QString& name, const QString& text) {
            Output output;
            QJsonObject record = sample;
            record.insert(key, text);
            const QString json = dir.filePath(name + QStringLiteral(".json"));
            const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
            const QString html = dir.filePath(name + QStringLiteral(".html"));
            if (!writeFile(json, QJsonDocument(record).toJson())) {
                return output;
            }
            const Run result =
                run(renderProgram, {"--template", tyreTemplate(), "--record", json, "--pdf", pdf, "--html", html});
            if (result.exitCode != 0) {
                qWarning().noquote() << result.err;
                return output;
            }
            output.words = PopplerTools::pageTexts(pdf).join(QString());
            const QString prefix = dir.filePath(name);
            run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", pdf, prefix});
            for (const QFileInfo& page : QDir(dir.path()).entryInfoList({name + QStringLiteral("-*.png")})) {
                output.pages.append(QImage(page.filePath()));
            }
            QFile file(html);
            if (file.open(QIODevice::ReadOnly)) {
                output.html = QString::fromUtf8(file.readAll());
            }
            return output;
        };
        const Output got = render(QStringLiteral("value"), value);
        const Output expected = render(QStringLiteral("reads-as"), readsAs);
        QVERIFY(!got.words.isEmpty() && !got.html.isEmpty() && !got.pages.isEmpty());
        // Layout text puts a line's words apart by their gaps: the printed text is looked for with its blanks.
        QString pattern = QRegularExpression::escape(printed);
        pattern.replace(QStringLiteral("\\ "), QStringLiteral(" +"));
        pattern.replace(QStringLiteral("\\\n"), QStringLiteral("\\n"));
        QVERIFY2(got.words.contains(QRegularExpression(pattern)), qPrintable(got.words));
        QCOMPARE(got.words, expected.words);
        QCOMPARE(got.pages, expected.pages);
        QCOMPARE(got.html, expected.html);
        QVERIFY(!got.html.contains(QChar(0x9C)));
        QVERIFY(!got.html.contains(QLatin1String("&#156;")));
        QVERIFY(!got.html.contains(QChar(QChar::ParagraphSeparator)));
    }

    void html()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("first.pdf"));
        const QString html = dir.filePath(QStringLiteral("tyres#1.html"));
        QProcessEnvironment plainLocale;
        plainLocale.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const Run result = run(renderProgram,
                               {"--template", tyreTemplate(), "--record", fixture(QStringLiteral("tyre-record.json")),
                                "--pdf", pdf, "--html", html},
                               plainLocale);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QFile file(html);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf8(bytes);
        QVERIFY(text.startsWith(QLatin1String("<HTML><HEAD><meta charset=\"UTF-8\"></HEAD><BODY>")));
        QVERIFY(text.endsWith(QLatin1String("</BODY></HTML>")));
        QVERIFY(text.contains(QStringLiteral(">车辆诊断报告</div>")));
        QVERIFY(text.contains(QLatin1String(">Volvo</div>")));
        QVERIFY(text.contains(QLatin1String(">FR</div>")));
        // python3's parser takes it, and it holds the same number of opening and closing div elements.
        QProcess parser;
        parser.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys,html.parser\n"
                                     "class P(html.parser.HTMLParser):\n"
                                     "  o=0;c=0\n"
                                     "  def handle_starttag(s,t,a):\n"
                                     "    s.o+=t=='div'\n"
                                     "  def handle_endtag(s,t):\n"
                                     "    s.c+=t=='div'\n"
                                     "p=P();p.feed(open(sys.argv[1],encoding='utf-8').read());print(p.o,p.c)\n"),
                      html});
        QVERIFY(parser.waitForFinished(30000));
        const QStringList counts = QString::fromUtf8(parser.readAllStandardOutput()).split(QLatin1Char(' '));
        QCOMPARE(counts.size(), 2);
        QVERIFY(counts.at(0).toInt() > 20);
        QCOMPARE(counts.at(0).toInt(), counts.at(1).trimmed().toInt());

        // One engine writes a PDF, takes another record and writes HTML: the PDF keeps the report it was written
        // with, the same as a PDF of that record written alone.
        const QString fewTyres = writeRecord(QDir(dir.path()), 6);
        const QString manyTyres = writeRecord(QDir(dir.path()), 77);
        const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
        const QString manyHtml = dir.filePath(QStringLiteral("many.html"));
        const Run both = run(renderProgram, {"--template", tyreTemplate(), "--record", fewTyres, "--pdf", kept,
                                             "--record", manyTyres, "--html", manyHtml});
        QVERIFY2(both.exitCode == 0, qPrintable(both.err));
        QFile manyFile(manyHtml);
        QVERIFY(manyFile.open(QIODevice::ReadOnly));
        QVERIFY(manyFile.readAll().contains("ID0077"));
        const QString alone = dir.filePath(QStringLiteral("alone.pdf"));
        const Run single = run(renderProgram, {"--template", tyreTemplate(), "--record", fewTyres, "--pdf", alone});
        QVERIFY2(single.exitCode == 0, qPrintable(single.err));
        QCOMPARE(PopplerTools::pageTexts(kept), PopplerTools::pageTexts(alone));
    }

    // A disk that takes only 16 KiB more: the run fails with the reason and the report saved before stays.
    void sizeLimitKeepsTheTarget_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("pdf") << "--pdf"
                             << "tyres.pdf" << QStringLiteral("PDF文件 %1 未能写入: 文件超出允许的大小");
        QTest::newRow("html") << "--html"
                              << "tyres.html" << QStringLiteral("HTML文件 %1 未能写入: 文件超出允许的大小");
    }
    void sizeLimitKeepsTheTarget()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString target = dir.filePath(file);
        QVERIFY(writeFile(target, "KEEP\n"));
        const QString record = writeRecord(QDir(dir.path()), 29);
        // Once without the limit, elsewhere: where the machine's font cache is out of date, fontconfig brings it up
        // to date in this run, not in the limited one, whose output would then hold its complaint too.
        QTemporaryDir warmUp;
        QCOMPARE(run(renderProgram, {"--template", tyreTemplate(), "--record", record, option, warmUp.filePath(file)})
                     .exitCode,
                 0);
        const QStringList before = snapshot(dir.path());
        const Run result =
            run(renderProgram, {"--template", tyreTemplate(), "--record", record, option, target}, {}, 16 * 1024);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err.trimmed(), option + QLatin1Char(' ') + target + QStringLiteral(": ") + message.arg(target));
        QCOMPARE(snapshot(dir.path()), before);
    }

    // A name that is there but no regular file is refused before anything opens it: a pipe does not stop the run,
    // a device node stays a device node.
    void nonRegularTargetIsRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");
        for (const char* option : {"--pdf", "--html"}) {
            for (const char* kind : {"fifo", "device"}) {
                QTest::addRow("%s %s", option + 2, kind) << option << kind;
            }
        }
    }
    void nonRegularTargetIsRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        const QByteArray name = QFile::encodeName(target);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (::geteuid() != 0) {
            QSKIP("making a device node needs root");
        } else {
            // The node of /dev/null.
            QCOMPARE(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        }
        const QStringList before = snapshot(dir.path());
        const Run result =
            run(renderProgram, {"--template", fixture(QStringLiteral("pages-summary.xml")), option, target}, {},
                RLIM_INFINITY, 30000);
        QCOMPARE(result.exitCode, 1);
        const QString kindOf = option == QLatin1String("--pdf") ? QStringLiteral("PDF") : QStringLiteral("HTML");
        QCOMPARE(result.err.trimmed(),
                 QStringLiteral("%1 %2: %3文件 %2 未能写入: 不是普通文件").arg(option, target, kindOf));
        QCOMPARE(snapshot(dir.path()), before);
    }

    // Links are followed one at a time, each relative to its own folder: the file at the end of a chain is replaced
    // and every link stays; a dangling link makes the file it names; a folder or a loop at the end is refused.
    void linksAreFollowed_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("reason");
        QTest::newRow("two-link chain") << QStringList{"first=other/mid", "other/mid=../sub/report.pdf"}
                                        << "sub/report.pdf" << QString();
        QTest::newRow("dangling") << QStringList{"first=other/new.pdf"} << "other/new.pdf" << QString();
        QTest::newRow("dangling through a link")
            << QStringList{"first=other/mid", "other/mid=new.pdf"} << "other/new.pdf" << QString();
        QTest::newRow("folder") << QStringList{"first=other/mid", "other/mid=../sub"} << QString()
                                << QStringLiteral("是一个文件夹");
        QTest::newRow("loop") << QStringList{"first=other/mid", "other/mid=../first"} << QString()
                              << QStringLiteral("链接层数过多或链接成环");
    }
    void linksAreFollowed()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, written);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("sub")) && root.mkpath(QStringLiteral("other")));
        QVERIFY(writeFile(root.filePath(QStringLiteral("sub/report.pdf")), "KEEP\n"));
        for (const QString& link : links) {
            const QStringList parts = link.split(QLatin1Char('='));
            QCOMPARE(::symlink(QFile::encodeName(parts.at(1)).constData(),
                               QFile::encodeName(root.filePath(parts.at(0))).constData()),
                     0);
        }
        const QString target = root.filePath(QStringLiteral("first"));
        QStringList before = snapshot(dir.path());
        const Run result =
            run(renderProgram, {"--template", fixture(QStringLiteral("pages-summary.xml")), "--pdf", target});
        if (written.isEmpty()) {
            QCOMPARE(result.exitCode, 1);
            QCOMPARE(result.err.trimmed(), QStringLiteral("--pdf %1: PDF文件 %1 未能写入: %2").arg(target, reason));
        } else {
            QVERIFY2(result.exitCode == 0, qPrintable(result.err));
            QCOMPARE(PopplerTools::pages(root.filePath(written)), 2);
            // Only the file at the end changed; it was made when it was not there.
            before =
                before.filter(QRegularExpression(QStringLiteral("^(?!%1 )").arg(QRegularExpression::escape(written))));
            QStringList after = snapshot(dir.path());
            QCOMPARE(
                after.filter(QRegularExpression(QStringLiteral("^%1 file ").arg(QRegularExpression::escape(written))))
                    .size(),
                1);
            after =
                after.filter(QRegularExpression(QStringLiteral("^(?!%1 )").arg(QRegularExpression::escape(written))));
            QCOMPARE(after, before);
        }
        if (written.isEmpty()) {
            QCOMPARE(snapshot(dir.path()), before);
        }
    }

    // The file written beside the target has a short name of its own: a target name of 250 bytes saves.
    void longNameSaves_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pdf") << "--pdf"
                             << ".pdf";
        QTest::newRow("html") << "--html"
                              << ".html";
    }
    void longNameSaves()
    {
        QFETCH(QString, option);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString name = QString(250 - suffix.size(), QLatin1Char('r')) + suffix;
        QCOMPARE(QFile::encodeName(name).size(), 250);
        const QString target = dir.filePath(name);
        const Run result =
            run(renderProgram, {"--template", fixture(QStringLiteral("pages-summary.xml")), option, target});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QVERIFY(QFileInfo(target).size() > 0);
        QCOMPARE(snapshot(dir.path()).size(), 1);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("target");
        QTest::newRow("pdf") << "--pdf"
                             << "/nonexistent-folder/out.pdf";
        QTest::newRow("html") << "--html"
                              << "/nonexistent-folder/out.html";
        QTest::newRow("print without printer") << "--print"
                                               << "no-such-printer";
        QTest::newRow("print after a PDF") << "--print"
                                           << "after-pdf";
    }
    void failures()
    {
        QFETCH(QString, option);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QStringList arguments = {"--template", tyreTemplate(), "--record", fixture(QStringLiteral("tyre-record.json"))};
        const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
        if (target == QLatin1String("after-pdf")) {
            arguments << "--pdf" << earlier;
        }
        const Run result = run(renderProgram, arguments + QStringList{option, target});
        QCOMPARE(result.exitCode, 1);
        if (target == QLatin1String("after-pdf")) {
            // The PDF printer of the step before is no printer: nothing prints, and the file is not written again.
            QVERIFY(QFileInfo(earlier).size() > 0);
            QCOMPARE(PopplerTools::pages(earlier), 1);
        }
        QVERIFY2(result.err.startsWith(option + QLatin1Char(' ') + target + QStringLiteral(": ")),
                 qPrintable(result.err));
        QVERIFY(result.err.trimmed().size() > option.size() + target.size() + 3);
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
