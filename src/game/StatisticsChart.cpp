#include "StatisticsChart.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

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
constexpr qint64 HalfDayMs = 12LL * 3600 * 1000;

/// The level's marker centred on At: circle, square, diamond, triangle, triangle pointing down,
/// plus.
void DrawMarker(QPainter& Painter, int Level, const QPointF& At) {
    const double R = MarkerRadius;
    switch (Level) {
        case 0: Painter.drawEllipse(At, R, R); break;
        case 1: Painter.drawRect(QRectF(At.x() - R, At.y() - R, 2 * R, 2 * R)); break;
        case 2: Painter.drawPolygon(QPolygonF{{At.x(), At.y() - R - 1}, {At.x() + R + 1, At.y()}, {At.x(), At.y() + R + 1}, {At.x() - R - 1, At.y()}}); break;
        case 3: Painter.drawPolygon(QPolygonF{{At.x(), At.y() - R - 1}, {At.x() + R + 1, At.y() + R}, {At.x() - R - 1, At.y() + R}}); break;
        case 4: Painter.drawPolygon(QPolygonF{{At.x(), At.y() + R + 1}, {At.x() + R + 1, At.y() - R}, {At.x() - R - 1, At.y() - R}}); break;
        default:
            Painter.drawRect(QRectF(At.x() - R - 1, At.y() - 1, 2 * R + 2, 2));
            Painter.drawRect(QRectF(At.x() - 1, At.y() - R - 1, 2, 2 * R + 2));
            break;
    }
}

/// The moments of the date axis between First and Last (milliseconds since the epoch): whole
/// hours when the games span less than two days, else local midnights, at most six, each with
/// its label.
std::vector<std::pair<double, QString>> DateTicks(double First, double Last) {
    constexpr qint64 HourMs = 3600 * 1000;
    const double Span = Last - First;
    std::vector<std::pair<double, QString>> Ticks;
    const QDateTime Start = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(First));
    if (Span < 4 * HalfDayMs) {
        int Step = 1;
        for (int Hours : {1, 2, 3, 6, 12})
            if (Span / (Hours * HourMs) <= 6) {
                Step = Hours;
                break;
            }
        QDateTime Tick(Start.date(), QTime(Start.time().hour() / Step * Step, 0));
        for (; Tick.toMSecsSinceEpoch() <= Last; Tick = Tick.addSecs(Step * 3600))
            if (Tick.toMSecsSinceEpoch() >= First)
                Ticks.emplace_back(Tick.toMSecsSinceEpoch(), Tick.toString(MsgText(Msg::StatsChartHour)));
        return Ticks;
    }
    int Step = 365;
    for (int Days : {1, 2, 7, 14, 30, 61, 91, 182})
        if (Span / (Days * 2 * HalfDayMs) <= 6) {
            Step = Days;
            break;
        }
    for (QDate Day = Start.date().addDays(1); QDateTime(Day, QTime(0, 0)).toMSecsSinceEpoch() <= Last; Day = Day.addDays(Step))
        Ticks.emplace_back(QDateTime(Day, QTime(0, 0)).toMSecsSinceEpoch(), Day.toString(MsgText(Msg::StatsChartDay)));
    return Ticks;
}

/// A step of the time axis that gives at most five steps up to Top seconds.
int TimeStep(double Top) {
    constexpr int Steps[] = {10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 14400, 28800, 86400};
    for (int Step : Steps)
        if (Top / Step <= 5) return Step;
    return static_cast<int>(std::ceil(Top / 5 / 86400)) * 86400;
}

}  // namespace

QString DurationText(int Seconds) {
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
        One.Color = QColor::fromRgb(LevelColors[static_cast<std::size_t>(Level)]);
        for (const TGameRecord& Game : Games)
            if (Game.Level == Level && !Game.GaveUp)
                One.Points.push_back(QPointF(static_cast<double>(Game.PlayedAt.toMSecsSinceEpoch()), Game.Seconds));
        std::stable_sort(One.Points.begin(), One.Points.end(),
                         [](const QPointF& A, const QPointF& B) { return A.x() < B.x(); });
        if (!One.Points.isEmpty()) Series.push_back(std::move(One));
    }
    return Series;
}

TStatisticsChart::TStatisticsChart(QWidget* Parent) : QWidget(Parent) {
    setMinimumSize(400, 200);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TStatisticsChart::SetGames(const QList<TGameRecord>& Games) {
    Shown = ChartSeries(Games);
    update();
}

void TStatisticsChart::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Draw(Painter, rect());
}

void TStatisticsChart::Draw(QPainter& Painter, const QRect& Area) const {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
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

    // The plot: time left to right, seconds bottom to top from 0.
    double First = Shown.front().Points.front().x(), Last = First, Top = 0;
    for (const TChartSeries& One : Shown)
        for (const QPointF& Point : One.Points) {
            First = std::min(First, Point.x());
            Last = std::max(Last, Point.x());
            Top = std::max(Top, Point.y());
        }
    if (Last - First < 1000) {  // one moment: half a day either side
        First -= HalfDayMs;
        Last += HalfDayMs;
    } else {  // the first and last dots clear of the axes
        const double Pad = (Last - First) * 0.03;
        First -= Pad;
        Last += Pad;
    }
    const int Step = TimeStep(std::max(Top, 1.0));
    const double Ceiling = std::ceil(std::max(Top, 1.0) / Step) * Step;
    const int LeftMargin = Metrics.horizontalAdvance(DurationText(static_cast<int>(Ceiling))) + 12;
    const QRectF Plot(Area.left() + LeftMargin, Area.top() + Metrics.height() + 12,
                      Area.width() - LeftMargin - 16, Area.height() - 2 * Metrics.height() - 22);
    const auto ToScreen = [&](const QPointF& Point) {
        return QPointF(Plot.left() + (Point.x() - First) / (Last - First) * Plot.width(),
                       Plot.bottom() - Point.y() / Ceiling * Plot.height());
    };

    Painter.setBrush(Qt::NoBrush);
    for (int Seconds = 0; Seconds <= Ceiling; Seconds += Step) {
        const double Y = Plot.bottom() - Seconds / Ceiling * Plot.height();
        Painter.setPen(Faint);
        Painter.drawLine(QPointF(Plot.left(), Y), QPointF(Plot.right(), Y));
        Painter.setPen(Ink);
        Painter.drawText(QRectF(Area.left(), Y - Metrics.height() / 2.0, LeftMargin - 6, Metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, DurationText(Seconds));
    }
    for (const auto& [At, Label] : DateTicks(First, Last)) {
        const double TickX = ToScreen(QPointF(At, 0)).x();
        const int Width = Metrics.horizontalAdvance(Label);
        const double LabelX = std::clamp(TickX - Width / 2.0, Plot.left() - LeftMargin + 2, Plot.right() - Width);
        Painter.drawLine(QPointF(TickX, Plot.bottom()), QPointF(TickX, Plot.bottom() + 4));
        Painter.drawText(QPointF(LabelX, Plot.bottom() + 6 + Metrics.ascent()), Label);
    }
    Painter.drawLine(Plot.bottomLeft(), Plot.bottomRight());
    Painter.drawLine(Plot.bottomLeft(), Plot.topLeft());

    for (const TChartSeries& One : Shown) {
        QPolygonF Line;
        for (const QPointF& Point : One.Points) Line << ToScreen(Point);
        Painter.setPen(QPen(One.Color, 1.5));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(Line);
        Painter.setBrush(One.Color);
        for (const QPointF& Point : Line) DrawMarker(Painter, One.Level, Point);
    }
    Painter.restore();
}

}  // namespace gridlark
