/*
 * Turns game records into one series of solve times per difficulty level and draws them as a dated
 * line chart with a legend, a duration axis and date ticks. SetGames builds the series with
 * ChartSeries, stores them in Shown and refreshes the screen-reader description. Each paint then
 * calls Draw, which asks Layout for the plot rectangle, the dot positions and the ticks. Layout
 * spreads crowding dots apart with SpreadDots, then bends the date axis so it follows the moved
 * dots. The only state the methods share is Shown.
 */
#include "StatisticsChart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The colours of levels 0..5, told apart also by colour-blind eyes (Okabe and Ito), with a
/// marker shape of their own so that colour is not the only sign.
constexpr std::array<QRgb, 6> LevelColors{0xFF009E73, 0xFF0072B2, 0xFFE69F00, 0xFFD55E00, 0xFFCC79A7, 0xFF666666};

constexpr int MarkerRadius = 3;
constexpr qint64 MinuteMs = 60 * 1000;
// Time units below are counted in half days: four of them make the two-day limit of DateTicks, and
// two make one day.
constexpr qint64 HalfDayMs = 12LL * 3600 * 1000;
/// The shortest span of the time axis: games of a few minutes spread over an hour.
constexpr qint64 ShortestSpanMs = 3600 * 1000;
/// The least distance between two dots, so that neither hides the other.
constexpr double DotGap = 2 * MarkerRadius + 3;

/// The level's marker centred on At: circle, square, diamond, triangle, triangle pointing down,
/// plus.
void DrawMarker(QPainter& Painter, int Level, const QPointF& At) {
    // The diamond and triangles reach one pixel past R so that they look as large as the circle
    // and square.
    const double R = MarkerRadius;
    switch (Level) {
        case 0: Painter.drawEllipse(At, R, R); break;
        case 1: Painter.drawRect(QRectF(At.x() - R, At.y() - R, 2 * R, 2 * R)); break;
        case 2: Painter.drawPolygon(QPolygonF{{At.x(), At.y() - R - 1}, {At.x() + R + 1, At.y()}, {At.x(), At.y() + R + 1}, {At.x() - R - 1, At.y()}}); break;
        case 3: Painter.drawPolygon(QPolygonF{{At.x(), At.y() - R - 1}, {At.x() + R + 1, At.y() + R}, {At.x() - R - 1, At.y() + R}}); break;
        case 4: Painter.drawPolygon(QPolygonF{{At.x(), At.y() + R + 1}, {At.x() + R + 1, At.y() - R}, {At.x() - R - 1, At.y() - R}}); break;
        // Level 5 and any level outside 0..4 get the plus, drawn as two bars two pixels thick.
        default:
            Painter.drawRect(QRectF(At.x() - R - 1, At.y() - 1, 2 * R + 2, 2));
            Painter.drawRect(QRectF(At.x() - 1, At.y() - R - 1, 2, 2 * R + 2));
            break;
    }
}

/// The moments of the date axis between First and Last (milliseconds since the epoch): whole
/// minutes or hours with the day when the span is under two days, else local midnights; at most
/// six, each with its label.
std::vector<std::pair<double, QString>> DateTicks(double First, double Last) {
    const double Span = Last - First;
    std::vector<std::pair<double, QString>> Ticks;
    const QDateTime Start = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(First));
    // Under 48 hours the ticks are clock times. Otherwise they are local midnights.
    if (Span < 4 * HalfDayMs) {
        int Step = 720;
        // Takes the first step that gives at most six ticks. For a 90-minute span, 1, 2, 5 and 10
        // minutes give 90, 45, 18 and 9 ticks, so the step is 15.
        for (int Minutes : {1, 2, 5, 10, 15, 30, 60, 120, 180, 360, 720})
            if (Span / (Minutes * MinuteMs) <= 6) {
                Step = Minutes;
                break;
            }
        // Rounds the start down to a multiple of Step minutes since midnight, dropping its
        // seconds. For 10:37 with Step 15, 637 / 15 * 15 = 630 gives 10:30. That tick lies before
        // First and is skipped below.
        const int FromMidnight = Start.time().hour() * 60 + Start.time().minute();
        QDateTime Tick(Start.date(), QTime(0, 0).addSecs(FromMidnight / Step * Step * 60));
        // QDateTime::addSecs carries past midnight into the next day.
        for (; Tick.toMSecsSinceEpoch() <= Last; Tick = Tick.addSecs(Step * 60))
            if (Tick.toMSecsSinceEpoch() >= First)
                Ticks.emplace_back(Tick.toMSecsSinceEpoch(), Tick.toString(MsgText(Msg::StatsChartHour)));
        return Ticks;
    }
    int Step = 365;
    // For a 20-day span, steps of 1 and 2 days give 20 and 10 ticks, and 7 gives under three, so
    // the step is a week. Spans too long for 182 days step by 365.
    for (int Days : {1, 2, 7, 14, 30, 61, 91, 182})
        if (Span / (Days * 2 * HalfDayMs) <= 6) {
            Step = Days;
            break;
        }
    // Starts at the midnight after First, so every day tick lies inside the span.
    for (QDate Day = Start.date().addDays(1); QDateTime(Day, QTime(0, 0)).toMSecsSinceEpoch() <= Last; Day = Day.addDays(Step))
        Ticks.emplace_back(QDateTime(Day, QTime(0, 0)).toMSecsSinceEpoch(), Day.toString(MsgText(Msg::StatsChartDay)));
    return Ticks;
}

/// The chart for screen readers: a chart with the widget's name and description.
QAccessibleInterface* ChartFactory(const QString& ClassName, QObject* Object) {
    // Qt asks the factory about every object. Null leaves classes other than the chart to Qt's own
    // interfaces.
    if (ClassName != QLatin1String(TStatisticsChart::staticMetaObject.className()) || !Object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Chart);
}

/// A step of the time axis that gives at most five steps up to Top seconds.
int TimeStep(double Top) {
    constexpr int Steps[] = {10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 14400, 28800, 86400};
    for (int Step : Steps)
        if (Top / Step <= 5) return Step;
    // Beyond the table, whole days rounded up. For Top 600000, 600000 / 5 / 86400 is about 1.39,
    // so the step is 2 days. For Top 700, the table gives 300, the first step with 700 / step ≤ 5.
    return static_cast<int>(std::ceil(Top / 5 / 86400)) * 86400;
}

}  // namespace

QString DurationText(int Seconds) {
    // 3725 gives 1:02:05 and 125 gives 2:05. Minutes are padded only when hours are shown.
    const int Hours = Seconds / 3600, Minutes = Seconds / 60 % 60, Rest = Seconds % 60;
    const auto TwoDigits = [](int Value) { return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0')); };
    if (Hours > 0) return QString::number(Hours) + u':' + TwoDigits(Minutes) + u':' + TwoDigits(Rest);
    return QString::number(Minutes) + u':' + TwoDigits(Rest);
}

std::vector<TChartSeries> ChartSeries(const QList<TGameRecord>& Games) {
    std::vector<TChartSeries> Series;
    for (int Level = VeryEasy; Level <= NotRated; ++Level) {
        TChartSeries One;
        One.Level = Level;
        One.Name = MsgText(DifficultyName(static_cast<TDifficulty>(Level)));
        // The level's number picks its colour, so Level must stay within the six entries of
        // LevelColors.
        One.Color = QColor::fromRgb(LevelColors[static_cast<std::size_t>(Level)]);
        // Games given up are left out. x is the moment in milliseconds since the epoch, y the
        // solve time in seconds.
        for (const TGameRecord& Game : Games)
            if (Game.Level == Level && !Game.GaveUp)
                One.Points.push_back(QPointF(static_cast<double>(Game.PlayedAt.toMSecsSinceEpoch()), Game.Seconds));
        // Stable, so games with the same moment keep their order in Games.
        std::stable_sort(One.Points.begin(), One.Points.end(),
                         [](const QPointF& A, const QPointF& B) { return A.x() < B.x(); });
        // Levels with no solves are dropped, so a series' index is not its level; Level keeps the
        // colour and marker.
        if (!One.Points.isEmpty()) Series.push_back(std::move(One));
    }
    return Series;
}

TStatisticsChart::TStatisticsChart(QWidget* Parent) : QWidget(Parent) {
    // A function-local static runs its initialiser once, so the factory is installed once however
    // many charts are made.
    static const bool Installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)Installed;
    setMinimumSize(400, 200);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // A stop of the Tab key, so that a screen reader reaches it and says what it shows.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(MsgText(Msg::StatsChartTitle));
    // Shown is still empty here, so the description is the no-solves message.
    setAccessibleDescription(DescribeChart(Shown));
}

void TStatisticsChart::SetGames(const QList<TGameRecord>& Games) {
    Shown = ChartSeries(Games);
    setAccessibleDescription(DescribeChart(Shown));
    // Only schedules a repaint; the layout is worked out again on every paint from Shown.
    update();
}

void TStatisticsChart::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Draw(Painter, rect());
}

// Wanted must be in ascending order. The result keeps that order, keeps neighbours at least Gap
// apart and stays within Left..Right.
std::vector<double> SpreadDots(const std::vector<double>& Wanted, double Gap, double Left, double Right) {
    const std::size_t Count = Wanted.size();
    if (Count == 0) return {};
    // When the dots cannot fit at Gap, the gap shrinks to fit. For example, 5 dots in 20 pixels
    // give a gap of 5.
    if (Count > 1) Gap = std::min(Gap, (Right - Left) / static_cast<double>(Count - 1));
    // Runs of dots that touch are placed as one, each run where its dots' wanted places are on
    // average; a run that then touches the run before joins it.
    struct TRun {
        std::size_t First, Count;
        // Dividing Sum by Count gives the start that centres the run on its dots' wanted places.
        double Sum;  ///< of each dot's wanted place less its offset in the run
        double Start = 0;
        void Place(double Gap, double Left, double Right) {
            // Clamped so the run's last dot still ends by Right.
            Start = std::clamp(Sum / static_cast<double>(Count), Left, Right - static_cast<double>(Count - 1) * Gap);
        }
    };
    std::vector<TRun> Runs;
    for (std::size_t Index = 0; Index < Count; ++Index) {
        Runs.push_back({Index, 1, Wanted[Index]});
        Runs.back().Place(Gap, Left, Right);
        while (Runs.size() > 1) {
            TRun& Before = Runs[Runs.size() - 2];
            const TRun Last = Runs.back();
            // The epsilon lets runs that exactly touch stay apart despite rounding.
            if (Before.Start + static_cast<double>(Before.Count) * Gap <= Last.Start + 1e-9) break;
            // In the merged run, each of Last's dots sits Before.Count gaps further on, so that
            // offset leaves each one's term of the sum. For dots wanted at 100 and 102 with Gap 9,
            // Sum becomes 100 + 102 - 9 = 193, Start 96.5, and the dots land at 96.5 and 105.5,
            // centred on 101.
            Before.Sum += Last.Sum - static_cast<double>(Before.Count * Last.Count) * Gap;
            Before.Count += Last.Count;
            Before.Place(Gap, Left, Right);
            // The merged run may now touch its own predecessor, so the loop checks again.
            Runs.pop_back();
        }
    }
    std::vector<double> Placed(Count);
    for (const TRun& Run : Runs)
        for (std::size_t Offset = 0; Offset < Run.Count; ++Offset)
            Placed[Run.First + Offset] = Run.Start + static_cast<double>(Offset) * Gap;
    return Placed;
}

QString DescribeChart(const std::vector<TChartSeries>& Shown) {
    if (Shown.empty()) return MsgText(Msg::StatsNoSolves);
    QStringList Levels;
    for (const TChartSeries& One : Shown) {
        // Points are sorted by time, so back() is the latest game, shown beside the best.
        double Best = One.Points.front().y();
        for (const QPointF& Point : One.Points) Best = std::min(Best, Point.y());
        Levels << FormatMsg(Msg::StatsChartLevel, {One.Name, QString::number(One.Points.size()),
                                                   DurationText(static_cast<int>(Best)),
                                                   DurationText(static_cast<int>(One.Points.back().y()))});
    }
    return Levels.join(QStringLiteral("; "));
}

TChartLayout TStatisticsChart::Layout(const QRect& Area, const QFontMetrics& Metrics) const {
    TChartLayout Layout;
    if (Shown.empty()) return Layout;
    // Every dot in the order of time, as series and index, for spreading them apart.
    struct TDot {
        double At;
        std::size_t Series, Index;
    };
    std::vector<TDot> Dots;
    double Top = 0;
    for (std::size_t Series = 0; Series < Shown.size(); ++Series)
        for (int Index = 0; Index < Shown[Series].Points.size(); ++Index) {
            const QPointF& Point = Shown[Series].Points[Index];
            Dots.push_back({Point.x(), Series, static_cast<std::size_t>(Index)});
            Top = std::max(Top, Point.y());
        }
    // Stable, so dots with equal moments keep series order.
    std::stable_sort(Dots.begin(), Dots.end(), [](const TDot& A, const TDot& B) { return A.At < B.At; });
    double First = Dots.front().At, Last = Dots.back().At;
    // This also covers a single game, where First equals Last and TimeX would divide by zero.
    if (Last - First < ShortestSpanMs) {  // a few minutes: an hour around them
        const double Middle = (First + Last) / 2;
        First = Middle - ShortestSpanMs / 2.0;
        Last = Middle + ShortestSpanMs / 2.0;
    } else {  // the first and last dots clear of the axes
        // Pads each end by 3% of the span, so a week's span gains about five hours on each side.
        const double Pad = (Last - First) * 0.03;
        First -= Pad;
        Last += Pad;
    }
    // At least 1 keeps Ceiling above zero when every time is 0. The ceiling rounds up to whole
    // steps, so Top 700 with Step 300 gives 900.
    Layout.Step = TimeStep(std::max(Top, 1.0));
    Layout.Ceiling = std::ceil(std::max(Top, 1.0) / Layout.Step) * Layout.Step;
    // The ceiling's label is the widest on the duration axis, so it sets the margin.
    const int LeftMargin = Metrics.horizontalAdvance(DurationText(static_cast<int>(Layout.Ceiling))) + 12;
    // The top leaves a line for the legend and the bottom a line for the date labels.
    Layout.Plot = QRectF(Area.left() + LeftMargin, Area.top() + Metrics.height() + 12, Area.width() - LeftMargin - 16,
                         Area.height() - 2 * Metrics.height() - 22);
    const QRectF& Plot = Layout.Plot;
    const auto TimeX = [&](double At) { return Plot.left() + (At - First) / (Last - First) * Plot.width(); };

    std::vector<double> Wanted;
    for (const TDot& Dot : Dots) Wanted.push_back(TimeX(Dot.At));
    // Dots of every series are spread together and only across. Half a gap is kept from each edge
    // so that markers are not cut off.
    const std::vector<double> Placed = SpreadDots(Wanted, DotGap, Plot.left() + DotGap / 2, Plot.right() - DotGap / 2);
    Layout.Dots.resize(Shown.size());
    for (std::size_t Series = 0; Series < Shown.size(); ++Series) Layout.Dots[Series].resize(Shown[Series].Points.size());
    for (std::size_t Index = 0; Index < Dots.size(); ++Index) {
        const TDot& Dot = Dots[Index];
        // Heights come from the seconds alone; spreading never moves a dot up or down.
        const double Seconds = Shown[Dot.Series].Points[static_cast<int>(Dot.Index)].y();
        Layout.Dots[Dot.Series][static_cast<int>(Dot.Index)] =
            QPointF(Placed[Index], Plot.bottom() - Seconds / Layout.Ceiling * Plot.height());
    }

    // The axis follows the dots where they were moved: a moment between two games lies between
    // their dots, and one beyond them where time puts it.
    std::vector<std::pair<double, double>> Knots{{First, Plot.left()}};
    for (std::size_t Index = 0; Index < Dots.size();) {
        std::size_t End = Index;
        double Sum = 0;
        // Dots sharing a moment make one knot at the mean of their placed x, so knot times
        // strictly rise between First and Last.
        for (; End < Dots.size() && Dots[End].At == Dots[Index].At; ++End) Sum += Placed[End];
        Knots.emplace_back(Dots[Index].At, Sum / static_cast<double>(End - Index));
        Index = End;
    }
    Knots.emplace_back(Last, Plot.right());
    const auto AxisX = [&Knots](double At) {
        // The end knots are left out of the search, so After always has a knot before it. Moments
        // beyond the outer dots then use the first or last pair.
        const auto After = std::upper_bound(Knots.begin() + 1, Knots.end() - 1, At,
                                            [](double Value, const auto& Knot) { return Value < Knot.first; });
        const auto& [T1, X1] = *After;
        const auto& [T0, X0] = *(After - 1);
        return T1 > T0 ? X0 + (At - T0) / (T1 - T0) * (X1 - X0) : X0;
    };
    double Free = Area.left();  // where the next label may start
    // A label is dropped when it would begin within one 'M' width of the last kept label, so the
    // first tick always shows.
    for (const auto& [At, Label] : DateTicks(First, Last)) {
        const double X = AxisX(At);
        const int Width = Metrics.horizontalAdvance(Label);
        // Plot.left() less the margin is Area.left(). A label may therefore run into the margin
        // but never past the plot's right edge.
        const double LabelX = std::clamp(X - Width / 2.0, Plot.left() - LeftMargin + 2, Plot.right() - Width);
        if (LabelX < Free) continue;
        Layout.Ticks.emplace_back(X, Label);
        Free = LabelX + Width + Metrics.horizontalAdvance(QLatin1Char('M'));
    }
    return Layout;
}

void TStatisticsChart::Draw(QPainter& Painter, const QRect& Area) const {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    // The font comes from the painter, not the widget, so Draw can paint on any device it is
    // given.
    const QFontMetrics Metrics(Painter.font());
    const QColor Ink = palette().color(QPalette::Text);
    const QColor Faint = palette().color(QPalette::Mid);
    Painter.setPen(Ink);
    if (Shown.empty()) {
        Painter.drawText(Area, Qt::AlignCenter, MsgText(Msg::StatsNoSolves));
        Painter.restore();
        return;
    }

    // The legend across the top.
    int X = Area.left() + 8;
    const int LegendY = Area.top() + 4 + Metrics.ascent() / 2;
    for (const TChartSeries& One : Shown) {
        Painter.setPen(One.Color);
        Painter.setBrush(One.Color);
        DrawMarker(Painter, One.Level, QPointF(X + MarkerRadius, LegendY));
        Painter.setPen(Ink);
        Painter.drawText(X + 2 * MarkerRadius + 4, LegendY + Metrics.ascent() / 2 - 1, One.Name);
        X += 2 * MarkerRadius + 4 + Metrics.horizontalAdvance(One.Name) + 16;
    }

    // this-> is needed because the local variable Layout hides the method of the same name.
    const TChartLayout Layout = this->Layout(Area, Metrics);
    const QRectF& Plot = Layout.Plot;
    Painter.setBrush(Qt::NoBrush);
    // Ceiling is a whole number of steps, so the last line lies on the plot's top. Ceiling is a
    // double, so Seconds / Ceiling does not truncate.
    for (int Seconds = 0; Seconds <= Layout.Ceiling; Seconds += Layout.Step) {
        const double Y = Plot.bottom() - Seconds / Layout.Ceiling * Plot.height();
        Painter.setPen(Faint);
        Painter.drawLine(QPointF(Plot.left(), Y), QPointF(Plot.right(), Y));
        Painter.setPen(Ink);
        Painter.drawText(QRectF(Area.left(), Y - Metrics.height() / 2.0, Plot.left() - Area.left() - 6, Metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, DurationText(Seconds));
    }
    for (const auto& [TickX, Label] : Layout.Ticks) {
        const int Width = Metrics.horizontalAdvance(Label);
        const double LabelX = std::clamp(TickX - Width / 2.0, static_cast<double>(Area.left() + 2), Plot.right() - Width);
        Painter.drawLine(QPointF(TickX, Plot.bottom()), QPointF(TickX, Plot.bottom() + 4));
        Painter.drawText(QPointF(LabelX, Plot.bottom() + 6 + Metrics.ascent()), Label);
    }
    Painter.drawLine(Plot.bottomLeft(), Plot.bottomRight());
    Painter.drawLine(Plot.bottomLeft(), Plot.topLeft());

    for (std::size_t Series = 0; Series < Shown.size(); ++Series) {
        const TChartSeries& One = Shown[Series];
        // Points and dots stay in time order through the spreading, so the line joins a level's
        // games in the order they were played.
        const QPolygonF& Line = Layout.Dots[Series];
        Painter.setPen(QPen(One.Color, 1.5));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(Line);
        Painter.setBrush(One.Color);
        for (const QPointF& Point : Line) DrawMarker(Painter, One.Level, Point);
    }
    // The focus frame is drawn only when painting the widget itself, not when Draw paints onto
    // another device.
    if (hasFocus() && Painter.device() == this) {
        QStyleOptionFocusRect Focus;
        Focus.initFrom(this);
        Focus.rect = Area.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &Painter, this);
    }
    Painter.restore();
}

}  // namespace gridlark
