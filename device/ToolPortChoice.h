#pragma once

#include <QList>
#include <QString>

// Which of the listed serial ports is the tool's: the first one whose USB vendor and product ids are the tool's.
class ToolPortChoice
{
public:
    static constexpr quint16 VendorId = 0x03EB;
    static constexpr quint16 ProductId = 0x6124;

    struct Candidate
    {
        QString portName;
        bool hasVendorId = false;
        quint16 vendorId = 0;
        bool hasProductId = false;
        quint16 productId = 0;
    };

    // The serial ports of the system, in the order Qt lists them.
    static QList<Candidate> AvailablePorts();
    // The name of the first candidate with the tool's ids, empty when none has them.
    static QString FirstToolPort(const QList<Candidate>& candidates);
};
