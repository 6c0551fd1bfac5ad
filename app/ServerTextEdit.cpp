#include "ServerTextEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QThread>
#include <QUrl>

namespace {

// The compiled-in resource a name stands for, or an empty text.
QString compiledInPath(const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + name.path();
    const QString text = name.toString();
    return text.startsWith(QLatin1String(":/")) ? text : QString();
}

class CompiledInResourcesDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QString path = compiledInPath(name);
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
            return file.readAll();
        if (type != ImageResource)
            return {};
        // Qt's image handler reads an image that its document could not give from the disk itself, under the
        // name as a file name; a refused image therefore gets a picture of its own.
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            return nothing;
        return QPixmap::fromImage(nothing);
    }
};

} // namespace

ServerTextEdit::ServerTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setDocument(new CompiledInResourcesDocument(this));
}
