#pragma once

#include <QChar>
#include <QFont>
#include <QObject>

class QAbstractButton;
class QLabel;

// Holds the icon font (Font Awesome 4.7 from the resources) and puts single glyphs of it on labels and
// buttons, sized for the screen's DPI.
class IconHelper : public QObject
{
    Q_OBJECT

public:
    static IconHelper* Instance();

    void SetIcon(QLabel* label, QChar glyph, int size);
    void SetIcon(QAbstractButton* button, QChar glyph, int size);

    QFont iconFont() const { return m_iconFont; }

private:
    explicit IconHelper(QObject* parent);
    void prepareFont(int size);

    QFont m_iconFont;
};

// The DPI factor for a logical DPI: 1.0 below 1.1 times 96 DPI, then 1.25, 1.5, 1.75 and 2.0.
double scaleFactorForDpi(double logicalDpi);

// `pixels` scaled by the first screen's DPI factor (0 when no screen is reported).
int ScaledSize(int pixels);
