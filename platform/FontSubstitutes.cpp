/*
 * Maps each requested Windows font name onto the installed CJK fallbacks, found by matching a
 * fixed preference list against the font database without regard to case.
 */
#include "FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>

QStringList windowsFontNames()
{
    return {QStringLiteral("Microsoft YaHei UI"),
            QStringLiteral("Microsoft YaHei"),
            QStringLiteral("微软雅黑"),
            QStringLiteral("宋体"),
            QStringLiteral("SimSun"),
            QStringLiteral("MS Shell Dlg 2")};
}

QStringList cjkFallbackFamilies()
{
    static const QStringList preferred = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                          QStringLiteral("Droid Sans Fallback"), QStringLiteral("DejaVu Sans")};
    // The order follows `preferred`, not the database, so the first entry is the best one
    // installed.
    const QStringList installed = QFontDatabase().families();
    QStringList found;
    for (const QString& family : preferred) {
        if (installed.contains(family, Qt::CaseInsensitive))
            found << family;
    }
    return found;
}

void installFontSubstitutions()
{
    const QStringList fallbacks = cjkFallbackFamilies();
    // With no fallback installed nothing is mapped, and Qt's own font matching stays.
    if (fallbacks.isEmpty())
        return;
    for (const QString& name : windowsFontNames())
        QFont::insertSubstitutions(name, fallbacks);
}
