#pragma once
// A measuring device for the tests, with no hardware: a pseudo-terminal whose port the program
// opens as a serial port, and whose other end the test writes the device's lines into.
// Unplugging it closes that end, as a pulled cable takes the port away.

#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class FakeDevice {
public:
    FakeDevice() {
        // Not inherited: the program started as a process of its own must not hold the device open.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        port_ = QString::fromLocal8Bit(::ptsname(master_));
        // Held open, and raw, so that what is written before the program reads waits whole.
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        if (slave_ >= 0 && ::tcgetattr(slave_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(slave_, TCSANOW, &raw);
        }
    }
    ~FakeDevice() { Unplug(); }
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    bool Ok() const { return master_ >= 0 && slave_ >= 0; }
    QString Port() const { return port_; }
    bool Write(const QByteArray& bytes) {
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t n = ::write(master_, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
            if (n <= 0) return false;
            at += n;
        }
        return true;
    }
    // Both ends go, as with a pulled cable.
    void Unplug() {
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
        master_ = slave_ = -1;
    }

private:
    int master_ = -1, slave_ = -1;
    QString port_;
};
