/*
 * Keeps a barcode's text on a widget and schedules a repaint whenever it changes.
 */
#include "BarCode.h"

BarCode::BarCode(QWidget* parent)
    : QWidget(parent)
{}

void BarCode::setValue(const QString& value)
{
    m_value = value;
    update();
}
