#pragma once

#include <QString>
#include <QWidget>

// A widget that holds a barcode's text. Barcode fields are read from templates but paint nothing, and no field
// creates this widget; it paints nothing either.
class BarCode : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue)

public:
    explicit BarCode(QWidget* parent = nullptr);

    QString value() const { return m_value; }

public slots:
    // Stores the text and repaints the widget.
    void setValue(const QString& value);

private:
    QString m_value;
};
