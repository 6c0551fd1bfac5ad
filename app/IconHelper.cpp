/*
 * Keeps one lazily made helper that loads the icon font from the resources and writes single
 * glyphs onto labels and buttons. Each SetIcon first resizes the shared font, so the last call's
 * size carries into what iconFont() returns. ScaledSize multiplies a pixel count by the first
 * screen's DPI factor.
 */
#include "IconHelper.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMutex>
#include <QScreen>

#include <atomic>

namespace {
std::atomic<IconHelper*> iconHelperInstance{nullptr};
} // namespace

IconHelper* IconHelper::Instance()
{
    // Double-checked creation: the acquire load skips the mutex once an instance is published, and
    // the mutex lets only one thread create it.
    if (IconHelper* helper = iconHelperInstance.load(std::memory_order_acquire))
        return helper;
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    if (!iconHelperInstance.load(std::memory_order_relaxed))
        iconHelperInstance.store(new IconHelper(nullptr), std::memory_order_release);
    return iconHelperInstance.load(std::memory_order_relaxed);
}

IconHelper::IconHelper(QObject* parent)
    : QObject(parent)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/font/fontawesome-webfont.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // If the font fails to load, m_iconFont stays a default QFont and the glyphs are drawn in it.
    if (!families.isEmpty())
        m_iconFont = QFont(families.first());
}

void IconHelper::prepareFont(int size)
{
    m_iconFont.setPointSize(size);
    // Only a scaled screen switches to a pixel size. At factor 1.0, or with no screen (pixels 0),
    // the point size stays. Example: size 12 at factor 1.5 gives 18 pixels.
    if (ScaledSize(10) != 10) {
        const int pixels = ScaledSize(size);
        if (pixels > 0)
            m_iconFont.setPixelSize(pixels);
    }
}

void IconHelper::SetIcon(QLabel* label, QChar glyph, int size)
{
    prepareFont(size);
    label->setFont(m_iconFont);
    label->setText(QString(glyph));
}

void IconHelper::SetIcon(QAbstractButton* button, QChar glyph, int size)
{
    prepareFont(size);
    button->setFont(m_iconFont);
    button->setText(QString(glyph));
}

double scaleFactorForDpi(double logicalDpi)
{
    // Example: 144 logical DPI gives the ratio 1.5, which falls below 1.6 and returns 1.5; 120 DPI
    // gives 1.25.
    const double ratio = logicalDpi / 96.0;
    if (ratio < 1.1)
        return 1.0;
    if (ratio < 1.4)
        return 1.25;
    if (ratio < 1.6)
        return 1.5;
    if (ratio < 1.8)
        return 1.75;
    return 2.0;
}

int ScaledSize(int pixels)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const double factor = screens.isEmpty() ? 0.0 : scaleFactorForDpi(screens.first()->logicalDotsPerInch());
    // The cast truncates: 13 pixels at factor 1.25 is 16.25 and returns 16.
    return static_cast<int>(pixels * factor);
}
