// corvane-icon-glyph FONT CODEPOINT COLOUR SIZE OUTPUT: draws one glyph of a font, centred in a square of SIZE
// pixels in the colour given as six hexadecimal digits, and writes it as a PNG file. Run at build time.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: corvane-icon-glyph FONT CODEPOINT COLOUR SIZE OUTPUT\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(args.at(1));
    if (id < 0) {
        std::fprintf(stderr, "cannot load the font %s\n", qPrintable(args.at(1)));
        return 1;
    }
    bool ok = false;
    const uint codePoint = args.at(2).toUInt(&ok, 16);
    const int size = args.at(4).toInt();
    if (!ok || size <= 0) {
        std::fprintf(stderr, "bad code point or size\n");
        return 2;
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(size * 7 / 8);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(QColor(QLatin1Char('#') + args.at(3)));
        const char32_t glyph[] = {char32_t(codePoint)};
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUcs4(glyph, 1));
    }
    if (!image.save(args.at(5), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(5)));
        return 1;
    }
    return 0;
}
