/*
 * Exercises the add-subject dialog. Fields are filled, the add button asks a yes/no question
 * naming the subject, and a Yes appends a subject built from the fields while the dialog stays
 * open. Each question is lined up beforehand through boxes.Expect with its text, title, buttons
 * and answer. One test instead installs a service that shows the real box and changes fields
 * beneath it. Several tests check that text the document file cannot hold is dropped or flattened,
 * on screen and in the stored subject alike: characters outside its code page, line breaks in
 * one-line fields, and zero characters.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SubjectsAddForm.h"
#include "platform/qt/CheckBox.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Memo.h"
#include "platform/qt/QtMessageBoxService.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/qt/AccessibleActions.h"
#include "tests/support/qt/FakeMainServices.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/UserInput.h"
#include "ui_Main.h"
#include "ui_SubjectsAddForm.h"

namespace {

// The button set and icon of the confirmation question: a Yes/No box with the question icon.
constexpr unsigned kQuestion = platform::mb::YesNo | platform::mb::IconQuestion;

class SubjectsAddFormTest : public ::testing::Test {
  protected:
    // The form is shown at construction, so every test starts from a freshly shown, empty form.
    SubjectsAddFormTest() { form.show(); }

    // Sets all four inputs from code; the tick decides whether the subject is stored with
    // InAverage 1 or 0.
    void Fill(const QString& name, const QString& teacher, const std::string& comment,
              bool inAverage) {
        ui().editName->setText(name);
        ui().edTeacher->setText(teacher);
        ui().memoComment->SetText(comment);
        ui().checkInAverage->SetChecked(inAverage);
    }
    // Presses "Dodaj przedmiot" and answers Yes to the question naming the subject as
    // `shownName`.
    void AddConfirmed(const std::string& shownName) {
        // The question puts the name between fixed words, with a space before the question mark,
        // so an empty name gives two spaces. The title is the program's own.
        boxes.Expect("Czy napewno chesz dodać przedmiot " + shownName + " ?", "Quirvale 2",
                     kQuestion, platform::answer::Yes);
        ui().btnAddSubject->click();
    }
    Ui::TSubjectsAddForm& ui() { return form.Ui(); }

    testing_support::ScriptedMessageBoxes boxes;
    TDataFile document;
    testing_support::FakeMainServices main{&document};
    // Members are built in declaration order, so the document and the fake services exist before
    // the form built over them.
    TSubjectsAddForm form{document, main};
};

TEST_F(SubjectsAddFormTest, OpensEmptyWithTheAverageBoxTicked) {
    EXPECT_EQ("Dodaj przedmiot", form.windowTitle().toStdString());
    EXPECT_EQ("Dodaj przedmiot", ui().btnAddSubject->text().toStdString());
    EXPECT_EQ("Wyjście", ui().btnExit->text().toStdString());
    EXPECT_EQ("Czy przedmiot ma być wliczany do średniej?",
              ui().checkInAverage->text().toStdString());
    // After the form is filled, hidden and shown again, showing empties the fields and ticks the
    // box.
    Fill("Fizyka", "Nowak", "x", false);
    form.hide();
    form.show();
    EXPECT_TRUE(ui().editName->text().isEmpty());
    EXPECT_TRUE(ui().edTeacher->text().isEmpty());
    EXPECT_TRUE(ui().memoComment->Text().empty());
    EXPECT_TRUE(ui().checkInAverage->Checked());
}

TEST_F(SubjectsAddFormTest, YesAppendsTheSubjectAndTheDialogStaysOpen) {
    testing_support::AddSubject(document, "Biologia");
    Fill("Matematyka", "Kowalska", "Zeszyt w kratkę\r\nCyrkiel", false);
    AddConfirmed("Matematyka");

    // The new subject is appended after the existing one, at index 1.
    ASSERT_EQ(2, document.Subjects.Count);
    const TSubject& added = *document.Subjects.Get(1);
    EXPECT_EQ("Matematyka", added.Name);
    EXPECT_EQ("Kowalska", added.Teacher);
    EXPECT_EQ("Zeszyt w kratkę\r\nCyrkiel", added.Comment);
    // An unticked box stores 0, and the new subject starts with no final mark and no marks.
    EXPECT_EQ(0, added.InAverage);
    EXPECT_EQ(kNoFinalMark, added.FinalMark);
    EXPECT_EQ(0, added.Marks.Count);
    EXPECT_EQ(1, main.modifiedCalls);
    // The dialog stays open with its fields still filled, ready for another addition.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ("Matematyka", ui().editName->text().toStdString());
}

TEST_F(SubjectsAddFormTest, NoAddsNothingAndASecondYesAddsTheSameSubjectAgain) {
    Fill("", "", "", true);
    // Answering No stores nothing and leaves the document unmodified.
    boxes.Expect("Czy napewno chesz dodać przedmiot  ?", "Quirvale 2", kQuestion,
                 platform::answer::No);
    ui().btnAddSubject->click();
    EXPECT_EQ(0, document.Subjects.Count);
    EXPECT_FALSE(document.Modified);

    // An empty name is accepted, as often as asked.
    for (int i = 0; i < 2; ++i)
        boxes.Expect("Czy napewno chesz dodać przedmiot  ?", "Quirvale 2", kQuestion,
                     platform::answer::Yes);
    // Two Yes answers are queued for the two presses; both add a nameless subject, and the ticked
    // box gives InAverage 1.
    ui().btnAddSubject->click();
    ui().btnAddSubject->click();
    ASSERT_EQ(2, document.Subjects.Count);
    EXPECT_EQ("", document.Subjects.Get(1)->Name);
    EXPECT_EQ(1, document.Subjects.Get(1)->InAverage);
}

TEST_F(SubjectsAddFormTest, TypedTextsKeepToWhatTheDocumentFileCanHold) {
    // Cyrillic is outside the document's code page; Polish letters and the euro sign are in it.
    ui().editName->setFocus();
    user_input::Type(*ui().editName, QString::fromUtf8("Żaba жx"));
    ui().edTeacher->setFocus();
    user_input::Type(*ui().edTeacher, QString::fromUtf8("Ćma ж€"));
    ui().memoComment->setFocus();
    user_input::Type(*ui().memoComment, QString::fromUtf8("łyżwy ж"));
    // The question already names the subject without the dropped Cyrillic letter.
    AddConfirmed("Żaba x");
    ASSERT_EQ(1, document.Subjects.Count);
    EXPECT_EQ("Żaba x", document.Subjects.Get(0)->Name);
    EXPECT_EQ("Ćma €", document.Subjects.Get(0)->Teacher);
    // Dropping a character keeps the space before it, so the comment ends in a space.
    EXPECT_EQ("łyżwy ", document.Subjects.Get(0)->Comment);
}

// As an on-screen keyboard or voice control puts them in: what the file cannot hold is dropped
// from the screen as from the subject, and the comment's line break stays CR LF.
TEST_F(SubjectsAddFormTest, TextsPutInThroughTheAccessibilityInterfaceKeepToTheCodePage) {
    accessible_actions::ReplaceText(*ui().editName, QString::fromUtf8("Fizyka😀"));
    accessible_actions::SetValue(*ui().memoComment, QString::fromUtf8("m1\r\nm2😀中Ж"));
    // Inserting at the start adds nothing, because both characters are dropped.
    accessible_actions::InsertText(*ui().memoComment, 0, QString::fromUtf8("Ж→"));
    // The CR LF given in the value is kept as CR LF.
    EXPECT_EQ("m1\r\nm2", ui().memoComment->Text());
    AddConfirmed("Fizyka");
    ASSERT_EQ(1, document.Subjects.Count);
    EXPECT_EQ("m1\r\nm2", document.Subjects.Get(0)->Comment);
}

// A name pasted over several lines is stored, and asked about, as the one line the field shows.
TEST_F(SubjectsAddFormTest, APastedNameAndTeacherAreStoredOnOneLine) {
    ui().editName->setFocus();
    user_input::Paste(*ui().editName, "Bio-X\r\nChemia\n");
    ui().edTeacher->setFocus();
    // A lone CR in the teacher's name also becomes one space.
    user_input::Paste(*ui().edTeacher, "Anna\rNowak");
    // CR LF counts as one break: Bio-X, CR LF, Chemia, LF gives Bio-X Chemia with a trailing
    // space.
    AddConfirmed("Bio-X Chemia ");
    ASSERT_EQ(1, document.Subjects.Count);
    EXPECT_EQ("Bio-X Chemia ", document.Subjects.Get(0)->Name);
    EXPECT_EQ("Anna Nowak", document.Subjects.Get(0)->Teacher);
}

// A zero pasted into the name or the comment, at which the file's reader would end the stored
// text, is dropped from the field, from the question and from the subject.
TEST_F(SubjectsAddFormTest, APastedZeroIsDroppedFromTheNameTheQuestionAndTheComment) {
    const QString zero(QChar(0));
    ui().editName->setFocus();
    user_input::Paste(*ui().editName, "Fiz" + zero + "yka");
    // The zero is gone from the field itself, not only from what gets stored.
    EXPECT_EQ("Fizyka", ui().editName->Text());
    ui().memoComment->setFocus();
    user_input::Paste(*ui().memoComment, "Cyrkiel" + zero + "\r\nEki" + zero + "erka");
    AddConfirmed("Fizyka");
    ASSERT_EQ(1, document.Subjects.Count);
    EXPECT_EQ("Fizyka", document.Subjects.Get(0)->Name);
    EXPECT_EQ("Cyrkiel\r\nEkierka", document.Subjects.Get(0)->Comment);
}

// The question as the program shows it, a modal box over the dialog, held open while voice
// control changes the fields beneath through the accessibility interface; then answered Yes.
class QuestionHeldOpen : public platform::MessageBoxService {
  public:
    // asked is held by reference, so it must outlive the service.
    QuestionHeldOpen(std::function<void()> whileOpen, std::vector<std::string>& asked)
        : whileOpen_(std::move(whileOpen)), asked_(asked) {}

    // Records the question's text, then shows the real box modally. While the box is up,
    // whileOpen_ runs and the first button is clicked, and the box's answer is returned.
    int Show(const platform::MessageRequest& request) override {
        asked_.push_back(request.text);
        // Cancel is returned if the box never sets an answer.
        int answer = platform::answer::Cancel;
        testing_support::ExpectModal<QMessageBox>(
            [&] { answer = platform::QtMessageBoxService().Show(request); },
            [&](QMessageBox& box) {
                whileOpen_();
                box.buttons().front()->click();  // "Tak"
            });
        return answer;
    }

  private:
    std::function<void()> whileOpen_;
    std::vector<std::string>& asked_;
};

TEST_F(SubjectsAddFormTest,
       FieldsChangedThroughTheBusWhileTheQuestionIsOpenAddNothingButWhatItNamed) {
    Fill("Fizyka", "Nowak", "x", true);
    std::vector<std::string> asked;
    // SetMessageBoxService returns the service it replaces, which is put back after the press.
    auto scripted = platform::SetMessageBoxService(std::make_unique<QuestionHeldOpen>(
        [&] {
            accessible_actions::ReplaceText(*ui().editName, "Chemia");
            accessible_actions::InsertText(*ui().edTeacher, 0, "Kowalska ");
            accessible_actions::SetValue(*ui().memoComment, "y");
        },
        asked));
    ui().btnAddSubject->click();
    platform::SetMessageBoxService(std::move(scripted));
    // Only one question was asked, and it names the subject as it was when the button was pressed.
    EXPECT_EQ(std::vector<std::string>{"Czy napewno chesz dodać przedmiot Fizyka ?"}, asked);
    ASSERT_EQ(1, document.Subjects.Count);
    // The added subject holds the fields as they were when the question was asked, not the values
    // set while the box was open.
    EXPECT_EQ("Fizyka", document.Subjects.Get(0)->Name);
    EXPECT_EQ("Nowak", document.Subjects.Get(0)->Teacher);
    EXPECT_EQ("x", document.Subjects.Get(0)->Comment);
    // The name field also reads as it did when asked, so the replacement made beneath the box did
    // not stay.
    EXPECT_EQ("Fizyka", ui().editName->Text());
}

TEST_F(SubjectsAddFormTest, ExitClosesWithoutAsking) {
    // Exit closes the dialog with no question and no change.
    ui().btnExit->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(0, main.modifiedCalls);
}

}  // namespace

TEST_F(MainWindowTest, AddingASubjectListsItInTheMainWindow) {
    TMainForm& form = Open();
    form.show();
    boxes.Expect("Czy napewno chesz dodać przedmiot Chemia ?", "Quirvale 2", kQuestion,
                 platform::answer::Yes);
    // One Yes adds the subject, then Exit closes the dialog, which lets the modal run return.
    testing_support::ExpectModal<TSubjectsAddForm>([&] { ui().mSubjectAdd->trigger(); },
                                                   [&](TSubjectsAddForm& dialog) {
                                                       dialog.Ui().editName->setText("Chemia");
                                                       dialog.Ui().btnAddSubject->click();
                                                       dialog.Ui().btnExit->click();
                                                   });
    ASSERT_EQ(1, form.DataFile.Subjects.Count);
    EXPECT_TRUE(form.IsModified());
    // The main window's subject list now holds the new subject as its current entry.
    EXPECT_EQ(1, ui().cbSubject->count());
    EXPECT_EQ("Chemia", ui().cbSubject->currentText().toStdString());

    // The subject pop-up's "Nowy..." runs the same command.
    QAction* newItem = form.findChild<QAction*>("pmNewSubject");
    ASSERT_NE(nullptr, newItem);
    testing_support::ExpectModal<TSubjectsAddForm>(
        [&] { newItem->trigger(); },
        [&](TSubjectsAddForm& dialog) { dialog.Ui().btnExit->click(); });
    EXPECT_EQ(1, form.DataFile.Subjects.Count);

    // The addition is a change to keep: closing asks about it.
    boxes.ExpectSaveQuestion(platform::answer::Cancel);
    form.close();
    // Cancelling the save question keeps the window open.
    EXPECT_TRUE(form.isVisible());
}
