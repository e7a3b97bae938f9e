#pragma once
// The serial ports a measuring device may be on, and what goes wrong with them, in plain words.

#include <QSerialPort>
#include <QString>
#include <vector>

namespace SerialPorts {

struct Port {
    QString name;   // as it is opened: "ttyACM0", "/dev/pts/3"
    QString shown;  // "ttyACM0 — Arduino Uno"
    bool likely = false;  // a board a lab measures with, known by its USB ids
};

// The ports there are, the likely ones first.
std::vector<Port> List();

// The speeds a device is usually set to, the Arduino's own first.
inline constexpr qint32 kSpeeds[] = {9600, 115200, 57600, 38400, 19200, 4800, 2400, 1200, 230400, 250000, 500000, 1000000, 2000000};

// Why a port did not open, or stopped, in words that say what to do; `detail` is the system's
// own words, for a failure of no usual kind.
QString Why(QSerialPort::SerialPortError error, const QString& port, const QString& detail);
// The lines do not read as text at this speed.
QString WrongSpeed(qint32 baud);

}  // namespace SerialPorts
