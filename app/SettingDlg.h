#pragma once

#include <QDialog>

namespace Ui {
class SettingDlg;
}

// The frameless settings dialog in which the user picks the interface language.
class SettingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SettingDlg(QWidget* parent = nullptr);
    ~SettingDlg() override;

    // Puts the stored language index (or the one in effect when none is stored) into the combo box.
    void loadLanguageSetting();

signals:
    void SetLanguage(int nLanguage);

private slots:
    void on_btnUpdateAuthorize_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillLanguages();

    Ui::SettingDlg* ui;
};
