#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class OptGuide;
}

// The guide picture of a language index of "config/language": Chinese for 0 and 1, Russian for 3, English
// for every other index.
QString guideImageFor(int nLanguage);

// The first-run guide: one picture on activating a tyre sensor with the tool, and "下次不提醒". Ticking it and
// pressing "确定" stores "config/showguide" = false in "config.ini" of the working folder; closing the window
// any other way stores nothing.
class OptGuide : public QWidget
{
    Q_OBJECT

public:
    explicit OptGuide(QWidget* parent = nullptr);
    ~OptGuide() override;

    void SetImage(const QString& path);

private slots:
    void on_btnOK_clicked();

private:
    Ui::OptGuide* ui;
};

// Shows the guide for a language index and returns once it has been closed, however that happened.
void ShowGuide(int nLanguage);
