/*
 * Shows a frameless, draggable settings dialog whose combo box lists the languages. The choice is
 * read from and written to the "config/language" key of "config.ini". Confirming saves the choice,
 * emits SetLanguage with the index and closes the dialog. Each entry's index equals the language
 * number stored as its data. A LanguageChange retranslates the form and refills the list, keeping
 * the selected index.
 */
#include "SettingDlg.h"
#include "ui_SettingDlg.h"

#include "IconHelper.h"
#include "Translation.h"
#include "WindowHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QListView>
#include <QSettings>

namespace {
// The language in effect when "config.ini" stores none.
constexpr int defaultLanguage = 2;
} // namespace

SettingDlg::SettingDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SettingDlg)
{
    ui->setupUi(this);
    // Filled before the setting is loaded, since setCurrentIndex needs the entries in place.
    fillLanguages();
    setProperty("Form", true);
    // CanMove lets the application's drag filter move this frameless window.
    setProperty("CanMove", true);
    loadLanguageSetting();

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setWindowFlags(windowFlags() | Qt::Dialog);

    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->lab_Ico, QChar(0xF013), 13);
    icons->SetIcon(ui->btnClose, QChar(0xF00D), 12);
    icons->SetIcon(ui->btnMax, QChar(0xF2D0), 10);
    icons->SetIcon(ui->btnMin, QChar(0xF068), 12);

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);

    ui->cmbLangluage->setView(new QListView(ui->cmbLangluage));
    ui->btnMax->hide();
    ui->btnMin->hide();

    // Example: a caption 180 pixels wide gives a maximum width of 200; shorter captions still get
    // 160.
    const int textWidth = fontMetrics().horizontalAdvance(ui->btnUpdateAuthorize->text()) + 20;
    ui->btnUpdateAuthorize->setMaximumWidth(qMax(160, textWidth));
    padButtonTexts(this);
}

SettingDlg::~SettingDlg()
{
    delete ui;
}

void SettingDlg::fillLanguages()
{
    // Remembered so that a refill after a language change keeps the choice. It is -1 on the first
    // fill, when the first added entry becomes current.
    const int current = ui->cmbLangluage->currentIndex();
    ui->cmbLangluage->clear();
    for (int i = 0; i < languageCount(); ++i)
        ui->cmbLangluage->addItem(QCoreApplication::translate("SettingDlg", languageItemText(i)), i);
    if (current >= 0)
        ui->cmbLangluage->setCurrentIndex(current);
    // A long language name widens the box and the dialog with it.
    fitWidthToEntries(ui->cmbLangluage);
}

void SettingDlg::loadLanguageSetting()
{
    QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
    const int language = settings.value(QStringLiteral("config/language"), defaultLanguage).toInt();
    // An out-of-range stored value falls back to the default language, and a non-numeric one reads
    // as 0.
    ui->cmbLangluage->setCurrentIndex(language >= 0 && language < languageCount() ? language : defaultLanguage);
}

void SettingDlg::on_btnUpdateAuthorize_clicked()
{
    qDebug() << ui->cmbLangluage->currentText() << ui->cmbLangluage->currentData(Qt::UserRole);
    const int language = ui->cmbLangluage->currentIndex();
    {
        QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("config/language"), language);
    }
    emit SetLanguage(language);
    close();
}

void SettingDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ui->btnUpdateAuthorize->click();
    // Every other key is dropped, so Escape does not close the dialog.
}

void SettingDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillLanguages();
    }
    QDialog::changeEvent(event);
}
