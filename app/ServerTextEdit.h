#pragma once

#include <QTextEdit>

// A text view for text that came from a server or a file: rich text in it loads no resource but the program's
// own compiled-in ones (":/..." and "qrc:/..."). Every other name - file: and other schemes, data:, relative
// names, <img>, CSS url() and @import, <link> style sheets, backgrounds - gets nothing, so no such text can make
// the program read a local file, a pipe or a device. An image that gets nothing is drawn as nothing (a
// transparent point), never looked up on disk under its name. Plain text shows as plain text, as in QTextEdit.
class ServerTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ServerTextEdit(QWidget* parent = nullptr);
};
