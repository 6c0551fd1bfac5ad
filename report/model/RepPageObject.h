#pragma once

#include "RepSqlSettings.h"

#include <QColor>
#include <QDomElement>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class ReportEngine;
class RepDsAbstract;
class RepFieldObject;
class RepSql;
struct RepBand;

// One page of a report template: sheet size, margins, orientation, frame and watermark, the bands it owns, its
// data sources once they are created, and the number of sheets it printed.
class RepPageObject : public QObject
{
    Q_OBJECT

public:
    explicit RepPageObject(QObject* parent = nullptr);
    ~RepPageObject() override;

    // Reads a "Report" element: its attributes, then one band per "ReportBand" child.
    void readXml(ReportEngine* engine, const QDomElement& element);

    Q_INVOKABLE void setVisible(bool value);
    bool isVisible() const;

    int maxBandNo(int type) const;
    RepBand* getBand(int type, int bandNo, int groupLevel) const;
    QList<RepFieldObject*> crossTabFields() const;
    int crossTabPageCount() const;
    void resetCrossTabs();
    void setPagesCount(quint16 count);
    quint16 pagesCount() const;

    int pageNo = 0;
    int orientation = 0;
    int pageHeight = 1188;
    int pageWidth = 840;
    int marginsLeft = 40;
    int marginsRight = 40;
    int marginsTop = 40;
    int marginsBottom = 40;
    bool border = false;
    int borderWidth = 1;
    QColor borderColor;
    QString borderStyle;
    bool watermark = false;
    float watermarkOpacity = 1.0f;
    QPixmap watermarkPixmap;
    RepDsAbstract* dataSource = nullptr;
    RepSql* sqlSource = nullptr;
    RepSqlSettings sqlConnection;
    QList<RepBand*> bands;
    bool visible = true;
    // Named apart from pagesCount().
    quint16 m_pagesCount = 0;
};
