/*
 * Turns the bytes of one serial port into points. Open sets the port and starts the clock, ReadAll
 * feeds arriving bytes to the line reader, and the points gather in new_ until Take or Choose
 * empties it.
 */
#include "app/live/LiveRecorder.h"

#include "app/live/SerialPorts.h"

LiveRecorder::LiveRecorder(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &LiveRecorder::ReadAll);
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Once open, a port fails for good: the device went away (a pseudo-terminal's other end
        // closing says "no tty" rather than "no resource"), or the system took it.
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !port_.isOpen()) return;
        // Bytes still buffered are read before the port closes, and the error's text is taken
        // before then too, as closing resets it.
        ReadAll();
        const QString why = SerialPorts::Why(QSerialPort::ResourceError, name_, port_.errorString());
        port_.close();
        if (onLost) onLost(why);
    });
}

bool LiveRecorder::Open(const QString& port, qint32 baud, QString& why) {
    Close();
    name_ = port;
    baud_ = baud;
    port_.setPortName(port);
    port_.setBaudRate(baud);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadOnly)) {
        why = SerialPorts::Why(port_.error(), port, port_.errorString());
        return false;
    }
    lines_ = LiveLines::Reader();
    new_ = {};
    clock_.start();
    return true;
}

void LiveRecorder::Close() {
    if (port_.isOpen()) {
        ReadAll();
        port_.close();
    }
}

void LiveRecorder::ReadAll() {
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty()) return;
    // One time serves the whole chunk: 2500000000 ns is fed as 2.5 s.
    lines_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), static_cast<double>(clock_.nsecsElapsed()) * 1e-9, new_.x, new_.y);
    if (onRead) onRead();
}

VellData::Columns LiveRecorder::Take() { return std::exchange(new_, VellData::Columns{}); }

// The result holds the points still pending as well, so new_ is emptied; a later Take would
// otherwise hand them out twice.
VellData::Columns LiveRecorder::Choose(std::int32_t x, std::int32_t y) {
    VellData::Columns all;
    lines_.Choose(x, y, all.x, all.y);
    new_ = {};
    return all;
}
