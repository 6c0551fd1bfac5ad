#pragma once

#include <QObject>
#include <QUrl>

// Opens local files in the desktop's viewer so that a viewer that cannot start is seen. xdg-open runs as a child
// process and its exit status decides: it exits with a non-zero status when no application takes the file, and
// says so only on its standard error. On a desktop without xdg-open the platform's own way (QDesktopServices) is
// asked, and its answer is all that is known. xdg-open may stay until the viewer is closed, so the answer comes
// later, by finished(); nothing waits for it.
//
// It serves as the handler of "file" URLs (install()), so that QDesktopServices::openUrl of a local file goes
// through it; a handler set in its place, such as a test's, is used instead.
class RepViewer : public QObject
{
    Q_OBJECT

public:
    // The one launcher of the process, made on first use; it goes with the application object.
    static RepViewer* instance();
    // Makes the launcher the handler of "file" URLs.
    static void install();

signals:
    // The viewer of `url` was started and its launcher ended well (`opened`), or none could be started.
    void finished(const QUrl& url, bool opened);

private slots:
    // Called by QDesktopServices::openUrl only: finished() follows, at once when nothing could be started.
    void open(const QUrl& url);

private:
    explicit RepViewer(QObject* parent);
    ~RepViewer() override;
};
