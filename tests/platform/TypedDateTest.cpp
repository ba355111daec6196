/*
 * Checks TypedDate, which builds a date from characters fed one at a time: Type returns false for
 * a character that fits no place. Read feeds a whole string and keeps whether every character was
 * taken. The tests then ask the entry whether it is Whole, for its Date, which succeeds only for a
 * real day, and for its shown Text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Dates.h"
#include "platform/TypedDate.h"

namespace platform {
namespace {

// The entry the text leaves, or nothing when a character goes in no place.
struct Reading {
    bool typed = true;
    TypedDate entry;
};

Reading Read(const std::string& text) {
    Reading reading;
    // The && stops calling Type after the first refusal, so the entry keeps only what came before
    // it.
    for (const char c : text) reading.typed = reading.typed && reading.entry.Type(c);
    return reading;
}

TEST(TypedDate, TheFormsOfAWholeDate) {
    // The separators may be dots, dashes or slashes, or left out entirely. A four-digit year is
    // taken as written: "0051" gives year 51.
    const std::pair<const char*, TDateTime> forms[] = {
        {"15012027", EncodeDate(2027, 1, 15)},  {"15.01.2027", EncodeDate(2027, 1, 15)},
        {"1.5.2027", EncodeDate(2027, 5, 1)},   {"01-05-0051", EncodeDate(51, 5, 1)},
        {"1/12/2027", EncodeDate(2027, 12, 1)}, {"1501.2027", EncodeDate(2027, 1, 15)},
        {"15.012027", EncodeDate(2027, 1, 15)}, {"31.12.9999", EncodeDate(9999, 12, 31)},
    };
    for (const auto& [text, date] : forms) {
        SCOPED_TRACE(text);
        const Reading reading = Read(text);
        ASSERT_TRUE(reading.typed);
        EXPECT_TRUE(reading.entry.Whole());
        TDateTime read = 0;
        ASSERT_TRUE(reading.entry.Date(read));
        EXPECT_EQ(read, date);
    }
}

// What an edit leaves in a shown date: a day or a month erased is a place still to be typed.
TEST(TypedDate, ADayOrAMonthErasedIsADateStillBeingTyped) {
    for (const char* text : {".06.2027", "25..2027", "..2027", "25.06.", ".", ""}) {
        SCOPED_TRACE(text);
        const Reading reading = Read(text);
        ASSERT_TRUE(reading.typed);
        EXPECT_FALSE(reading.entry.Whole());
        TDateTime date = 0;
        EXPECT_FALSE(reading.entry.Date(date));
        EXPECT_EQ(reading.entry.Text(), text);
    }
    // The shown text gains the dots: in "150" the third digit starts the month, giving "15.0", and
    // the dashes in "1-5-20" are shown as dots.
    EXPECT_EQ(Read("150").entry.Text(), "15.0");
    EXPECT_EQ(Read("1-5-20").entry.Text(), "1.5.20");
}

TEST(TypedDate, AWholeEntryNamesADayOrNone) {
    for (const char* text : {"31.02.2027", "0.06.2027", "15.13.2027", "15.01.0000"}) {
        SCOPED_TRACE(text);
        const Reading reading = Read(text);
        ASSERT_TRUE(reading.typed);
        EXPECT_TRUE(reading.entry.Whole());
        // The value 123 marks the output: a refused Date must leave its argument unchanged.
        TDateTime date = 123;
        EXPECT_FALSE(reading.entry.Date(date));
        EXPECT_EQ(date, 123);
    }
}

TEST(TypedDate, ACharacterThatGoesInNoPlaceIsRefused) {
    for (const char* text : {"1a8.03.2027", "18.02.2027 19.03.2028", "15.01.20271", "125.06.2027",
                             "15...", "15.01.20.27", " 15.01.2027", "x15.01.2027"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Read(text).typed);
    }
}

}  // namespace
}  // namespace platform
