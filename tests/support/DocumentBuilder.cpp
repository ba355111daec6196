/*
 * Fills test documents in code. AddSubject and AddEvent allocate an item with new and hand it to
 * the document or calendar. MakeNew runs TDataFile::New under scripted file dialogs, and
 * MakeNaNMarkDocument starts from MakeNew, then changes one mark value and the alarm threshold.
 */
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ScriptedDialogs.h"

namespace testing_support {

TSubject* AddSubject(TDataFile& document, const std::string& name, std::vector<char> marks,
                     std::uint8_t inAverage, std::int32_t finalMark, const std::string& teacher,
                     const std::string& comment) {
    auto* subject = new TSubject;
    subject->Name = name;
    subject->Teacher = teacher;
    subject->Comment = comment;
    subject->InAverage = inAverage;
    subject->FinalMark = finalMark;
    // Each char is a mark code cast to TMarkKind unchecked, in the order given.
    for (const char mark : marks) subject->Marks.AddMark(static_cast<TMarkKind>(mark));
    document.Subjects.Add(subject);
    return subject;
}

TClEvent* AddEvent(TClCalendar& calendar, int year, int month, int day, const std::string& subject,
                   const std::string& category, const std::string& description) {
    auto* event = new TClEvent;
    event->Subject = subject;
    event->Category = category;
    event->Description = description;
    calendar.AddEvent(day, month, year, event);
    return event;
}

void MakeNew(TDataFile& document) {
    ScriptedFileDialogs noDialogs;
    platform::FileDialog unused(platform::FileDialogKind::Save, "", ".ocn");
    // ASSERT_EQ returns only from MakeNew, so a caller goes on with whatever New left in the
    // document.
    ASSERT_EQ(0, document.New(unused));
}

void MakeNaNMarkDocument(TDataFile& document, double threshold) {
    constexpr char k4 = 9, k5 = 12;
    MakeNew(document);
    // Code 9 stands for a 4 here; a quiet NaN replaces its value.
    document.Settings.MarksValues[k4] = std::nan("");
    document.Settings.AlarmThreshold = threshold;
    AddSubject(document, "Historia", {k4}, 1, k4);
    // Its inAverage of 0 keeps this subject out of the average.
    AddSubject(document, "Biologia", {k5}, 0);
}

}  // namespace testing_support
