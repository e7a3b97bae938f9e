/*
 * Lists the serial ports for the user to choose from and turns port errors into advice. List marks
 * a port as likely by its USB vendor id and puts such ports first; Why picks its message by the
 * kind of error.
 */
#include "app/live/SerialPorts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <unistd.h>

namespace SerialPorts {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SerialPorts)
};

// Boards and USB-serial chips by their vendor id: Arduino's own, and the chips on its clones and
// on ESP32 boards.
struct Known {
    quint16 vendor;
    const char* name;
};
constexpr Known kKnown[] = {{0x2341, "Arduino"}, {0x2A03, "Arduino"}, {0x1A86, "CH340"}, {0x10C4, "CP210x"}, {0x303A, "ESP32"}, {0x0403, "FTDI"}, {0x239A, "Adafruit"}};

}  // namespace

std::vector<Port> List() {
    std::vector<Port> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The shown text starts as the bare name and gains a description only if there is one.
        Port p{info.portName(), info.portName(), false};
        QString what = info.description();
        if (info.hasVendorIdentifier())
            for (const Known& k : kKnown)
                if (k.vendor == info.vendorIdentifier()) {
                    p.likely = true;
                    // The board's name is put in front unless the description has it: "USB Serial"
                    // from vendor 0x1A86 becomes "CH340 USB Serial", while "Arduino Uno" stays.
                    if (!what.contains(QLatin1String(k.name), Qt::CaseInsensitive)) what = QLatin1String(k.name) + (what.isEmpty() ? QString() : QStringLiteral(" ") + what);
                }
        if (!what.isEmpty()) p.shown += QStringLiteral(" — ") + what;
        ports.push_back(std::move(p));
    }
    // The stable sort keeps the system's order within the likely ports and within the rest.
    std::stable_sort(ports.begin(), ports.end(), [](const Port& a, const Port& b) { return a.likely > b.likely; });
    return ports;
}

// The system's own words in `detail` appear only in the default case.
QString Why(QSerialPort::SerialPortError error, const QString& port, const QString& detail) {
    switch (error) {
        case QSerialPort::NoError: return {};
        case QSerialPort::DeviceNotFoundError: return Tr::tr("There is no device at %1: is it plugged in? Choose it again from the list.").arg(port);
        case QSerialPort::PermissionError: {
            // Not ours to open, or held by another program.
            const QString path = port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
            // Qt reports the same error for missing rights and for a port already held, so the
            // device file's access rights tell the two apart.
            if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0)
                return Tr::tr("You may not use %1: add yourself to the group dialout (sudo usermod -aG dialout $USER), then log out and in.").arg(port);
            return Tr::tr("%1 is in use by another program, such as the Arduino IDE's serial monitor: close it.").arg(port);
        }
        case QSerialPort::ResourceError: return Tr::tr("The device on %1 went away (unplugged?). The points read stay; plug it in and Start goes on.").arg(port);
        default: return Tr::tr("%1 cannot be read: %2.").arg(port, detail);
    }
}

QString WrongSpeed(qint32 baud) { return Tr::tr("The lines do not read at %1 baud; is the speed right?").arg(baud); }

}  // namespace SerialPorts
