// Every character of every translation has a glyph in the font the program shows its texts in (the Windows font
// names of the forms stand in for WenQuanYi Micro Hei).

#include "FontSubstitutes.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QXmlStreamReader>
#include <QtTest>

class TestTranslationGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterHasAGlyph_data();
    void everyCharacterHasAGlyph();
};

void TestTranslationGlyphs::everyCharacterHasAGlyph_data()
{
    QTest::addColumn<QString>("file");
    for (const char* code : {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"})
        QTest::newRow(code) << QStringLiteral(CORVANE_SOURCE_DIR "/lang/%1.ts").arg(QLatin1String(code));
}

void TestTranslationGlyphs::everyCharacterHasAGlyph()
{
    QFETCH(QString, file);
    // The program's font as its start-up sets it.
    installFontSubstitutions();
    const QRawFont font = QRawFont::fromFont(QFont(QStringLiteral("Microsoft YaHei UI"), 9));
    QVERIFY(font.isValid());
    QVERIFY2(font.familyName().compare(QLatin1String("WenQuanYi Micro Hei"), Qt::CaseInsensitive) == 0,
             qPrintable(font.familyName()));

    // A character outside every font: the check can fail.
    QVERIFY(!font.supportsCharacter(0x10FFFDu));

    QFile ts(file);
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(file));
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    QStringList missing;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (!type.isEmpty() && type != QLatin1String("unfinished"))
                continue; // obsolete or vanished: never shown
            if (type == QLatin1String("unfinished")) {
                xml.skipCurrentElement();
                continue;
            }
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const uint character : text.toUcs4()) {
                if (character < 0x20)
                    continue; // line breaks and tabs are layout, not glyphs
                if (!font.supportsCharacter(character))
                    missing << QStringLiteral("U+%1 in %2 \"%3\": %4")
                                   .arg(character, 4, 16, QLatin1Char('0'))
                                   .arg(context, source, text);
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(missing.isEmpty(), qPrintable(QLatin1Char('\n') + missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslationGlyphs)
#include "tst_translationglyphs.moc"
