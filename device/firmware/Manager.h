#pragma once

#include <QJsonArray>
#include <QMainWindow>

#include <memory>

class QTableWidgetItem;
class QTreeWidgetItem;

namespace Ui {
class Manager;
}

// The firmware list of the tool-software service: lists the entries grouped by folder or by name, shows an
// entry's notes, deletes an entry after a question, and opens the upload and bulk upload windows. Every
// request blocks the window until its reply is in; a failed request changes nothing and says nothing.
class Manager : public QMainWindow
{
    Q_OBJECT

public:
    explicit Manager(QWidget* parent = nullptr);
    ~Manager() override;

    bool groupsByName() const { return groupByName; }

public slots:
    // Asks for the list (command 99) and rebuilds the tree from a successful reply.
    void GetUpdateList();

private slots:
    void on_btnAdd_clicked();
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem* item);
    void on_tableWidget_itemClicked(QTableWidgetItem* item);
    void on_btnRefresh_clicked();
    void on_btnRefresh_2_clicked();
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void on_btnAddDir_clicked();

private:
    void ShowFirmwareList(const QJsonArray& items);
    void DeleteFirmware(const QString& id);
    void ShowNotes(const QString& name, const QString& version, const QString& notes);

    std::unique_ptr<Ui::Manager> ui;
    bool groupByName = false;
};
