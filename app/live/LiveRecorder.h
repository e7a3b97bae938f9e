#pragma once
// A device's readings as they come over a serial port: the port opened at a speed, its lines
// read into points (LiveLines.h) against the time since the port opened, and what went wrong
// said in words (SerialPorts.h).

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <functional>

#include "data/points/Columns.h"
#include "data/text/LiveLines.h"

class LiveRecorder : public QObject {
    Q_OBJECT
public:
    explicit LiveRecorder(QObject* parent = nullptr);

    // Opens the port ("ttyACM0" or a path) at `baud`; false with why not.
    bool Open(const QString& port, qint32 baud, QString& why);
    void Close();
    bool IsOpen() const { return port_.isOpen(); }
    QString PortName() const { return name_; }
    qint32 Baud() const { return baud_; }

    // The points read and not yet taken; moved out.
    const VellData::Columns& Pending() const { return new_; }
    VellData::Columns Take();
    // Every point read since the port opened, in the columns chosen (LiveLines::kTime for the
    // time): all of them again, the points not yet taken among them.
    VellData::Columns Choose(std::int32_t x, std::int32_t y);
    const LiveLines::Reader& Lines() const { return lines_; }

    // Called after bytes came and were read (points or not); and once when the port fails or
    // the device goes away, with why.
    std::function<void()> onRead;
    std::function<void(const QString& why)> onLost;

private:
    void ReadAll();

    QSerialPort port_;
    QString name_;
    qint32 baud_ = 9600;
    QElapsedTimer clock_;
    LiveLines::Reader lines_;
    VellData::Columns new_;
};
