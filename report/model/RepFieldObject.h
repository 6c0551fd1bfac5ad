#pragma once

#include <QByteArray>
#include <QColor>
#include <QDomElement>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

class ReportEngine;
struct RepBand;
class RepCrossTabObject;

// One field of a report band: what the template says about it, what painting sets while printing it, and the
// properties that report scripts may read and change under the field's name.
class RepFieldObject : public QObject
{
    Q_OBJECT
    // Written through the meta-object, these store a new value only when it differs from the current one.
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(int width READ getWidth WRITE setWidth)
    Q_PROPERTY(int height READ getHeight WRITE setHeight)
    Q_PROPERTY(int top READ getTop WRITE setTop)
    Q_PROPERTY(int left READ getLeft WRITE setLeft)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(int rotate MEMBER rotate)
    Q_PROPERTY(QColor fontColor MEMBER fontColor)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)

public:
    explicit RepFieldObject(QObject* parent = nullptr);
    ~RepFieldObject() override;

    // Fills the field from a field element; a null element (a comment or text node of a band) reads as an
    // element without attributes.
    void readXml(ReportEngine* engine, const QDomElement& element);

    void setName(const QString& text);
    void setCellBackground(const QColor& colour);
    void setPrintedTop(int top);
    bool isCrossTabCell() const;
    bool isVisible() const;
    // Evaluates the highlighting rules for the current record through the engine and sets the font's styles and
    // the two colours from them; without an engine nothing changes.
    void updateHighlighting();
    // The field's fragment for the HTML export: a style attribute for text fields, an image element for
    // picture fields, empty for every other kind.
    QString htmlStyle();
    // The same with the text printed in `printed` (a size fitted to the box) in place of the field's font.
    QString htmlStyle(const QFont& printed);

    static int readFieldType(const QDomElement& element);
    static int readAlignment(const QDomElement& element);

    Q_INVOKABLE int recNo() const;
    Q_INVOKABLE void setVisible(bool value);
    Q_INVOKABLE void setWidth(int value);
    Q_INVOKABLE int getWidth() const;
    Q_INVOKABLE void setHeight(int value);
    Q_INVOKABLE int getHeight() const;
    Q_INVOKABLE void setTop(int value);
    Q_INVOKABLE int getTop() const;
    Q_INVOKABLE void setLeft(int value);
    Q_INVOKABLE int getLeft() const;

    QString name;
    QString value;
    QRect rect;
    QColor borderTop;
    QColor borderBottom;
    QColor borderLeft;
    QColor borderRight;
    QColor borderColor;
    QColor fontColor;
    QColor backgroundColor;
    int renderingMode = 0;
    int borderWidth = 1;
    bool autoHeight = false;
    bool textWrap = false;
    int rotate = 0;
    int alignment = 0;
    QString borderStyle;
    QFont font;
    int fieldType = 0;
    QString format;
    QString highlighting;
    QString imgFormat;
    QString printing;
    int barcodeType = 0;
    int barcodeFrameType = 0;
    int barcodeHeight = 0;
    int ignoreAspectRatio = 0;
    QByteArray picture;
    RepBand* parentBand = nullptr;
    RepCrossTabObject* parentCrossTab = nullptr;
    int lineStartX = 0;
    int lineEndX = 0;
    int lineStartY = 0;
    int lineEndY = 0;
    bool arrowStart = false;
    bool arrowEnd = false;
    RepCrossTabObject* crossTab = nullptr;
    QColor savedFontColor;
    QColor savedBackgroundColor;
    // The record the field is being printed for; named apart from the script-visible recNo().
    int m_recNo = 0;
    int reportPage = 0;
    int printedTop = 0;
    ReportEngine* engine = nullptr;
    bool visible = true;

private:
    QString htmlAlignmentWord() const;
    QString htmlImage() const;
};
