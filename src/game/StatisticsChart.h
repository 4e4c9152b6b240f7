// TStatisticsChart: the solve times of each level over time, drawn with QPainter. One line with a
// dot per solved game for each level that has one, a legend of the levels above, the dates
// below and the times (m:ss) on the left.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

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

class TStatisticsChart final : public QWidget {
    Q_OBJECT

public:
    explicit TStatisticsChart(QWidget* Parent = nullptr);

    /// Shows the solved games of Games.
    void SetGames(const QList<TGameRecord>& Games);
    const std::vector<TChartSeries>& Series() const { return Shown; }

    /// The whole chart onto Painter within Area: the widget's own painting, and a picture for
    /// whoever wants one.
    void Draw(QPainter& Painter, const QRect& Area) const;

    QSize sizeHint() const override { return {600, 260}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::vector<TChartSeries> Shown;
};

}  // namespace gridlark
