// TStatisticsChart: the solve times of each level over time, drawn with QPainter. One line with a
// dot per solved game for each level that has one, a legend of the levels above, the dates
// below and the times (m:ss) on the left. For screen readers it is a chart named by its title
// whose description tells each level's solves, best and latest time.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

#include "storage/GameStatistics.h"

namespace gridlark {

/// Seconds as the statistics show them: "m:ss", or "h:mm:ss" from an hour on.
QString DurationText(int Seconds);

/// One level's solved games in the order they ended: x the end (milliseconds since the epoch),
/// y the seconds taken.
struct TChartSeries {
    int Level = 0;
    QString Name;   ///< the level's display name
    QColor Color;   ///< the level's colour, the same in the legend
    QList<QPointF> Points;
};

/// The series of Games: one per level 0..5 that has a solved game, in level order; given-up
/// games are left out.
std::vector<TChartSeries> ChartSeries(const QList<TGameRecord>& Games);

/// Where the pieces of a chart fall within an area.
struct TChartLayout {
    QRectF Plot;                ///< the plotting area inside the axes
    double Ceiling = 1;         ///< the seconds at the top of the plot
    int Step = 10;              ///< the seconds between the time axis's lines
    std::vector<QPolygonF> Dots;  ///< per series shown, its dots in the order of their games
    /// The moments labelled below the plot, left to right: x and label; none overlaps another.
    std::vector<std::pair<double, QString>> Ticks;
};

/// The screen x of dots wanted at Wanted (ascending), moved apart the least so that no two are
/// closer than Gap, within Left..Right; when the room is too small for that gap, spaced evenly
/// over it. Order is kept.
std::vector<double> SpreadDots(const std::vector<double>& Wanted, double Gap, double Left, double Right);

/// What a screen reader says of Shown: per level, its solves, best and latest time; or that
/// nothing is solved yet.
QString DescribeChart(const std::vector<TChartSeries>& Shown);

class TStatisticsChart final : public QWidget {
    Q_OBJECT

public:
    explicit TStatisticsChart(QWidget* Parent = nullptr);

    /// Shows the solved games of Games, and describes them for screen readers.
    void SetGames(const QList<TGameRecord>& Games);
    const std::vector<TChartSeries>& Series() const { return Shown; }

    /// The whole chart onto Painter within Area: the widget's own painting, and a picture for
    /// whoever wants one.
    void Draw(QPainter& Painter, const QRect& Area) const;
    /// Where Draw puts the pieces within Area, its texts measured with Metrics. Time runs left to
    /// right and the seconds bottom to top from 0; dots are placed by the moment their games
    /// ended, moved apart where they would hide one another (several games in a few minutes).
    /// The time axis spans an hour at least, labelled at whole days, or at whole hours or
    /// minutes with the day while the games span less than two days.
    TChartLayout Layout(const QRect& Area, const QFontMetrics& Metrics) const;

    QSize sizeHint() const override { return {600, 260}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::vector<TChartSeries> Shown;
};

}  // namespace gridlark
