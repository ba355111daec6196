#include "platform/qt/DatePicker.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/Dates.h"
#include "platform/TypedDate.h"
#include "platform/qt/ModalHold.h"
#include "platform/qt/MonthCalendar.h"
#include "platform/qt/QtDate.h"

namespace platform {
namespace {

// A key Qt's own editor only moves, steps, selects, copies or ends with.
bool LeavesTextAlone(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Copy);
    }
}

// A key that moves the cursor, or the end of the selection, along the text.
bool MovesInText(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return !(event.modifiers() & Qt::AltModifier);
        default:
            return event.matches(QKeySequence::SelectAll);
    }
}

Qt::KeyboardModifiers Modifiers(const QKeyEvent& event) {
    return event.modifiers() & ~Qt::KeypadModifier;
}

// The keys that open a drop-down list open the pop-up calendar.
bool OpensCalendar(const QKeyEvent& event) {
    return (event.key() == Qt::Key_F4 && Modifiers(event) == Qt::NoModifier) ||
           (event.key() == Qt::Key_Down && Modifiers(event) == Qt::AltModifier);
}

// And those that close one without a choice close it.
bool ClosesCalendar(const QKeyEvent& event) {
    return (event.key() == Qt::Key_F4 && Modifiers(event) == Qt::NoModifier) ||
           ((event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) &&
            Modifiers(event) == Qt::AltModifier);
}

struct Edited {
    QString text;
    int cursor = 0;
    bool selection = false;
};

// What an event (a key, an input method's text) leaves when it edits the field's text, cursor
// and selection as a line edit does; the field itself is not touched, so Qt never reads what
// the event leaves.
Edited EditedText(const QLineEdit& field, QEvent& edit) {
    QLineEdit scratch(field.text());
    const int start = field.selectionStart();
    const int length = field.selectionLength();
    if (length == 0) {
        scratch.setCursorPosition(field.cursorPosition());
    } else if (field.cursorPosition() == start) {
        scratch.setSelection(start + length, -length);  // selected toward the start
    } else {
        scratch.setSelection(start, length);
    }
    QCoreApplication::sendEvent(&scratch, &edit);
    return {scratch.text(), scratch.cursorPosition(), scratch.hasSelectedText()};
}

// Types the whole text into the entry; false at the first character that goes in no place.
bool TypeAll(const QString& text, TypedDate& entry) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || !entry.Type(static_cast<char>(c.unicode()))) return false;
    }
    return true;
}

// The date a text names when it is one whole date as typed.
bool WholeDate(const QString& text, TDateTime& date) {
    TypedDate entry;
    return TypeAll(text, entry) && entry.Date(date);
}

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    // Qt's own pop-up calendar reads digits typed into it in a small editor of its own, which
    // makes an impossible date the first day of the range.
    auto* calendar = new MonthCalendar(this);
    setCalendarWidget(calendar);
    // Qt's pop-up makes each day the calendar moves to the date at once, and Esc then gives
    // back only the last of them: only a day picked (a click, Enter, Space) is the date.
    disconnect(calendar, &QCalendarWidget::selectionChanged, calendar->parentWidget(), nullptr);
    calendar->findChild<QAbstractItemView*>()->installEventFilter(this);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Qt's own range starts at 14.09.1752 and would move an earlier date there; the pop-up
    // calendar takes the same range.
    setDateRange(FirstQDate(), LastQDate());
    shown_ = date();
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::DateChanged);
    // Qt's own updates and the entries shown change the text with its signals blocked.
    connect(lineEdit(), &QLineEdit::textChanged, this, &DatePicker::TextChanged);
}

// Qt also signals Enter with the date unchanged.
void DatePicker::DateChanged(QDate date) {
    if (date == shown_) return;
    shown_ = date;
    if (!programmatic_) emit changed();
}

TDateTime DatePicker::Date() const {
    return FromQDate(date());
}

void DatePicker::SetDate(TDateTime date) {
    entryShown_ = false;
    const QScopedValueRollback quiet(programmatic_, true);
    setDate(ToQDate(date));
}

// Qt reads its text into the date wherever the text changes: only a date shown as the picker
// shows dates is one, and in a picker a modal window holds, only the date it shows.
QValidator::State DatePicker::validate(QString& text, int& pos) const {
    if (!TakesOutsideChange(*this) && text != QString::fromStdString(FormatDate(Date())))
        return QValidator::Invalid;
    TDateTime date = 0;
    if (!WholeDate(text, date) || QString::fromStdString(FormatDate(date)) != text)
        return QValidator::Invalid;
    return QDateEdit::validate(text, pos);
}

// A text put in otherwise than by the keys (through the accessibility interface, or dropped)
// is the date when it is a whole one as typed and a modal window does not hold the picker, and
// is not left on screen otherwise.
void DatePicker::TextChanged() {
    TDateTime typed = 0;
    if (TakesOutsideChange(*this) && WholeDate(lineEdit()->text(), typed)) {
        TakeDate(typed);
    } else {
        ShowDate();
    }
}

// The arrows, the wheel and the keys step the date, not a part typed.
void DatePicker::stepBy(int steps) {
    EndEntry();
    QDateEdit::stepBy(steps);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (OpensCalendar(*event)) {
        EndEntry();
        DropDown();
        event->accept();
        return;
    }
    if (entryShown_ && MovesInText(*event)) {
        // Qt's editor reads the text into a date whenever its cursor leaves a part of it.
        const QSignalBlocker quiet(lineEdit());
        QCoreApplication::sendEvent(lineEdit(), event);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste(*event);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && entryShown_) {
        EndEntry();
        event->accept();
        return;
    }
    if (LeavesTextAlone(*event)) {
        EndEntry();
        QDateEdit::keyPressEvent(event);
        return;
    }
    // Qt would edit the text in place and read whatever is left into a date.
    const QLineEdit& field = *lineEdit();
    const Edited edited = EditedText(field, *event);
    if (edited.text == field.text() && edited.cursor == field.cursorPosition() &&
        edited.selection == field.hasSelectedText()) {
        // A modifier pressed alone, or a key that edits nothing here.
        event->ignore();
        return;
    }
    TakeEdited(edited.text, edited.cursor);
    event->accept();
}

// An input method or an on-screen keyboard types its text as the keys do; Qt would hand it to
// its editor straight. Qt's accessibility interface sets a spin box's value as its property
// "value", which a date edit lacks: set, it would read back as a value the picker does not have.
bool DatePicker::event(QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent&>(*event).propertyName() == "value" &&
        property("value").isValid()) {
        setProperty("value", QVariant());
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto& input = static_cast<QInputMethodEvent&>(*event);
        if (input.preeditString().isEmpty() && !input.commitString().isEmpty()) {
            const Edited edited = EditedText(*lineEdit(), input);
            TakeEdited(edited.text, edited.cursor);
            input.accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

// Qt selects only the day (or the year), which a date typed whole would go into.
void DatePicker::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason: {
            const QSignalBlocker quiet(lineEdit());
            lineEdit()->selectAll();
            break;
        }
        default:
            break;
    }
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    EndEntry();
    QDateEdit::focusOutEvent(event);
}

// Tab goes from the day to the month and the year, and then out.
bool DatePicker::focusNextPrevChild(bool next) {
    EndEntry();
    return QDateEdit::focusNextPrevChild(next);
}

// The arrows and the pop-up calendar act on the date, not on a part typed.
void DatePicker::mousePressEvent(QMouseEvent* event) {
    EndEntry();
    QDateEdit::mousePressEvent(event);
}

// The keys of the pop-up calendar's days, which Qt's pop-up leaves to the calendar.
bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Space && Modifiers(key) == Qt::NoModifier) {
            PickDay();
            return true;
        }
        if (ClosesCalendar(key)) {
            calendarWidget()->window()->close();
            return true;
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::TakeEdited(const QString& text, int cursor) {
    TypedDate entry;
    TDateTime typed = 0;
    if (!TypeAll(text, entry) || (entry.Whole() && !entry.Date(typed))) {
        ShowDate();
        return;
    }
    if (entry.Whole()) {
        TakeDate(typed);
        // Nothing goes after a whole date's year; within the text, the digits typed next do.
        if (cursor == text.size()) {
            lineEdit()->end(false);
            return;
        }
    }
    // Shown with a dot between its fields ("15.0" for "150"), the cursor after the same
    // characters typed.
    TypedDate beforeCursor;
    TypeAll(text.left(cursor), beforeCursor);
    ShowEntry(QString::fromStdString(entry.Text()), static_cast<int>(beforeCursor.Text().size()));
}

// The clipboard's text is taken whole wherever the cursor is, as it is most often a date copied
// whole; else the text it leaves at the cursor must be one.
void DatePicker::Paste(QKeyEvent& key) {
    TDateTime typed = 0;
    if (WholeDate(QGuiApplication::clipboard()->text(), typed) ||
        WholeDate(EditedText(*lineEdit(), key).text, typed)) {
        TakeDate(typed);
        lineEdit()->end(false);
    } else {
        ShowDate();
    }
}

void DatePicker::TakeDate(TDateTime date) {
    setDate(ToQDate(date));
    ShowDate();
}

// Qt's editor is kept out of the entry: it would read the part typed as a date.
void DatePicker::ShowEntry(const QString& text, int cursor) {
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
    entryShown_ = true;
}

void DatePicker::EndEntry() {
    if (entryShown_) ShowDate();
}

void DatePicker::ShowDate() {
    entryShown_ = false;
    // The same date again refreshes the text.
    setDate(date());
}

// Qt opens its pop-up only on a press on the arrow.
void DatePicker::DropDown() {
    QStyleOptionComboBox box;
    box.initFrom(this);
    box.editable = true;
    box.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(arrow), QPointF(mapToGlobal(arrow)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DatePicker::PickDay() {
    setDate(calendarWidget()->selectedDate());
    calendarWidget()->window()->close();
}

}  // namespace platform
