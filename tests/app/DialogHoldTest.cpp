#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AddChangeEventForm.h"
#include "app/MarksEditorForm.h"
#include "app/SubjectModifyForm.h"
#include "app/TimeTableForm.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/UserInput.h"
#include "ui_SubjectModifyForm.h"
#include "ui_TimeTableForm.h"

namespace {

// One action of one item a window shows assistive technology, found again by the way down to it
// from the window's own interface (the child taken at each step), as the items themselves are
// made again whenever a window is.
struct Actionable {
    std::vector<int> path;
    QString action;
    std::string said;
};

void CollectActionable(QAccessibleInterface& item, std::vector<int>& path,
                       std::vector<Actionable>& found) {
    if (QAccessibleActionInterface* actions = item.actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            found.push_back(
                {path, action,
                 item.text(QAccessible::Name).toStdString() + " (" +
                     (item.object() != nullptr ? item.object()->metaObject()->className()
                                               : "item") +
                     "): " + action.toStdString()});
        }
    }
    for (int index = 0; index < item.childCount(); ++index) {
        QAccessibleInterface* child = item.child(index);
        if (child == nullptr) continue;
        path.push_back(index);
        CollectActionable(*child, path, found);
        path.pop_back();
    }
}

std::vector<Actionable> ActionableItems(QWidget& window) {
    std::vector<Actionable> found;
    std::vector<int> path;
    CollectActionable(*QAccessible::queryAccessibleInterface(&window), path, found);
    return found;
}

QAccessibleInterface* Find(QWidget& window, const Actionable& item) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&window);
    for (int index : item.path) {
        if (found == nullptr) break;
        found = found->child(index);
    }
    return found;
}

// The object an item acts on: its own, or for an item of a view, the view's.
QObject* ActedOn(QAccessibleInterface& item) {
    for (QAccessibleInterface* at = &item; at != nullptr; at = at->parent())
        if (at->object() != nullptr) return at->object();
    return nullptr;
}

// Every box and file dialog answered as cancelled, and told.
class CancelledDialogs : public platform::MessageBoxService, public platform::FileDialogService {
  public:
    explicit CancelledDialogs(std::vector<std::string>& seen) : seen_(seen) {}
    int Show(const platform::MessageRequest& request) override {
        seen_.push_back("message box " + request.text);
        return platform::answer::Cancel;
    }
    std::optional<std::string> Run(const platform::FileDialog& dialog) override {
        seen_.push_back("file dialog " + dialog.Filter());
        return std::nullopt;
    }

  private:
    std::vector<std::string>& seen_;
};

// What an action, and the event loop's rounds after it, did: the signals of the object it acted
// on and of every object above it, the windows and controls shown or hidden, the modal windows
// and pop-ups opened (closed again at once), the message boxes and file dialogs asked (answered
// as cancelled), and a focus moved within the window.
class Effects : public QObject {
  public:
    Effects(QObject& acted, QWidget& window) : window_(window), focus_(window.focusWidget()) {
        for (QObject* object = &acted; object != nullptr; object = object->parent()) {
            const QMetaObject& meta = *object->metaObject();
            for (int index = 0; index < meta.methodCount(); ++index) {
                const QMetaMethod method = meta.method(index);
                if (method.methodType() != QMetaMethod::Signal) continue;
                if (method.name() == "destroyed" || method.name() == "objectNameChanged") continue;
                spies_.push_back(std::make_unique<QSignalSpy>(object, method));
                names_.push_back(std::string(meta.className()) +
                                 "::" + method.name().toStdString());
            }
        }
        boxes_ = platform::SetMessageBoxService(std::make_unique<CancelledDialogs>(seen));
        files_ = platform::SetFileDialogService(std::make_unique<CancelledDialogs>(seen));
        qApp->installEventFilter(this);
        outer_ = QApplication::activeModalWidget();
        QObject::connect(&closer_, &QTimer::timeout, this, &Effects::CloseWhatOpened);
        closer_.start(10);
    }
    ~Effects() override {
        qApp->removeEventFilter(this);
        platform::SetMessageBoxService(std::move(boxes_));
        platform::SetFileDialogService(std::move(files_));
    }
    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;

    // Ends the watch; what was done is in `seen`.
    void Collect() {
        closer_.stop();
        CloseWhatOpened();
        for (std::size_t index = 0; index < spies_.size(); ++index)
            if (!spies_[index]->isEmpty()) seen.push_back("signal " + names_[index]);
        if (window_.focusWidget() != focus_) seen.push_back("focus moved");
    }

    std::vector<std::string> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            watched->isWidgetType()) {
            seen.push_back(std::string(event->type() == QEvent::Show ? "shown " : "hidden ") +
                           watched->metaObject()->className() + " " +
                           watched->objectName().toStdString());
        }
        return false;
    }

  private:
    void CloseWhatOpened() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != outer_) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
    }

    QWidget& window_;
    QWidget* focus_;
    QWidget* outer_ = nullptr;
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
    std::vector<std::string> names_;
    std::unique_ptr<platform::MessageBoxService> boxes_;
    std::unique_ptr<platform::FileDialogService> files_;
    QTimer closer_;
};

// Does the item's action as assistive technology does, and what it does in the event loop's
// next rounds; what that did.
std::vector<std::string> Act(QWidget& window, const Actionable& item) {
    QAccessibleInterface* found = Find(window, item);
    if (found == nullptr || ActedOn(*found) == nullptr) return {"not found"};
    Effects effects(*ActedOn(*found), window);
    found->actionInterface()->doAction(item.action);
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    effects.Collect();
    return effects.seen;
}

std::string Listed(const std::vector<std::string>& effects) {
    std::string listed;
    for (const std::string& effect : effects) listed += "\n  " + effect;
    return listed;
}

// Qt's own edits, memos, spin boxes and calendars take the focus through Qt's own interfaces,
// which do not let the program stand between; in a held window that sets only which of its
// controls has the focus once the window is given it back.
bool TakesTheFocusThroughQt(QWidget& window, const Actionable& item) {
    if (item.action != QAccessibleActionInterface::setFocusAction()) return false;
    const QObject* object = Find(window, item)->object();
    return object != nullptr &&
           (object->inherits("QLineEdit") || object->inherits("QPlainTextEdit") ||
            object->inherits("QAbstractSpinBox") || object->inherits("QCalendarWidget"));
}

std::vector<std::string> Without(std::vector<std::string> effects, const std::string& effect) {
    effects.erase(std::remove(effects.begin(), effects.end(), effect), effects.end());
    return effects;
}

// What is so already as a window opens, which the item's action would make so: the main
// window has the focus on "Nowy" and shows today's lesson plan, the diary shows the day range,
// its calendar has the focus and today chosen. And what chooses nothing: the items of the
// subject box's list while the list is shut, the calendar's row of weekday names, its year box
// (shown only while a year is typed).
bool ChangesNothingAsTheWindowOpens(const Actionable& item) {
    static const std::vector<std::string> alreadySo = {
        "Nowy (QToolButton): SetFocus",
        "Dziś (QToolButton): Toggle",
        "Dzień (platform::SpeedButton): Toggle",
        "Kalendarz (platform::MonthCalendar): SetFocus",
        "3 (item): Toggle",
        "Polski (item): Toggle",
        "Fizyka (item): Toggle",
        "pon. (item): Toggle",
        "wt. (item): Toggle",
        "śr. (item): Toggle",
        "czw. (item): Toggle",
        "pt. (item): Toggle",
        "sob. (item): Toggle",
        "niedz. (item): Toggle",
        " (QSpinBox): SetFocus"};
    return std::find(alreadySo.begin(), alreadySo.end(), item.said) != alreadySo.end();
}

// A window, and the dialog that holds it.
struct Hold {
    std::string dialog;
    // Shows the window whose items are tried, free to act, and gives it to `use`.
    std::function<void(TMainForm&, const std::function<void(QWidget&)>& use)> open;
    // Opens the dialog over that window and runs `use` while it is open.
    std::function<void(TMainForm&, QWidget&, const std::function<void()>& use)> hold;
};

const std::vector<Hold>& Holds() {
    static const std::vector<Hold> holds = {
        {"\"Modyfikacja przedmiotu\" over the main window",
         [](TMainForm& form, const std::function<void(QWidget&)>& use) { use(form); },
         [](TMainForm& form, QWidget&, const std::function<void()>& use) {
             testing_support::ExpectModal<TSubjectModifyForm>(
                 [&] { form.Ui().mSubjectModify->trigger(); },
                 [&](TSubjectModifyForm& dialog) {
                     user_input::Activate(dialog);
                     use();
                     dialog.reject();
                 });
         }},
        {"\"Terminarz\" over the main window",
         [](TMainForm& form, const std::function<void(QWidget&)>& use) { use(form); },
         [](TMainForm& form, QWidget&, const std::function<void()>& use) {
             testing_support::ExpectModal<TTimeTableForm>([&] { form.Ui().mTimeTable->trigger(); },
                                                          [&](TTimeTableForm& diary) {
                                                              user_input::Activate(diary);
                                                              use();
                                                              diary.reject();
                                                          });
         }},
        {"the event dialog over \"Terminarz\", itself a dialog",
         [](TMainForm& form, const std::function<void(QWidget&)>& use) {
             testing_support::ExpectModal<TTimeTableForm>([&] { form.Ui().mTimeTable->trigger(); },
                                                          [&](TTimeTableForm& diary) {
                                                              user_input::Activate(diary);
                                                              use(diary);
                                                              if (diary.isVisible()) diary.reject();
                                                          });
         },
         [](TMainForm&, QWidget& diary, const std::function<void()>& use) {
             testing_support::ExpectModal<TAddChangeEventForm>(
                 [&] { static_cast<TTimeTableForm&>(diary).Ui().btnAddEvent->click(); },
                 [&](TAddChangeEventForm& dialog) {
                     user_input::Activate(dialog);
                     use();
                     dialog.reject();
                 });
         }},
    };
    return holds;
}

}  // namespace

class DialogHoldTest : public MainWindowTest {
  protected:
    // A main window over a document with subjects and an event today, so that the grids have
    // rows; each try starts from a new one.
    TMainForm& OpenAnew() {
        window.reset();
        TMainForm& form = Open();
        testing_support::AddSubject(form.DataFile, "Polski");
        testing_support::AddSubject(form.DataFile, "Fizyka");
        testing_support::AddEvent(form.DataFile.Calendar, 2005, 10, 3, "Klasówka");
        form.RefreshAll();
        form.SetTimeTableRange(0, true);
        form.show();
        // The window takes the focus now, not while an action is watched.
        user_input::Activate(form);
        return form;
    }
};

TEST_F(DialogHoldTest, NoActionOfAHeldWindowActsThoughEachActsWhenItIsFree) {
    for (const Hold& hold : Holds()) {
        std::vector<Actionable> items;
        hold.open(OpenAnew(), [&](QWidget& window) { items = ActionableItems(window); });
        EXPECT_GT(items.size(), 20u) << hold.dialog;
        for (const Actionable& item : items) {
            TMainForm& held = OpenAnew();
            hold.open(held, [&](QWidget& window) {
                hold.hold(held, window, [&] {
                    std::vector<std::string> done = Act(window, item);
                    if (TakesTheFocusThroughQt(window, item)) done = Without(done, "focus moved");
                    EXPECT_TRUE(done.empty())
                        << item.said << " acted under " << hold.dialog << Listed(done);
                });
            });
            if (ChangesNothingAsTheWindowOpens(item)) continue;
            hold.open(OpenAnew(), [&](QWidget& window) {
                EXPECT_FALSE(Act(window, item).empty())
                    << item.said << " did nothing without " << hold.dialog;
            });
        }
    }
}

TEST_F(MainWindowTest, NowyPressedThroughTheBusUnderASubjectDialogLeavesTheDocument) {
    TMainForm& form = Open();
    testing_support::AddSubject(form.DataFile, "Polski");
    testing_support::AddSubject(form.DataFile, "Fizyka");
    form.RefreshAll();
    form.show();
    // Unmodified, New would clear the document without a question; a box would fail the test.
    ASSERT_FALSE(form.IsModified());
    testing_support::ExpectModal<TSubjectModifyForm>([&] { ui().mSubjectModify->trigger(); },
                                                     [&](TSubjectModifyForm& dialog) {
                                                         accessible_actions::Press(*ui().btnNew);
                                                         EXPECT_EQ(2, form.DataFile.Subjects.Count);
                                                         EXPECT_EQ(2,
                                                                   dialog.Ui().cbSubjects->count());
                                                         dialog.reject();
                                                     });
    EXPECT_EQ(2, form.DataFile.Subjects.Count);
    EXPECT_EQ(2, ui().cbSubject->count());
}

TEST_F(MainWindowTest, TerminarzPressedThroughTheBusUnderTheMarksEditorOpensNothing) {
    TMainForm& form = Open();
    testing_support::AddSubject(form.DataFile, "Polski");
    form.RefreshAll();
    form.show();
    testing_support::ExpectModal<TMarksEditorForm>(
        [&] { ui().SpeedButton1->click(); },
        [&](TMarksEditorForm& editor) {
            testing_support::ExpectNoModal([&] { accessible_actions::Press(*ui().btnTimeTable); },
                                           "Terminarz");
            editor.reject();
        });
}

TEST_F(MainWindowTest, TheRangeButtonsMenuDoesNotOpenOverTheDiary) {
    TMainForm& form = Open();
    form.show();
    auto* menu = form.findChild<QMenu*>("popupTimeTableRange");
    ASSERT_NE(menu, nullptr);
    testing_support::ExpectModal<TTimeTableForm>(
        [&] { ui().mTimeTable->trigger(); },
        [&](TTimeTableForm& diary) {
            accessible_actions::Press(*ui().btnSetTimeTableRange);
            EXPECT_FALSE(menu->isVisible());
            menu->hide();
            diary.Ui().btnExit->click();
        });
    // The same press without the diary opens it.
    accessible_actions::Press(*ui().btnSetTimeTableRange);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

namespace {

// What a text or value set through the accessibility interface may change: the text and value
// the item shows.
std::string Shown(QAccessibleInterface& item) {
    std::string shown =
        (item.text(QAccessible::Name) + "|" + item.text(QAccessible::Value)).toStdString();
    if (QAccessibleTextInterface* text = item.textInterface())
        shown += "|" + text->text(0, text->characterCount()).toStdString();
    if (QAccessibleValueInterface* value = item.valueInterface())
        shown += "|" + value->currentValue().toString().toStdString();
    return shown;
}

// A text or value set through the accessibility interface, as on-screen keyboards and voice
// control set them, each with what a date picker takes too.
struct BusChange {
    std::string what;
    std::function<void(QAccessibleInterface&)> make;
};

const std::vector<BusChange>& BusChanges() {
    static const std::vector<BusChange> changes = {
        {"insertText",
         [](QAccessibleInterface& item) { item.editableTextInterface()->insertText(0, "1"); }},
        {"replaceText",
         [](QAccessibleInterface& item) {
             item.editableTextInterface()->replaceText(0, item.textInterface()->characterCount(),
                                                       "1.1.2006");
         }},
        {"deleteText",
         [](QAccessibleInterface& item) {
             const int length = item.textInterface()->characterCount();
             item.editableTextInterface()->deleteText(0, std::min(length, 1));
         }},
        {"setText(Value)",
         [](QAccessibleInterface& item) { item.setText(QAccessible::Value, "2.2.2007"); }},
        {"setCurrentValue",
         [](QAccessibleInterface& item) {
             if (QAccessibleValueInterface* value = item.valueInterface()) {
                 const int now = value->currentValue().toInt();
                 value->setCurrentValue(now < value->maximumValue().toInt() ? now + 1 : now - 1);
             }
         }},
    };
    return changes;
}

bool IsEditable(QAccessibleInterface& item) {
    return item.editableTextInterface() != nullptr || item.valueInterface() != nullptr;
}

// Every item, each of which may be given a text. Left out are scroll bars, which move only what a
// control shows, and a month calendar's year box, which is shut while a modal window holds the
// calendar and opens on the year shown.
void CollectItems(QAccessibleInterface& item, std::vector<QAccessibleInterface*>& found) {
    if (item.role() == QAccessible::ScrollBar) return;
    if (item.object() != nullptr && item.object()->objectName() == "qt_calendar_yearedit") return;
    found.push_back(&item);
    for (int index = 0; index < item.childCount(); ++index)
        if (QAccessibleInterface* child = item.child(index)) CollectItems(*child, found);
}

// The `changed()` signals of the item's control and of the controls it belongs to.
std::vector<std::unique_ptr<QSignalSpy>> SpyOnChanges(QAccessibleInterface& item) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QObject* object = item.object(); object != nullptr; object = object->parent()) {
        const int changed = object->metaObject()->indexOfSignal("changed()");
        if (changed >= 0)
            spies.push_back(
                std::make_unique<QSignalSpy>(object, object->metaObject()->method(changed)));
    }
    return spies;
}

// Tries every change on every item of the window that has a way to make it, first while a modal
// dialog holds the window, where none may change anything, then without it, where each may change
// a text to edit or a value to set; how many of these there were.
std::size_t TryBusChanges(QWidget& window, const TDataFile& document) {
    std::vector<QAccessibleInterface*> items;
    CollectItems(*QAccessible::queryAccessibleInterface(&window), items);
    const std::string windowName = window.metaObject()->className();
    std::size_t editable = 0;
    for (QAccessibleInterface* item : items) {
        const std::string said =
            windowName + " " + item->text(QAccessible::Name).toStdString() + " (" +
            (item->object() != nullptr ? item->object()->metaObject()->className() : "item") + ")";
        bool changedWhenFree = false;
        for (const BusChange& change : BusChanges()) {
            if (item->editableTextInterface() == nullptr && change.what.ends_with("Text")) continue;
            if (item->valueInterface() == nullptr && change.what == "setCurrentValue") continue;
            QDialog dialog(&window);
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            const std::string before = Shown(*item);
            const bool modified = document.Modified;
            const auto spies = SpyOnChanges(*item);
            change.make(*item);
            QCoreApplication::processEvents();
            EXPECT_EQ(before, Shown(*item)) << change.what << " changed " << said;
            for (const auto& spy : spies) EXPECT_TRUE(spy->isEmpty()) << change.what << " " << said;
            EXPECT_EQ(modified, document.Modified) << change.what << " " << said;
            dialog.hide();
            change.make(*item);
            QCoreApplication::processEvents();
            changedWhenFree = changedWhenFree || Shown(*item) != before;
        }
        if (!IsEditable(*item)) continue;
        ++editable;
        EXPECT_TRUE(changedWhenFree || item->state().readOnly)
            << "nothing changed " << said << " without the dialog";
    }
    return editable;
}

}  // namespace

TEST_F(MainWindowTest, NoTextOrValueOfAHeldWindowChangesThroughTheBusThoughEachChangesWhenFree) {
    TMainForm& form = Open();
    testing_support::AddSubject(form.DataFile, "Polski");
    testing_support::AddSubject(form.DataFile, "Fizyka");
    form.RefreshAll();
    form.show();
    EXPECT_GT(TryBusChanges(form, form.DataFile), 0u);
    std::size_t tried = 0;
    for (QAction* command :
         {ui().mSubjectAdd, ui().mSubjectModify, ui().mSubjectDel, ui().mSubjectInfo,
          ui().mAddDelMark, ui().mFinalMarks, ui().mSetMarksValues, ui().mSetAlarm,
          ui().mSetStudentData, ui().mLessonPlan, ui().mTimeTable, ui().mCategoriesEditor,
          ui().mExportLessonPlanToHTML, ui().mAbout}) {
        testing_support::ExpectModalWindow([&] { command->trigger(); },
                                           [](QWidget&) { return true; },
                                           [&](QWidget& dialog) {
                                               tried += TryBusChanges(dialog, form.DataFile);
                                               dialog.close();
                                           },
                                           command->text().toStdString());
    }
    EXPECT_GT(tried, 40u);
}
