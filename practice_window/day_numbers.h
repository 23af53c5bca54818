// Days as practice counts them: whole local days since 1970-01-01.
#pragma once

#include <QDate>
#include <QDateTime>

#include <cstdint>

inline std::int64_t DayNumber(const QDateTime& time) { return QDate(1970, 1, 1).daysTo(time.toLocalTime().date()); }

inline QDate DateOfDay(std::int64_t day) { return QDate(1970, 1, 1).addDays(day); }
