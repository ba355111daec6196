/*
 * Drives the add-or-change event dialog through its modal runs with simulated keys, mouse clicks,
 * pastes and accessibility actions, then checks what ends up in the document's calendar. The
 * fixture builds a new document under a fixed today and one form bound to it. Add and Change start
 * ExecuteAdd or ExecuteChange inside ExpectModal, give the shown dialog to a handler that acts and
 * closes it, and return what the Execute call returned. Day walks the calendar's year, month and
 * day lists, so tests read their results from the document rather than from the dialog's fields.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/AddChangeEventForm.h"
#include "core/DataFile.h"
#include "platform/Dates.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Memo.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/Environment.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/UserInput.h"
#include "ui_AddChangeEventForm.h"

namespace {

class AddChangeEventFormTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the fixed today exists before the document and
    // the form; the form is bound to the document before MakeNew fills it, which happens only in
    // the constructor's body.
    AddChangeEventFormTest() : today(2005, 10, 3), form(document) {
        testing_support::MakeNew(document);  // with the two default categories
    }

    // The lambda captures result by reference, so the Execute call's answer reaches it; result
    // stays false when the handler's run never lets that call return true.
    bool Add(TDateTime date, const std::function<void(TAddChangeEventForm&)>& handle) {
        bool result = false;
        testing_support::ExpectModal<TAddChangeEventForm>(
            [&] { result = form.ExecuteAdd(date, &document.Calendar); }, handle);
        return result;
    }
    bool Change(TClEvent* event, const std::function<void(TAddChangeEventForm&)>& handle) {
        bool result = false;
        testing_support::ExpectModal<TAddChangeEventForm>(
            [&] { result = form.ExecuteChange(event); }, handle);
        return result;
    }
    // Changes the event with "!" typed at the end of its description, and "OK".
    bool ChangeTheDescriptionsEnd(TClEvent* event) {
        return Change(event, [](TAddChangeEventForm& dialog) {
            dialog.Ui().memoDesc->moveCursor(QTextCursor::End);
            user_input::Type(*dialog.Ui().memoDesc, "!");
            dialog.Ui().btnOK->click();
        });
    }
    // index is an out parameter that the three Find calls share, and its value is ignored. The
    // walk stops with null at the first missing level, so a test can check that a date got no
    // events at all.
    TClDay* Day(int year, int month, int day) {
        std::int32_t index = 0;
        TClYear* y = document.Calendar.Find(year, &index);
        TClMonth* m = y != nullptr ? y->Find(month, &index) : nullptr;
        return m != nullptr ? m->Find(day, &index) : nullptr;
    }

    testing_support::FixedToday today;
    TDataFile document;
    TAddChangeEventForm form;
};

}  // namespace

// With no calendar or no event to work on, both Execute calls return false without showing the
// dialog, so no modal handler is needed.
TEST_F(AddChangeEventFormTest, NothingToWorkOnShowsNothing) {
    EXPECT_FALSE(form.ExecuteAdd(platform::EncodeDate(2005, 10, 3), nullptr));
    EXPECT_FALSE(form.ExecuteChange(nullptr));
    EXPECT_FALSE(form.isVisible());
}

// Parts of the date typed over where the keys put the cursor and the selection: the day
// selected from just behind its digits, and the year erased from the end.
TEST_F(AddChangeEventFormTest, PartsOfTheDateTypedWhereTheCursorIsAreTheEventsDate) {
    // The picker opens on "09.12.2026"; cursor position 2 is just after "09", Shift+Home selects
    // it, and "15" replaces it. End, then Ctrl+Backspace, erases "2026", and "2027" is typed in
    // its place.
    const bool added = Add(platform::EncodeDate(2026, 12, 9), [](TAddChangeEventForm& dialog) {
        platform::DatePicker& picker = *dialog.Ui().DatePicker;
        user_input::Activate(dialog);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(&picker, focused);
        picker.findChild<QLineEdit*>()->setCursorPosition(2);
        QTest::keyClick(focused, Qt::Key_Home, Qt::ShiftModifier);
        user_input::KeyClicks(*focused, "15");
        QTest::keyClick(focused, Qt::Key_End);
        QTest::keyClick(focused, Qt::Key_Backspace, Qt::ControlModifier);
        user_input::KeyClicks(*focused, "2027");
        EXPECT_EQ("15.12.2027", picker.text().toStdString());
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    TClDay* day = Day(2027, 12, 15);
    ASSERT_NE(nullptr, day);
    EXPECT_EQ(1, day->Count());
    EXPECT_EQ(1, document.Calendar.Count());  // no year 120
}

// The picker's pop-up moved about and closed, or a day picked there, then "Dodaj".
TEST_F(AddChangeEventFormTest, ThePopUpMovedAndLeftAddsOnTheDateItOpenedWith) {
    // Every use starts from 03.10.2005. Down in the calendar moves one week ahead, so Enter picks
    // 10.10.2005, while Esc keeps the opening date; two clicks on the next-month arrow would reach
    // December, which must stay empty.
    const std::pair<const char*, std::function<void(QWidget & days)>> uses[] = {
        {"Down, Esc",
         [](QWidget& days) {
             QTest::keyClick(&days, Qt::Key_Down);
             QTest::keyClick(&days, Qt::Key_Escape);
         }},
        {"the month arrow twice, Esc",
         [](QWidget& days) {
             auto* arrow = days.window()->findChild<QToolButton*>("qt_calendar_nextmonth");
             ASSERT_NE(nullptr, arrow);
             user_input::Click(*arrow, arrow->rect().center());
             user_input::Click(*arrow, arrow->rect().center());
             QTest::keyClick(&days, Qt::Key_Escape);
         }},
        {"Down, Enter",
         [](QWidget& days) {
             QTest::keyClick(&days, Qt::Key_Down);
             QTest::keyClick(&days, Qt::Key_Return);
         }},
    };
    // Three runs in all: the two that end with Esc add on 03.10 and the Enter run adds on 10.10,
    // which gives the counts checked after the loop.
    for (const auto& [what, use] : uses) {
        SCOPED_TRACE(what);
        const bool added = Add(platform::EncodeDate(2005, 10, 3), [&](TAddChangeEventForm& dialog) {
            user_input::Activate(dialog);
            QWidget* days = user_input::DropDownCalendar(*dialog.Ui().DatePicker);
            ASSERT_NE(nullptr, days);
            use(*days);
            // The pop-up has to be closed by then, so that the click that follows lands on the
            // dialog's button.
            EXPECT_FALSE(dialog.Ui().DatePicker->calendarWidget()->isVisible());
            QTest::mouseClick(dialog.Ui().btnOK, Qt::LeftButton);
        });
        EXPECT_TRUE(added);
    }
    // Two of the three runs left the date as it was when the dialog opened.
    ASSERT_NE(nullptr, Day(2005, 10, 3));
    EXPECT_EQ(2, Day(2005, 10, 3)->Count());
    ASSERT_NE(nullptr, Day(2005, 10, 10));  // the day picked
    EXPECT_EQ(1, Day(2005, 10, 10)->Count());
    EXPECT_EQ(1, document.Calendar.Count());
    EXPECT_EQ(nullptr, Day(2005, 12, 3));
}

// A date typed into the picker's drop-down calendar, as a user who opened it with its arrow
// and went on typing.
TEST_F(AddChangeEventFormTest, ADateTypedIntoThePopUpCalendarAddsNothingInYearOne) {
    // Typed into the pop-up, the digits must not become a date; after Enter and Tab the event
    // still lands on 09.12.2026, and the calendar holds that single year.
    const bool added = Add(platform::EncodeDate(2026, 12, 9), [](TAddChangeEventForm& dialog) {
        platform::DatePicker& picker = *dialog.Ui().DatePicker;
        user_input::Activate(dialog);
        QWidget* focused = user_input::DropDownCalendar(picker);
        ASSERT_NE(nullptr, focused);
        QTest::keyClicks(focused, "15012027");
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(&picker, Qt::Key_Tab);
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    EXPECT_NE(nullptr, Day(2026, 12, 9));
    EXPECT_EQ(1, document.Calendar.Count());
}

// Delete on the month's first digit of 31.12.2026, then Tab out of the picker.
TEST_F(AddChangeEventFormTest, DeleteInThePickerNeverAddsOnADateNobodySaw) {
    // In "31.12.2026", position 3 is just before the month's first digit. Delete there, then Tab
    // out, at most three times and only while the picker keeps the focus.
    const bool added = Add(platform::EncodeDate(2026, 12, 31), [](TAddChangeEventForm& dialog) {
        platform::DatePicker& picker = *dialog.Ui().DatePicker;
        user_input::Activate(dialog);
        picker.setFocus(Qt::TabFocusReason);
        picker.findChild<QLineEdit*>()->setCursorPosition(3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        for (int i = 0; i < 3 && picker.hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(picker.hasFocus());
        EXPECT_EQ("31.12.2026", picker.text().toStdString());
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    EXPECT_NE(nullptr, Day(2026, 12, 31));
    // A month read as 2 would have brought the day down to 28 February; no event may land there.
    EXPECT_EQ(nullptr, Day(2026, 2, 28));
}

// The buttons take the focus when clicked; typing into the dialog opened again goes to its
// first field all the same: the date when adding, the subject when changing.
TEST_F(AddChangeEventFormTest, EveryOpeningStartsAtTheFirstField) {
    // A mouse click gives the button the focus, unlike click(), so the next opening starts with
    // the focus left on a button.
    const auto pressWithTheMouse = [](QPushButton& button) {
        QTest::mouseClick(&button, Qt::LeftButton);
    };
    const auto typeIntoTheFocus = [](const QString& keys) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(nullptr, focused);
        QTest::keyClicks(focused, keys);
    };
    // One run ends with OK and one with Cancel, each before an opening that types straight into
    // the focus. Each pass adds one event on 15.01.2027, plus one on 09.12.2026 from the OK run.
    for (const bool add : {true, false}) {
        Add(platform::EncodeDate(2026, 12, 9), [&](TAddChangeEventForm& dialog) {
            user_input::Activate(dialog);
            pressWithTheMouse(add ? *dialog.Ui().btnOK : *dialog.Ui().btnCancel);
        });
        const bool added = Add(platform::EncodeDate(2026, 12, 9), [&](TAddChangeEventForm& dialog) {
            user_input::Activate(dialog);
            // With no cursor move first, the digits fill the day, the month and then the year,
            // starting from the first field.
            typeIntoTheFocus("15012027");
            EXPECT_EQ(platform::EncodeDate(2027, 1, 15), dialog.Ui().DatePicker->Date());
            pressWithTheMouse(*dialog.Ui().btnOK);
        });
        EXPECT_TRUE(added);
        EXPECT_NE(nullptr, Day(2027, 1, 15));
    }
    // Index 0 is the first event added on that day.
    TClEvent* event = Day(2027, 1, 15)->GetEvent(0);
    // In change mode the date panel is hidden, so the first field to take the typing is the
    // subject.
    const bool changed = Change(event, [&](TAddChangeEventForm& dialog) {
        user_input::Activate(dialog);
        typeIntoTheFocus("Wycieczka");
        pressWithTheMouse(*dialog.Ui().btnOK);
    });
    EXPECT_TRUE(changed);
    EXPECT_EQ("Wycieczka", event->Subject);
}

// Nothing is typed or picked, and cbCategory's ItemIndex of -1 means no category is chosen. The
// stored event has empty texts and zero reserved fields, and it lands on the date passed in, not
// on the fixed today of 03.10.2005.
TEST_F(AddChangeEventFormTest, AddingWithEmptyFieldsAddsOnThePassedDateNotToday) {
    const bool added = Add(platform::EncodeDate(2005, 10, 20), [this](TAddChangeEventForm& dialog) {
        EXPECT_EQ("Nowe zdarzenie", dialog.windowTitle().toStdString());
        EXPECT_EQ("Dodaj", dialog.Ui().btnOK->text().toStdString());
        EXPECT_TRUE(dialog.Ui().panelDate->isVisible());
        // Add mode shows the date panel at the full design height; the change-mode test expects
        // the panel's height less.
        EXPECT_EQ(TAddChangeEventForm::kDesignHeight, dialog.height());
        // The layout fits the design height: nothing is squeezed below its minimum.
        EXPECT_LE(dialog.minimumSizeHint().height(), dialog.height());
        EXPECT_EQ(platform::EncodeDate(2005, 10, 20), dialog.Ui().DatePicker->Date());
        EXPECT_EQ(-1, dialog.Ui().cbCategory->ItemIndex());
        EXPECT_EQ(document.Calendar.CategoriesCount(), dialog.Ui().cbCategory->ItemCount());
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    TClDay* day = Day(2005, 10, 20);
    ASSERT_NE(nullptr, day);
    ASSERT_EQ(1, day->Count());
    const TClEvent& event = *day->GetEvent(0);
    EXPECT_EQ("", event.Subject);
    EXPECT_EQ("", event.Description);
    EXPECT_EQ("", event.Category);
    EXPECT_EQ(0, event.Reserved1);
    EXPECT_EQ(0, event.Reserved2);
}

TEST_F(AddChangeEventFormTest, AnAddedEventKeepsWhatWasTypedAndPicked) {
    // An earlier event on the same day puts the new one second, at index 1.
    testing_support::AddEvent(document.Calendar, 2005, 10, 5, "Pierwsze");
    const bool added = Add(platform::EncodeDate(2005, 10, 3), [](TAddChangeEventForm& dialog) {
        dialog.Ui().DatePicker->SetDate(platform::EncodeDate(2005, 10, 5));
        user_input::Type(*dialog.Ui().edSubject, "Wycieczka");
        platform::Memo& memo = *dialog.Ui().memoDesc;
        user_input::Type(memo, "Zbiórka");
        // Return is sent carrying a lone CR as its text, yet the stored description gets CR LF, as
        // the expected text shows.
        user_input::KeyPress(memo, Qt::Key_Return, "\r");
        user_input::Type(memo, "o 8:00");
        // A name typed into the box that is not among the two default categories is stored as
        // typed.
        user_input::Type(*dialog.Ui().cbCategory, "Własna");
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    TClDay* day = Day(2005, 10, 5);
    ASSERT_EQ(2, day->Count());
    const TClEvent& event = *day->GetEvent(1);  // after the day's earlier event
    EXPECT_EQ("Wycieczka", event.Subject);
    EXPECT_EQ("Zbiórka\r\no 8:00", event.Description);
    EXPECT_EQ("Własna", event.Category);
}

// A category pasted into the box, and a subject put in through the bus, are stored on one line.
TEST_F(AddChangeEventFormTest, APastedCategoryIsStoredOnOneLine) {
    const bool added = Add(platform::EncodeDate(2005, 10, 3), [](TAddChangeEventForm& dialog) {
        QLineEdit& category = *dialog.Ui().cbCategory->lineEdit();
        category.setFocus();
        // Each break in the paste becomes one space, whether CR LF or a lone LF, so the trailing
        // LF leaves a trailing space; the subject set through the accessibility interface gets the
        // same treatment.
        user_input::Paste(category, "Bio-X\r\nChemia\n");
        accessible_actions::ReplaceText(*dialog.Ui().edSubject, "Test\r\nz działu 2");
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    const TClEvent& event = *Day(2005, 10, 3)->GetEvent(0);
    EXPECT_EQ("Bio-X Chemia ", event.Category);
    EXPECT_EQ("Test z działu 2", event.Subject);
}

// A stored category and subject keep their breaks through a change of the description.
TEST_F(AddChangeEventFormTest, AChangeOfTheDescriptionKeepsTheStoredBreaksOfTheOtherFields) {
    // The stored subject holds a CR LF and the category a lone LF; only the description is edited,
    // at its end.
    TClEvent* event = testing_support::AddEvent(document.Calendar, 2005, 10, 3, "Temat\r\n2",
                                                "Praca\nklasowa", "Opis");
    ASSERT_TRUE(ChangeTheDescriptionsEnd(event));
    EXPECT_EQ("Opis!", event->Description);
    EXPECT_EQ("Temat\r\n2", event->Subject);
    EXPECT_EQ("Praca\nklasowa", event->Category);
}

// The picker holds every date the calendar does, those before 1752 and at its ends included.
TEST_F(AddChangeEventFormTest, AddsOnEveryDateTheCalendarHolds) {
    // Year 1 and year 9999 are the calendar's ends; year 51 shows zero-padded to four digits.
    const struct {
        int year, month, day;
        const char* shown;
    } dates[] = {{1, 1, 1, "01.01.0001"}, {51, 12, 14, "14.12.0051"}, {9999, 12, 31, "31.12.9999"}};
    for (const auto& date : dates) {
        const bool added =
            Add(platform::EncodeDate(date.year, date.month, date.day),
                [&](TAddChangeEventForm& dialog) {
                    EXPECT_EQ(date.shown, dialog.Ui().DatePicker->text().toStdString());
                    dialog.Ui().btnOK->click();
                });
        EXPECT_TRUE(added);
        // Streaming the shown text labels each failure with the date it concerns.
        EXPECT_NE(nullptr, Day(date.year, date.month, date.day)) << date.shown;
    }
}

TEST_F(AddChangeEventFormTest, CancelEscapeAndTheTitleBarAddNothing) {
    // Three ways out: Cancel and Esc, each after typing, and close(), which stands for the title
    // bar's close button. None of them adds anything, so the calendar stays without any year.
    const std::function<void(TAddChangeEventForm&)> ways[] = {
        [](TAddChangeEventForm& dialog) {
            user_input::Type(*dialog.Ui().edSubject, "x");
            dialog.Ui().btnCancel->click();
        },
        [](TAddChangeEventForm& dialog) {
            user_input::Type(*dialog.Ui().edSubject, "x");
            user_input::KeyPress(dialog, Qt::Key_Escape);
        },
        [](TAddChangeEventForm& dialog) { dialog.close(); },
    };
    for (const auto& way : ways) EXPECT_FALSE(Add(platform::EncodeDate(2005, 10, 3), way));
    EXPECT_EQ(0, document.Calendar.Count());
}

TEST_F(AddChangeEventFormTest, ChangeModeShowsTheEventWithoutTheDateAndChangesNothingUntouched) {
    TClEvent* event = testing_support::AddEvent(document.Calendar, 2005, 10, 3, "Sprawdzian",
                                                "Usunięta", "Rozdział 1\r\n\r\nRozdział 2");
    // OK with nothing edited leaves Modified at 0, so ExecuteChange returns false and the event
    // stays as it was.
    const bool changed = Change(event, [](TAddChangeEventForm& dialog) {
        EXPECT_EQ("Zmiana właściwości zdarzenia", dialog.windowTitle().toStdString());
        EXPECT_EQ("Zmień", dialog.Ui().btnOK->text().toStdString());
        EXPECT_FALSE(dialog.Ui().panelDate->isVisible());
        // Without the date panel, the dialog is exactly the panel's height shorter than the design
        // height.
        EXPECT_EQ(TAddChangeEventForm::kDesignHeight - dialog.Ui().panelDate->height(),
                  dialog.height());
        EXPECT_LE(dialog.minimumSizeHint().height(), dialog.height());
        EXPECT_EQ("Sprawdzian", dialog.Ui().edSubject->Text());
        EXPECT_EQ("Rozdział 1\r\n\r\nRozdział 2", dialog.Ui().memoDesc->Text());
        // A category no longer in the list still shows as the event names it.
        EXPECT_EQ("Usunięta", dialog.Ui().cbCategory->Text());
        EXPECT_EQ(0, dialog.Modified);
        dialog.Ui().btnOK->click();
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ("Sprawdzian", event->Subject);
}

TEST_F(AddChangeEventFormTest, EveryKindOfEditCountsAsAChange) {
    TClEvent* event =
        testing_support::AddEvent(document.Calendar, 2005, 10, 3, "Temat", "", "Linia\r\nDruga");
    // Each edit gets its own change run on the same event. Several of them end on the text they
    // started from (typing then Backspace, copying and pasting the whole text, undo), yet each
    // must still set Modified to 1.
    const std::function<void(TAddChangeEventForm&)> edits[] = {
        [](TAddChangeEventForm& d) {  // typed at the end and deleted again
            user_input::KeyPress(*d.Ui().edSubject, Qt::Key_End);
            user_input::Type(*d.Ui().edSubject, "x");
            user_input::KeyPress(*d.Ui().edSubject, Qt::Key_Backspace);
        },
        [](TAddChangeEventForm& d) {
            d.Ui().edSubject->selectAll();
            d.Ui().edSubject->cut();
        },
        [](TAddChangeEventForm& d) {
            d.Ui().edSubject->selectAll();
            d.Ui().edSubject->copy();
            d.Ui().edSubject->paste();
        },
        [](TAddChangeEventForm& d) {
            user_input::Type(*d.Ui().edSubject, "x");
            // Modified is cleared before the undo, so only the undo itself can set it again.
            d.Modified = 0;
            d.Ui().edSubject->undo();
        },
        [](TAddChangeEventForm& d) { user_input::Type(*d.Ui().memoDesc, "!"); },
        [](TAddChangeEventForm& d) {
            d.Ui().memoDesc->selectAll();
            d.Ui().memoDesc->cut();
        },
        [](TAddChangeEventForm& d) {
            user_input::Type(*d.Ui().memoDesc, "!");
            d.Modified = 0;
            d.Ui().memoDesc->undo();
        },
        [](TAddChangeEventForm& d) {  // picked from the list by the keyboard
            // Down on the closed combo box steps to another list item, which changes the category.
            user_input::KeyPress(*d.Ui().cbCategory, Qt::Key_Down);
        },
    };
    // i labels each failure with the position of the edit that caused it.
    int i = 0;
    for (const auto& edit : edits) {
        const bool changed = Change(event, [&](TAddChangeEventForm& dialog) {
            edit(dialog);
            EXPECT_EQ(1, dialog.Modified) << "edit " << i;
            dialog.Ui().btnOK->click();
        });
        EXPECT_TRUE(changed) << "edit " << i;
        ++i;
    }
    // A changed event keeps its description's line breaks as they were, byte for byte.
    event->Description = "Linia\r\nDruga";
    const bool changed = Change(event, [](TAddChangeEventForm& dialog) {
        dialog.Ui().edSubject->clear();
        user_input::Type(*dialog.Ui().edSubject, "Nowy temat");
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(changed);
    EXPECT_EQ("Nowy temat", event->Subject);
    EXPECT_EQ("Linia\r\nDruga", event->Description);
}

TEST_F(AddChangeEventFormTest, AChangeOfTheSubjectKeepsTheDescriptionByteForByte) {
    // The description mixes a lone LF and a lone CR; editing only the subject must store both
    // unchanged.
    TClEvent* event =
        testing_support::AddEvent(document.Calendar, 2005, 10, 3, "Temat", "", "x\ny\rz");
    const bool changed = Change(event, [](TAddChangeEventForm& dialog) {
        user_input::KeyPress(*dialog.Ui().edSubject, Qt::Key_End);
        user_input::Type(*dialog.Ui().edSubject, "!");
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(changed);
    EXPECT_EQ("Temat!", event->Subject);
    EXPECT_EQ("x\ny\rz", event->Description);
}

TEST_F(AddChangeEventFormTest,
       ADescriptionPutInThroughTheAccessibilityInterfaceKeepsToTheCodePage) {
    const bool added = Add(platform::EncodeDate(2005, 10, 3), [](TAddChangeEventForm& dialog) {
        // The emoji is outside the code page and is dropped; the LF is stored as CR LF.
        accessible_actions::SetValue(*dialog.Ui().memoDesc, QString::fromUtf8("o 8😀:00\nsala"));
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    TClEvent* event = Day(2005, 10, 3)->GetEvent(0);
    EXPECT_EQ("o 8:00\r\nsala", event->Description);
    const bool changed = Change(event, [](TAddChangeEventForm& dialog) {
        // Neither character is in the code page, so the insert keeps nothing.
        accessible_actions::InsertText(*dialog.Ui().memoDesc, 0, QString::fromUtf8("中Ж"));
        EXPECT_EQ(0, dialog.Modified);  // nothing was kept, so nothing changed
        // Ż is kept at the start and 中 is dropped, which gives the description expected below.
        accessible_actions::InsertText(*dialog.Ui().memoDesc, 0, QString::fromUtf8("Ż中"));
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(changed);
    EXPECT_EQ("Żo 8:00\r\nsala", event->Description);
}

TEST_F(AddChangeEventFormTest, LongSubjectAndCategorySurviveAChangeOfTheDescription) {
    // Texts tens of thousands of characters long. The checks use EXPECT_TRUE on == so that a
    // failure does not print both strings in full.
    const std::string subject(40000, 'S');
    const std::string category(35000, 'K');
    TClEvent* event =
        testing_support::AddEvent(document.Calendar, 2005, 10, 3, subject, category, "Opis");
    ASSERT_TRUE(ChangeTheDescriptionsEnd(event));
    EXPECT_EQ("Opis!", event->Description);
    EXPECT_EQ(event->Subject.size(), subject.size());
    EXPECT_TRUE(event->Subject == subject);
    EXPECT_EQ(event->Category.size(), category.size());
    EXPECT_TRUE(event->Category == category);
}

TEST_F(AddChangeEventFormTest, TheFieldsTakeOnlyWhatTheCodePageHolds) {
    const bool added = Add(platform::EncodeDate(2005, 10, 3), [](TAddChangeEventForm& dialog) {
        // Only characters the code page holds survive typing, here Ż, € and ś; the others in each
        // text are dropped.
        user_input::Type(*dialog.Ui().edSubject, "Żак");
        user_input::Type(*dialog.Ui().memoDesc, "€Ω");
        user_input::Type(*dialog.Ui().cbCategory, "Ёś");
        dialog.Ui().btnOK->click();
    });
    ASSERT_TRUE(added);
    const TClEvent& event = *Day(2005, 10, 3)->GetEvent(0);
    EXPECT_EQ("Ż", event.Subject);
    EXPECT_EQ("€", event.Description);
    EXPECT_EQ("ś", event.Category);
}
