// The picture of progress: answers a day as bars and the share of them
// right as a line, over the last kDaysShown days, drawn with QPainter.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "progress.h"

class ProgressChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDaysShown = 28;
    explicit ProgressChart(QWidget* parent = nullptr);

    // The days with answers (any order) and the last day to show.
    void SetDays(std::vector<practice::DayTally> days, std::int64_t today);
    // The tally of each shown day, oldest first (0 answers where none).
    std::vector<practice::DayTally> ShownDays() const;

    QSize sizeHint() const override { return {560, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<practice::DayTally> days_;
    std::int64_t today_ = 0;
};
