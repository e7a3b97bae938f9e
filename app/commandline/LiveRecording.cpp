/*
 * Records a serial device's readings without a window and writes them as text points to a file or
 * the standard output. The options are checked before the output and then the port are opened, so
 * a wrong one ends the run early. From then on the event loop drives everything: the recorder's
 * callbacks write each batch of points or report a lost port, and an optional timer ends the run.
 * Those paths share the count of points written and the exit status, and all of them stop through
 * one closure.
 */
#include "app/commandline/LiveRecording.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "app/live/LiveRecorder.h"
#include "app/live/SerialPorts.h"
#include "data/text/NumberText.h"
#include "framework/FileNames.h"

namespace CommandLine {

namespace {

// A whole number from 1 up, or nullopt.
std::optional<long long> countOf(const QString& text) {
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    // Zero, negative numbers and text that is no number all give nullopt, so "0" is refused just
    // as "abc" is.
    return ok && n >= 1 ? std::optional(n) : std::nullopt;
}

}  // namespace

int RecordLive(const QCommandLineParser& parser, const Options& o) {
    const QString port = parser.value(o.live);
    std::optional<long long> baud = 9600, most, seconds;
    if (parser.isSet(o.baud) && !(baud = countOf(parser.value(o.baud)))) return Fail(QStringLiteral("--baud \"%1\": give a speed, as 9600").arg(parser.value(o.baud)));
    if (parser.isSet(o.points) && !(most = countOf(parser.value(o.points)))) return Fail(QStringLiteral("--points \"%1\": give a count from 1").arg(parser.value(o.points)));
    if (parser.isSet(o.seconds) && !(seconds = countOf(parser.value(o.seconds)))) return Fail(QStringLiteral("--seconds \"%1\": give whole seconds from 1").arg(parser.value(o.seconds)));
    // With neither given, there is no limit here: recording goes on until the port is lost or a
    // write fails.
    if (most && seconds) return Fail(QStringLiteral("--seconds and --points go one at a time"));
    std::FILE* out = stdout;
    if (parser.isSet(o.out)) {
        out = std::fopen(FileNames::ToBytes(parser.value(o.out)).constData(), "wb");
        if (out == nullptr) return Fail(QStringLiteral("cannot write %1: %2").arg(parser.value(o.out), QString::fromLocal8Bit(std::strerror(errno))));
    }
    LiveRecorder recorder;
    QString why;
    if (!recorder.Open(port, static_cast<qint32>(*baud), why)) return Fail(why);
    std::fprintf(stderr, "vell: recording %s at %lld baud\n", qPrintable(port), *baud);
    std::fflush(stderr);

    long long written = 0;
    bool headed = false, toldSpeed = false, failed = false;
    int status = 0;
    // Every ending goes through here. The status is kept in a variable because the value exec()
    // returns is not used.
    auto finish = [&](int code) {
        status = code;
        recorder.Close();
        QCoreApplication::exit(code);
    };
    recorder.onRead = [&] {
        if (recorder.Lines().Garbled() && !toldSpeed) {
            toldSpeed = true;
            std::fprintf(stderr, "vell: %s\n", qPrintable(SerialPorts::WrongSpeed(static_cast<qint32>(*baud))));
        }
        const VellData::Columns points = recorder.Take();
        // A read may complete no point; the heading then waits, as the columns' names are looked
        // up with the first points.
        if (points.x.empty()) return;
        std::string text;
        if (!headed) {
            // The columns' names, where the lines give them, title the axes.
            headed = true;
            const LiveLines::Reader& lines = recorder.Lines();
            // A column outside the list of names gives an empty string, and its title line is then
            // left out.
            auto name = [&](std::int32_t c) { return c >= 0 && static_cast<std::size_t>(c) < lines.Names().size() ? lines.Names()[static_cast<std::size_t>(c)] : std::string(); };
            text = "# vell points\n# s0 = 0\n";
            const std::string x = lines.X() == LiveLines::kTime ? std::string("t, s") : name(lines.X()), y = name(lines.Y());
            if (!x.empty()) text += "# x = " + x + "\n";
            if (!y.empty()) text += "# y = " + y + "\n";
            text += "x\ty\n";
        }
        // A batch may hold more than is still wanted: with --points 5 and 3 written, a batch of 4
        // adds 2 and the rest are dropped.
        for (std::size_t i = 0; i < points.x.size() && (!most || written < *most); ++i, ++written) {
            NumberText::AppendShortest(text, points.x[i]);
            text += '\t';
            NumberText::AppendShortest(text, points.y[i]);
            text += '\n';
        }
        // Flushing after each batch lets a full disk show at once and keeps what was written if
        // the process is killed.
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
            failed = true;
            return finish(1);
        }
        if (most && written >= *most) finish(0);
    };
    recorder.onLost = [&](const QString& lost) {
        std::fprintf(stderr, "vell: %s\n", qPrintable(lost));
        finish(1);
    };
    // The seconds count from here, once the port is open. The closures hold locals by reference,
    // which live on while exec() runs below.
    if (seconds) QTimer::singleShot(std::chrono::seconds(*seconds), [&] { finish(0); });
    QCoreApplication::exec();
    std::fprintf(stderr, "vell: %lld points from %s; lines that were no reading: %zu\n", written, qPrintable(port), recorder.Lines().Skipped());
    if (failed) std::fprintf(stderr, "vell: cannot write the points: %s\n", std::strerror(errno));
    // Closing can fail too, and that failure then replaces the status; the standard output is left
    // open.
    if (out != stdout && std::fclose(out) != 0) return Fail(QStringLiteral("cannot write %1").arg(parser.value(o.out)));
    return status;
}

}  // namespace CommandLine
