#pragma once
// The document the program works on: its series of points, each with the fit asked of it and
// that fit's result; the titles of the plot and its axes; how the plot looks; and the file it
// came from. Up to PointsText::kMostSeries series, one of them current: the one the Points
// dialog and the table show and edit, and the plot shows over the others.
//
// Every change goes through the document: a change of a series' points or S0 refits that series,
// a change of the titles or the look refits nothing. Each change tells the listeners what it
// changed; the windows follow from there (VellMain, the program's face of the document). Undo
// steps are changes like any other (Undo.h).

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fit/LawRows.h"
#include "data/fit/Coordinates.h"
#include "data/fit/FitResult.h"
#include "data/fit/FormulaFit.h"
#include "data/fit/LineFit.h"
#include "data/fit/Quantity.h"
#include "data/formula/Formula.h"
#include "data/formula/ParameterList.h"
#include "data/points/CommonError.h"
#include "data/points/VellData.h"
#include "data/text/Sheet.h"

class Document {
public:
    // The plot's title and axis titles, which the points file keeps with the points.
    struct Titles {
        std::string title, x, y;
        bool operator==(const Titles&) const = default;
    };

    // A series: points, the fit asked of them, and its result. The fit takes the points that are
    // in it (VellData.h) and in its x range.
    struct Series {
        std::shared_ptr<VellData::Data> points = VellData::NewData();  // the cursor is the current point
        LineFit::Request request;  // S0 among it
        // S0 as a share of each point's |y| ("2 %"), request.s0 then 0; 0 for none.
        double s0percent = 0;
        VellData::CommonError S0() const { return {request.s0, s0percent}; }
        // A formula of one's own fitted in place of the law (Formula.h), empty for none, with
        // the start values and the values it holds, by name.
        std::string formula;
        ParameterList::Values start, hold;
        // The quantities worked out from the fit (Quantity.h).
        std::vector<Quantity::Asked> quantities;
        // The coordinates the points are fitted and drawn in (Coordinates.h), and the points in
        // them: `points` itself where they are the measured ones.
        Coordinates::Asked coordinates;
        std::shared_ptr<VellData::Data> drawn = points;
        // The coordinates read, none where they are the measured ones.
        const std::optional<Coordinates::Transform>& Transformed() const { return transform_; }
        VellData::FitRange range;
        // The fit of the points as they are: as the line's fit gives it, and as every fit's
        // result says it (FitResult.h), which is what the windows show.
        LineFit::Result result;
        FitResult::Result fit;
        std::string name;
        bool shown = true;         // on the plot
        std::int32_t style = 0;    // its colour and marker there (SeriesStyle.h)
        // A formula's fit runs aside (Document::FitAside): `fit` is the last one until it ends.
        bool refitting = false;

        // Fits the points as the request asks.
        void Refit();
        // The same after the current point alone changed its x or y.
        void RefitPoint();
        // The formula to fit, with its starts and held values; starts that changed are where
        // the next fit starts from, not the last answer. Refits nothing.
        void SetFormula(const std::string& text, const ParameterList::Values& starts, const ParameterList::Values& held);
        // The next fit starts afresh, not from the last answer; a fit running aside is dropped.
        void Forget();

    private:
        friend class Document;
        // A law's points in its coordinates, kept for the next fit (LawRows.h).
        LawRows::Kept lawRows_;
        // The formula parsed, and the last answer, from which the next fit starts.
        void RefitFormula();
        std::shared_ptr<const Formula::Parsed> parsed_;
        std::vector<double> answer_;
        // The coordinates read, the points put in them, and the request as the fit takes it: S0
        // already carried into the points' own errors there, as a share of |y| always is.
        void Transform();
        LineFit::Request Fitted() const;
        std::optional<Coordinates::Transform> transform_;
        // The fit running aside, which setting `stop` ends; none when none runs.
        struct Aside {
            std::atomic<bool> stop{false};
        };
        std::shared_ptr<Aside> aside_;
        bool again_ = false;  // the points changed while it ran
    };

    // What a change changed, as bits.
    enum Change : unsigned {
        kCursor = 1,     // the current point moved
        kPoints = 2,     // points, their errors, S0 or what is fitted, and with them the fit
        kTitles = 4,
        kLook = 8,
        kReplaced = 16,  // the whole document, from a file or a sheet
        kSeries = 32,    // a series added or removed, named, shown or hidden, or made current
    };

    // The program's one document: one series of one point (0, 0), S0 0, no titles.
    static Document& The();

    // A formula's fit that must search for its start values can take seconds: once allowed,
    // such a fit runs on another thread, its series keeping the last result and `refitting` set
    // until the new one comes back to this thread, as a change of the points. Until then (the
    // command line, the tests) every fit is made at once.
    void FitAside();
    // Stops every fit running aside; each such series then has no result (Why::stopped).
    void StopFits();
    // Whether some series' fit runs aside.
    bool Refitting() const;

    const std::vector<Series>& AllSeries() const { return series_; }
    std::size_t CurrentIndex() const { return current_; }
    const Series& Current() const { return series_[current_]; }
    // The current series' list, whose cursor the Points dialog moves.
    VellData::Data& Points() { return *series_[current_].points; }
    const Titles& GetTitles() const { return titles_; }
    const PointsText::Look& GetLook() const { return look_; }
    // A count of fits so far, and of changes of the current series: what follows the current
    // fit need not be worked out again while it stays.
    std::uint64_t FitCount() const { return fits_; }

    // Where the document came from and was saved to: empty before the first save; what writing
    // over that file would lose ("its other 17 columns"), empty when vell's writer keeps it
    // whole; and the name it has until it is saved ("Untitled 1").
    QString path;
    QStringList losses;
    QString untitled;
    // The file's name, or the untitled one.
    QString Name() const;

    // The points, S0, titles and look as they are now, into a sheet whose vectors are reused
    // where they have room: the first series in the sheet, the others in its `more`.
    void CopySheet(PointsText::Sheet& into) const;
    PointsText::Sheet Sheet() const;
    // The points of series `s` at the given positions (ascending), with their errors and flags
    // as far as any of them has them.
    void PointsAt(std::size_t s, const std::vector<std::int32_t>& positions, VellData::Columns& rows) const;

    // Changes to series `s`; each refits it and tells the listeners.
    // Sets a point and makes it current; a point just added comes into the fit with it, and
    // `fresh` makes it just added again (undoing its first typing).
    void SetPoint(std::size_t s, std::int32_t at, double x, double y, bool fresh = false);
    void SetErrors(std::size_t s, std::int32_t at, double sy, double sx);  // and makes it current
    void SetS0(std::size_t s, const VellData::CommonError& s0);
    // Takes the point at positions[i] (ascending) into the fit when in[i], else leaves it out.
    void SetIn(std::size_t s, const std::vector<std::int32_t>& positions, const std::vector<bool>& in);
    void SetRange(std::size_t s, const VellData::FitRange& range);
    // The law, or where `formula` is given that formula in its place.
    void SetModel(std::size_t s, LineFit::Model model, const std::string& formula = {});
    // The coordinates series `s` is fitted and drawn in.
    void SetCoordinates(std::size_t s, const Coordinates::Asked& coordinates);
    // The titles of the axes in series `s`'s coordinates, as its fit's units follow them.
    Titles FittedTitles(std::size_t s) const;
    // The quantities worked out from series `s`'s fit.
    void SetQuantities(std::size_t s, const std::vector<Quantity::Asked>& quantities);
    // The formula fitted in place of the law (empty: the law), with its starts and held values.
    void SetFormula(std::size_t s, const std::string& formula, const ParameterList::Values& start, const ParameterList::Values& hold);
    // Inserts the rows after position `after`; the last inserted becomes current. One point
    // (0, 0) after the current one is a point just added: out of the fit until it is typed.
    void Insert(std::size_t s, std::int32_t after, const VellData::Columns& rows);
    // Appends the rows after the last point, the last of them current: readings as they come.
    void Append(std::size_t s, const VellData::Columns& rows);
    // Inserts the rows so that row i ends at positions[i] (the inverse of Remove); the first
    // becomes current.
    void InsertAt(std::size_t s, const std::vector<std::int32_t>& positions, const VellData::Columns& rows);
    // Removes the points at the given positions (ascending), then makes `current` current.
    void Remove(std::size_t s, const std::vector<std::int32_t>& positions, std::int32_t current);
    // Makes the point at `at` of the current series current (1 <= at <= mn), else nothing.
    void GoTo(std::int32_t at);

    // The series: made current; one added at `at` from the sheet's points, S0, range, law and
    // name (its `more` passed over), made current; one removed, the document keeping one at
    // least; named; shown or hidden.
    void SetCurrent(std::size_t s);
    void InsertSeries(std::size_t at, const PointsText::Sheet& series);
    void RemoveSeries(std::size_t s);
    void SetName(std::size_t s, const std::string& name);
    void SetShown(std::size_t s, bool shown);
    // Series `s` as a sheet of its own: its points with their errors and flags, S0, range, law,
    // name and whether it is shown.
    PointsText::Sheet SeriesSheet(std::size_t s) const;
    // Series `s`'s name, or where it has none, its place: "Series 2".
    QString SeriesName(std::size_t s) const;

    void SetTitles(const Titles& titles);
    // The look changes no result: nothing is refitted.
    void SetLook(const PointsText::Look& look);

    // The sheet becomes the document: its series (Sheet.h), the first current, with their points,
    // errors and flags, point 1 current; S0 when it has one; its law; its titles; its look when
    // it has one.
    void Replace(const PointsText::Sheet& sheet);
    // The same, the sheet emptied as soon as the list holds its points: a large file's points
    // are then never in memory three times over (the sheet, the list and the table's index).
    void Take(PointsText::Sheet&& sheet);
    // The points with S0 when given, as Replace does with a sheet of them.
    void Load(const VellData::Columns& points, std::optional<double> s0);

    // Called with the bits of what changed, after every change.
    void OnChange(std::function<void(unsigned changes)> listener);

private:
    Document();
    void Changed(unsigned changes);
    // Series `s` refitted after a change of its points or S0, or of its current point alone;
    // then Changed.
    void Refitted(std::size_t s, unsigned changes, bool onePoint = false);
    Series& At(std::size_t s) { return series_[s]; }
    void Loaded(const PointsText::Sheet& sheet);
    // The sheet's series settings into a series, and the series into a sheet's.
    static void SetUp(Series& series, const PointsText::Sheet& sheet);
    void CopySeries(const Series& series, PointsText::Sheet& into) const;
    // The least style no series has.
    std::int32_t FreeStyle() const;

    // Runs the fit aside for the series holding `aside`, and takes its result when it ends.
    void RunAside(std::shared_ptr<Series::Aside> aside, std::shared_ptr<const Formula::Parsed> formula, FormulaFit::Points points,
                  FormulaFit::Request request);
    void Finished(const Series::Aside* aside, FitResult::Result fit);

    bool aside_ = false;
    std::vector<Series> series_;
    std::size_t current_ = 0;
    Titles titles_;
    PointsText::Look look_;
    std::uint64_t fits_ = 0;
    std::vector<std::function<void(unsigned)>> listeners_;
};
