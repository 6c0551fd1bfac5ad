#pragma once

#include <QJsonArray>
#include <QMainWindow>

#include <functional>
#include <memory>

class QTableWidgetItem;
class QTreeWidgetItem;
class WindowRequests;

namespace Ui {
class Manager;
}

// The firmware list of the tool-software service: lists the entries grouped by folder or by name, shows an
// entry's notes, deletes an entry after a question, and opens the upload and bulk upload windows. The list and
// delete requests run off the GUI thread, one at a time, while the window keeps painting; a failed request
// changes nothing and says nothing.
class Manager : public QMainWindow
{
    Q_OBJECT

public:
    explicit Manager(QWidget* parent = nullptr);
    ~Manager() override;

    bool groupsByName() const { return groupByName; }

public slots:
    // Asks for the list (command 99) and rebuilds the tree from a successful reply. Returns at once; called while
    // another request of the window runs, it asks once that one has ended.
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

    // Sends a list or delete command off the GUI thread; done gets whether it succeeded and the reply.
    void PostCommand(const QByteArray& body, std::function<void(bool, const QByteArray&)> done);

    std::unique_ptr<Ui::Manager> ui;
    WindowRequests* requests;
    bool groupByName = false;
    bool listAgain = false;
};
