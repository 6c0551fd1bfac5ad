/*
 * Loads a data-source plug-in library by name from the plug-in folder and forwards calls to the
 * QObject returned by its exported getHandle function. The calls are made by method name through
 * QMetaObject::invokeMethod. loadXML must run first: it reads the attributes and the inline CDATA,
 * resolves and loads the library, obtains the object, hands it the data text or the file, and then
 * passes the whole template document. Without an object, every later call returns an empty text or
 * the stored count. The library stays loaded until the source is destroyed.
 */
#include "RepDsPlugin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

namespace {

// The shape of the exported getHandle function: it takes no arguments and returns the plug-in's
// object.
typedef QObject* (*GetHandle)();

#ifdef Q_OS_WIN
const QString librarySuffix = QStringLiteral(".dll");
const QString libraryPrefix;
#else
// On Unix a plug-in named "csv" may also live in "libcsv.so", so the prefixed name is tried too.
const QString librarySuffix = QStringLiteral(".so");
const QString libraryPrefix = QStringLiteral("lib");
#endif

} // namespace

RepDsPlugin::RepDsPlugin(QObject* parent)
    : RepDsAbstract(parent)
{}

RepDsPlugin::~RepDsPlugin()
{
    // The plug-in object is not deleted here; only the library is unloaded.
    if (library.isLoaded()) {
        library.unload();
    }
}

QString RepDsPlugin::pluginFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/reportplugins");
}

QString RepDsPlugin::resolvePluginFile(const QString& pluginName, QString* reason)
{
    if (pluginName.isEmpty()) {
        *reason = QStringLiteral("no plug-in name");
        return QString();
    }
    // Separators, a drive colon, "." and ".." are refused, so the name can only ever select a file
    // directly inside the plug-in folder.
    if (pluginName.contains(QLatin1Char('/')) || pluginName.contains(QLatin1Char('\\')) ||
        pluginName.contains(QLatin1Char(':')) || pluginName == QLatin1String(".") ||
        pluginName == QLatin1String("..")) {
        *reason = QStringLiteral("the plug-in name \"%1\" is not a plain base name").arg(pluginName);
        return QString();
    }
    const QDir folder(pluginFolder());
    QStringList candidates;
    // Candidates for "csv" on Linux are "csv.so" and then "libcsv.so". For "csv.so" the list is
    // "csv.so", "csv.so.so" and then "libcsv.so.so".
    if (pluginName.endsWith(librarySuffix)) {
        candidates << pluginName;
    }
    candidates << pluginName + librarySuffix;
    if (!libraryPrefix.isEmpty()) {
        candidates << libraryPrefix + pluginName + librarySuffix;
    }
    // The first candidate that exists as a regular file is used, and it is returned as an absolute
    // path.
    for (const QString& candidate : qAsConst(candidates)) {
        const QFileInfo info(folder.filePath(candidate));
        if (info.isFile()) {
            return info.absoluteFilePath();
        }
    }
    *reason = QStringLiteral("no library \"%1\" in %2").arg(pluginName, folder.absolutePath());
    return QString();
}

void RepDsPlugin::loadXML(QDomElement element)
{
    const QString pluginName = element.attribute(QStringLiteral("plugin"));
    const QString fileName = element.attribute(QStringLiteral("fileName"));
    m_name = element.attribute(QStringLiteral("name"));
    dsAliasName = element.attribute(QStringLiteral("dsAliasName"));
    // The count is reset first, so that a failed load leaves the source with no records.
    recordCount = 0;

    // Only the first Data element is read, and only when its first child is a CDATA section.
    const QDomElement data = element.elementsByTagName(QStringLiteral("Data")).item(0).toElement();
    if (!data.isNull() && data.firstChild().isCDATASection()) {
        dataText = data.firstChild().toCDATASection().data();
    }

    QString reason;
    const QString file = resolvePluginFile(pluginName, &reason);
    if (file.isEmpty()) {
        qDebug() << "Loading failed!" << reason;
        return;
    }
    library.setFileName(file);
    if (!library.load()) {
        qDebug() << "Loading failed!" << library.errorString();
        return;
    }
    // resolve() returns null when the library does not export the symbol.
    const auto getHandle = reinterpret_cast<GetHandle>(library.resolve("getHandle"));
    if (!getHandle) {
        qDebug() << "Plug-in" << file << "has no getHandle";
        return;
    }
    pluginObject = getHandle();
    if (!pluginObject) {
        return;
    }
    // Inline data takes precedence, and the file name is passed on only when there is no inline
    // text.
    if (!dataText.isEmpty()) {
        setDataStr(dataText);
    } else if (!fileName.isEmpty()) {
        setDataFile(fileName);
    }
    // The plug-in receives the entire owning document, serialized with an indent of 1, and not
    // just this element. A plug-in without a loadXML method makes the call fail with no effect.
    QMetaObject::invokeMethod(pluginObject, "loadXML", Qt::DirectConnection,
                              Q_ARG(QString, element.ownerDocument().toString(1)));
}

int RepDsPlugin::getRecordCount()
{
    if (pluginObject) {
        int count = 0;
        // If the plug-in has no matching getRecordCount(QString), the call fails and the count
        // stored earlier is returned unchanged.
        if (QMetaObject::invokeMethod(pluginObject, "getRecordCount", Qt::DirectConnection, Q_RETURN_ARG(int, count),
                                      Q_ARG(QString, dsAliasName))) {
            recordCount = count;
        }
    }
    return recordCount;
}

QString RepDsPlugin::getValue(QString fieldName, int recNo)
{
    if (!pluginObject) {
        return QString();
    }
    QString answer;
    // A failed invocation, such as one with no getValue(QString,int) on the object, gives an empty
    // text rather than a partly set answer.
    if (!QMetaObject::invokeMethod(pluginObject, "getValue", Qt::DirectConnection, Q_RETURN_ARG(QString, answer),
                                   Q_ARG(QString, fieldName), Q_ARG(int, recNo))) {
        return QString();
    }
    return answer;
}

void RepDsPlugin::setDataFile(QString fileName)
{
    if (pluginObject) {
        QMetaObject::invokeMethod(pluginObject, "setDataFile", Qt::DirectConnection, Q_ARG(QString, fileName));
    }
}

void RepDsPlugin::setDataStr(QString text)
{
    if (pluginObject) {
        QMetaObject::invokeMethod(pluginObject, "setDataStr", Qt::DirectConnection, Q_ARG(QString, text));
    }
}
