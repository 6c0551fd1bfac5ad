#pragma once

#include <QPaintDevice>
#include <QPaintEngine>

class QPrinter;

// A paint device that keeps nothing: it has the page size and resolution of a printer, so that text measured on it
// measures as on that printer, and every drawing call is dropped. HTML output lays its report out on one.
class RepMeasureDevice : public QPaintDevice
{
public:
    // `printer` gives the size and resolution; it must outlive the device and is never painted on.
    explicit RepMeasureDevice(QPrinter* printer);
    ~RepMeasureDevice() override;

    QPaintEngine* paintEngine() const override;

    // The metrics of a device of `pixels` at `dpi` dots per inch, 32 bits deep.
    static int metricOf(PaintDeviceMetric metric, const QSize& pixels, int dpi);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPrinter* m_printer;
    QPaintEngine* m_engine;
};
