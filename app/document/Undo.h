#pragma once
// Every change to the points, S0 or the titles as a step that can be undone and redone. Each
// function makes its change to the document (Document.h), which refits and refreshes, and
// records it; undoing or redoing a step makes the point it changed current. The keystrokes of
// one visit to a field are one step: a step merges with the one before while the keyboard focus
// stays where it was. The steps act on the current series, and undoing or redoing one makes its
// series current again.

#include <QUndoStack>
#include <cstdint>
#include <vector>

#include "app/document/Document.h"

namespace Undo {

QUndoStack& Stack();
// Adds Undo and Redo to the host's commands; call before the menus are built.
void RegisterCommands();

// Sets the point at position `at` (typed into a field: merges within one visit).
void SetPoint(std::int32_t at, double x, double y);
// Sets one point as a step of its own (a committed table cell).
void SetPointOnce(std::int32_t at, double x, double y);
// Sets S0 (typed into a field: merges within one visit).
void SetS0(const VellData::CommonError& s0);
// Sets S0 as a step of its own ("Use s as S0").
void SetS0Once(double s0);
// Sets the plot's titles, from `before` to `after` (typed into a field: merges within one visit).
void SetTitles(const Document::Titles& before, const Document::Titles& after);
// Sets how the plot looks (typed into a field, as the width: merges within one visit).
void SetLook(const PointsText::Look& look);
// Sets the errors of one point as a step of its own (a committed table cell); kNoError: none.
void SetErrors(std::int32_t at, double sy, double sx);
// Inserts the rows' points, with their errors, after position `after`; the last inserted
// becomes current.
void InsertPoints(std::int32_t after, VellData::Columns rows);
// Removes the points at the given positions (ascending), keeping at least one point: when
// every point is named, the first stays. The point after the first removed becomes current.
void RemovePoints(std::vector<std::int32_t> positions);

// Leaves the points at the given positions out of the fit (`in` false) or brings them back.
void SetIn(std::vector<std::int32_t> positions, bool in);
// Brings the points back when every one of them is out, else leaves them out.
void ToggleIn(std::vector<std::int32_t> positions);
// Fits only the points in the x range (the whole range: every point).
void SetRange(const VellData::FitRange& range);
// Fits the law (FitLaw.h).
void SetModel(LineFit::Model model);

// Fits the formula, with these starts and held values, in place of the law; an empty formula
// gives the law back. Typed into a field (`merging`), a visit's keystrokes are one step.
void SetFormula(const std::string& formula, const ParameterList::Values& start, const ParameterList::Values& hold, bool merging);

// Fits and draws the points in these coordinates, as a step of its own.
void SetCoordinates(const Coordinates::Asked& coordinates);
// Sets the quantities worked out from the fit (typed into a field: merges within one visit).
void SetQuantities(const std::vector<Quantity::Asked>& quantities);

// Adds a series of the sheet's points after the last, named `name`, and makes it current.
void AddSeries(PointsText::Sheet series);
// Removes series `s` (the document keeps one at least); undone, it comes back where it was.
void RemoveSeries(std::size_t s);
// Names series `s`; shows or hides it.
void SetSeriesName(std::size_t s, const std::string& name);
void SetSeriesShown(std::size_t s, bool shown);

// A live run's readings as they come: the first batch adds the run's series, made current
// after the last; each later one is appended to series `s`, the run's. The batches of one run
// are one step, "Measure Run 3", but for those after a save, which begin another.
void MeasureStart(PointsText::Sheet series);
void MeasureMore(std::size_t s, VellData::Columns rows);

// Replaces the points, S0 and titles by the sheet's in one step named `text` ("Import feder.csv").
void ReplaceAll(const QString& text, PointsText::Sheet sheet);

// Whether the document has had nothing done to it: one series of the start point (0, 0) alone,
// which is no measurement, and no step; points that come take its place.
bool Untouched();

// Forgets every step; the points as they are count as saved unless `unsaved`.
void Clear(bool unsaved = false);

}  // namespace Undo
