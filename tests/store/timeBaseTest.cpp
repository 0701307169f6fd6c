// Time base: seconds since 1996 with the leap second of 30 June 1997, day
// numbers, the month table and the date text.  Expected values are worked
// out by hand: days since 1996-01-01 times 86400, plus 1 after 1997-06-30.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "store/l1store.h"

namespace {

struct CalendarCase {
  DateTime1996 calendar;
  SecondsSince1996 seconds;
};

TEST(TimeBase, CalendarToSeconds) {
  const CalendarCase cases[] = {
      {{1996, 1, 1, 0, 0, 0}, 0},
      {{1996, 2, 1, 0, 0, 0}, 2678400},
      {{1996, 3, 1, 0, 0, 0}, 5184000},  // after 29 February 1996
      {{1997, 6, 30, 0, 0, 0}, 47174400},
      {{1997, 6, 30, 23, 59, 59}, 47260799},
      {{1997, 6, 30, 24, 0, 0}, 47260800},  // the inserted second
      {{1997, 7, 1, 0, 0, 0}, 47260801},
      {{1998, 3, 5, 0, 0, 0}, 68601601},
      {{2000, 2, 29, 12, 34, 56}, 131373297},
      {{2040, 12, 31, 23, 59, 59}, 1420156800},
      {{1996, 1, 1, 0, 61, 0}, 3660},   // minutes beyond range add their seconds
      {{1996, 1, 1, 25, 0, 0}, 90000},  // so do hours
  };
  for (const CalendarCase &c : cases)
    EXPECT_EQ(cvtToSec1996(c.calendar), c.seconds)
        << c.calendar.year << "-" << c.calendar.month << "-" << c.calendar.day << " " << c.calendar.hour << ":"
        << c.calendar.minute << ":" << c.calendar.second;
}

struct ArgumentCase {
  int32_t ymd;
  int32_t hms;
  SecondsSince1996 seconds;
};

TEST(TimeBase, ToolArgumentsToSeconds) {
  const ArgumentCase cases[] = {
      {960101, 0, 0},
      {991231, 235959, 126230400},
      {101, 0, 126230401},  // 000101: two-digit year 00 is 2000
      {980305, 0, 68601601},
      {980305, 100000, 68637601},
      {970630, 240000, 47260800},  // hour 24 is not reduced
      {970701, 0, 47260801},
      {400101, 0, 1388534401},  // 2040
      {401231, 235959, 1420156800},
      {960101, 250000, 90000},
  };
  for (const ArgumentCase &c : cases) EXPECT_EQ(cvtToSec1996_ymd_hms(c.ymd, c.hms), c.seconds) << c.ymd << " " << c.hms;
}

// Dates the tools' arguments can produce outside the table (years 1950 to
// 1995 and 2041 to 2049, months 0 and 13 to 99) convert to some value
// without reading outside the month table (checked under AddressSanitizer).
TEST(TimeBase, DatesOutsideTheTableDoNotReadOutsideIt) {
  const DateTime1996 calendars[] = {
      {1950, 1, 1, 0, 0, 0}, {1995, 12, 31, 23, 59, 59}, {2041, 1, 1, 0, 0, 0}, {2049, 12, 31, 0, 0, 0},
      {1996, 0, 1, 0, 0, 0}, {1996, 13, 1, 0, 0, 0},     {2040, 13, 1, 0, 0, 0}, {1996, -5, 1, 0, 0, 0},
      {INT_MIN, 1, 1, 0, 0, 0}, {INT_MAX, INT_MAX, 1, 0, 0, 0},
  };
  for (const DateTime1996 &c : calendars) (void)cvtToSec1996(c);
  const int32_t ymds[] = {500101, 951231, 410101, 491231, 960001, 961301, 999999, 0};
  for (int32_t ymd : ymds) (void)cvtToSec1996_ymd_hms(ymd, 0);
}

TEST(TimeBase, MonthTable) {
  uint32_t table[540];
  initTabSec1996(table);
  EXPECT_EQ(table[0], 0u);
  EXPECT_EQ(table[1], 2678400u);
  EXPECT_EQ(table[17], 44668800u);  // June 1997
  EXPECT_EQ(table[18], 47260801u);  // July 1997, after the leap second
  EXPECT_EQ(table[48], 126230401u);  // January 2000
  EXPECT_EQ(table[50], 131414401u);  // March 2000
  EXPECT_EQ(table[529], 1391212801u);  // February 2040
  EXPECT_EQ(table[530], 1393718401u);  // March 2040
  EXPECT_EQ(table[539], 1417478401u);  // December 2040
  // Every entry is the previous one plus the previous month's length.
  const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int k = 1; k < 540; ++k) {
    const int year = 1996 + (k - 1) / 12, month = (k - 1) % 12;
    const uint32_t length = (days[month] + (month == 1 && year % 4 == 0 ? 1 : 0)) * 86400u + (k == 18 ? 1 : 0);
    EXPECT_EQ(table[k] - table[k - 1], length) << "entry " << k;
  }
}

struct DateCase {
  SecondsSince1996 seconds;
  DateTime1996 calendar;
  const char *text;
};

TEST(TimeBase, SecondsToCalendarAndDateText) {
  const DateCase cases[] = {
      {0, {1996, 1, 1, 0, 0, 0}, "01-Jan-1996 00:00:00"},
      {5183999, {1996, 2, 29, 23, 59, 59}, "29-Feb-1996 23:59:59"},
      {47174400, {1997, 6, 30, 0, 0, 0}, "30-Jun-1997 00:00:00"},
      {47260799, {1997, 6, 30, 23, 59, 59}, "30-Jun-1997 23:59:59"},
      {47260800, {1997, 6, 30, 24, 0, 0}, "30-Jun-1997 24:00:00"},
      {47260801, {1997, 7, 1, 0, 0, 0}, "01-Jul-1997 00:00:00"},
      {68637601, {1998, 3, 5, 10, 0, 0}, "05-Mar-1998 10:00:00"},
      {126230400, {1999, 12, 31, 23, 59, 59}, "31-Dec-1999 23:59:59"},
      {131373297, {2000, 2, 29, 12, 34, 56}, "29-Feb-2000 12:34:56"},
      {493134310, {2011, 8, 17, 13, 45, 9}, "17-Aug-2011 13:45:09"},
      {1420156800, {2040, 12, 31, 23, 59, 59}, "31-Dec-2040 23:59:59"},
      {1420156801, {2040, 12, 31, 24, 0, 0}, "31-Dec-2040 24:00:00"},  // first second of 2041
  };
  for (const DateCase &c : cases) {
    const DateTime1996 d = cvtFromSec1996(c.seconds);
    EXPECT_EQ(d.year, c.calendar.year) << c.seconds;
    EXPECT_EQ(d.month, c.calendar.month) << c.seconds;
    EXPECT_EQ(d.day, c.calendar.day) << c.seconds;
    EXPECT_EQ(d.hour, c.calendar.hour) << c.seconds;
    EXPECT_EQ(d.minute, c.calendar.minute) << c.seconds;
    EXPECT_EQ(d.second, c.calendar.second) << c.seconds;
    EXPECT_STREQ(stringDate1996(c.seconds), c.text);
  }
}

TEST(TimeBase, MonthAbbreviations) {
  // The first second of every month of 1998.
  const SecondsSince1996 starts[12] = {63158401, 65836801, 68256001, 70934401, 73526401, 76204801,
                                       78796801, 81475201, 84153601, 86745601, 89424001, 92016001};
  const char *texts[12] = {"01-Jan-1998 00:00:00", "01-Feb-1998 00:00:00", "01-Mar-1998 00:00:00",
                           "01-Apr-1998 00:00:00", "01-May-1998 00:00:00", "01-Jun-1998 00:00:00",
                           "01-Jul-1998 00:00:00", "01-Aug-1998 00:00:00", "01-Sep-1998 00:00:00",
                           "01-Oct-1998 00:00:00", "01-Nov-1998 00:00:00", "01-Dec-1998 00:00:00"};
  for (int m = 0; m < 12; ++m) EXPECT_STREQ(stringDate1996(starts[m]), texts[m]);
}

TEST(TimeBase, DateTextNeverExceedsTwentyCharacters) {
  const SecondsSince1996 times[] = {1420156801u + 86400u * 40, 1420156801u + 86400u * 70, 2000000000u,
                                    0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  for (SecondsSince1996 t : times) EXPECT_LE(std::strlen(stringDate1996(t)), 20u) << t;
}

TEST(TimeBase, DayNumbers) {
  const struct {
    SecondsSince1996 seconds;
    Day1996 day;
  } cases[] = {{0, 1}, {43200, 1}, {86399, 1}, {86400, 2}, {47174400, 547}, {47260799, 547}, {47260800, 547},
               {47260801, 548}, {68601600, 794}, {68601601, 795}, {68688000, 795}, {68688001, 796},
               // 24855 days after 1996-01-01 (in the month table: 1 December 2040 plus 8449 days),
               // whose start 2147472001 lies within a day of the largest signed 32-bit value
               {2147472001, 24856}};
  for (const auto &c : cases) EXPECT_EQ(getDay1996FromSecondsSince1996(c.seconds), c.day) << c.seconds;
}

// The day number is taken through the shared broken-down record, which is
// left holding 1 January 1996 (a Monday) like every record converted to seconds.
TEST(TimeBase, DayNumberLeavesTheSharedRecordAtTheEpoch) {
  const struct tm *shared = getDateFromSecondsSince1996(68637601);
  EXPECT_EQ(getDay1996FromSecondsSince1996(47260801), 548);
  EXPECT_EQ(shared->tm_year, 96);
  EXPECT_EQ(shared->tm_mon, 0);
  EXPECT_EQ(shared->tm_mday, 1);
  EXPECT_EQ(shared->tm_hour, 0);
  EXPECT_EQ(shared->tm_wday, 1);
}

TEST(TimeBase, DateOfDayNumber) {
  const struct {
    Day1996 day;
    int year, month, mday;  // struct tm fields: years since 1900, month 0 to 11
  } cases[] = {{1, 96, 0, 1}, {60, 96, 1, 29}, {547, 97, 5, 30}, {548, 97, 6, 1}, {795, 98, 2, 5}, {1462, 100, 0, 1}};
  for (const auto &c : cases) {
    const struct tm *date = getDateFromDay1996(c.day);
    EXPECT_EQ(date->tm_year, c.year) << c.day;
    EXPECT_EQ(date->tm_mon, c.month) << c.day;
    EXPECT_EQ(date->tm_mday, c.mday) << c.day;
    EXPECT_EQ(date->tm_hour, 0) << c.day;
    EXPECT_EQ(date->tm_min, 0) << c.day;
    EXPECT_EQ(date->tm_sec, 0) << c.day;
  }
}

TEST(TimeBase, BrokenDownTimeOfTheLeapSecond) {
  const struct tm *date = getDateFromSecondsSince1996(47260800);
  EXPECT_EQ(date->tm_year, 97);
  EXPECT_EQ(date->tm_mon, 5);
  EXPECT_EQ(date->tm_mday, 30);
  EXPECT_EQ(date->tm_hour, 24);
  EXPECT_EQ(date->tm_min, 0);
  EXPECT_EQ(date->tm_sec, 0);
}

TEST(TimeBase, DateToSeconds) {
  const struct {
    int year, month, mday, hour, minute, second;  // struct tm fields
    SecondsSince1996 seconds;
  } cases[] = {{96, 0, 1, 0, 0, 0, 0},           {97, 5, 30, 0, 0, 0, 47174400}, {97, 5, 30, 23, 59, 59, 47260799},
               {97, 6, 1, 0, 0, 0, 47260801},    {98, 2, 5, 0, 0, 0, 68601601},  {98, 2, 5, 10, 0, 0, 68637601},
               {100, 1, 29, 12, 34, 56, 131373297}};
  for (const auto &c : cases) {
    struct tm date {};
    date.tm_year = c.year;
    date.tm_mon = c.month;
    date.tm_mday = c.mday;
    date.tm_hour = c.hour;
    date.tm_min = c.minute;
    date.tm_sec = c.second;
    EXPECT_EQ(getSecondsSince1996FromDate(&date), c.seconds) << c.year << "/" << c.month << "/" << c.mday;
  }
}

// Day numbers and day starts are calendar differences: a local time zone
// with daylight saving (here a summer date in New York rules) changes nothing.
TEST(TimeBase, DayNumbersDoNotDependOnTheTimeZone) {
  setenv("TZ", "EST5EDT,M4.1.0,M10.5.0", 1);
  tzset();
  EXPECT_EQ(getDay1996FromSecondsSince1996(47260801), 548);
  EXPECT_EQ(getDay1996FromSecondsSince1996(47260801 + 86399), 548);
  EXPECT_EQ(getDay1996FromSecondsSince1996(47260801 + 86400), 549);
  struct tm date {};
  date.tm_year = 97;
  date.tm_mon = 6;
  date.tm_mday = 1;
  date.tm_isdst = 1;
  EXPECT_EQ(getSecondsSince1996FromDate(&date), 47260801u);
  unsetenv("TZ");
  tzset();
}

TEST(TimeBase, ExpandUint16) {
  const uint32_t cases[][2] = {{0xFFFF8000u, 32768u}, {0x12345678u, 0x5678u}, {0xFFFFFFFFu, 65535u}, {0u, 0u}};
  for (const auto &c : cases) EXPECT_EQ(expandUint16(c[0]), c[1]) << std::hex << c[0];
}

}  // namespace
