#pragma once
// File › Measure Live…: a device's readings over a serial port, plotted, tabled and fitted as
// they come. The window lists the ports, the likely boards first, and the usual speeds, the
// Arduino's 9600 first, any other typed; Start begins a new series ("Run 3") beside the others,
// Stop ends it. The lines decide the columns, which the window shows and lets the user choose
// (another choice takes the run's every reading again). The document takes the readings at the
// screen's pace however fast they come, each batch one undo step with the run's others, and the
// recovery journal takes each as it comes (Recovery::Journal). A device that goes away, a port
// that will not open and lines of the wrong speed are said in plain words; the points read
// stay.

#include <QString>

class QWidget;

namespace LiveWindow {

// Adds "Files.MeasureLive", which opens the window; call before the menus are built.
void RegisterCommands();
// Opens the one "Measure Live" window, or brings it to the front.
void Open();
QWidget* Window();
// Starts a run on the port at the speed, as Start does; false, with why said in the window,
// when the port does not open.
bool Start(const QString& port, qint32 baud);
// Ends the run, as Stop does; nothing when none runs.
void Stop();
bool Running();

}  // namespace LiveWindow
