/*
 * Lists the system's serial ports as plain candidates and picks the tool's port from any such
 * list, so the pick also works on a list built without real ports.
 */
#include "ToolPortChoice.h"

#include <QSerialPortInfo>

QList<ToolPortChoice::Candidate> ToolPortChoice::AvailablePorts()
{
    QList<Candidate> candidates;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports) {
        candidates.append({info.portName(), info.hasVendorIdentifier(), info.vendorIdentifier(),
                           info.hasProductIdentifier(), info.productIdentifier()});
    }
    return candidates;
}

QString ToolPortChoice::FirstToolPort(const QList<Candidate>& candidates)
{
    for (const Candidate& candidate : candidates) {
        // Both ids must be present: a port without a vendor id keeps vendorId 0 and never matches.
        if (candidate.hasVendorId && candidate.hasProductId && candidate.vendorId == VendorId &&
            candidate.productId == ProductId)
            return candidate.portName;
    }
    return {};
}
