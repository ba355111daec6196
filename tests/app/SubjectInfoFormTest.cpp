/*
 * Checks the subject card, a modal dialog that shows one subject of a document read-only. It shows
 * the name, final mark, average, status, and a warning when the average is not above the alarm
 * threshold. Each test adds subjects to a new document and calls ShowCard, which opens the card
 * through ShowSubjectInfo, runs the checks while the card is up and closes it with OK. The decimal
 * separator is forced to a comma for the whole fixture, so averages read the same on any machine.
 * The last test opens the card from the main window and checks where it is placed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "app/SubjectInfoForm.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Memo.h"
#include "platform/qt/Panel.h"
#include "reports/ReportValues.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/Environment.h"
#include "tests/support/qt/ModalWatch.h"
#include "ui_Main.h"
#include "ui_SubjectInfoForm.h"

namespace {

class SubjectInfoFormTest : public ::testing::Test {
  protected:
    SubjectInfoFormTest() {
        testing_support::MakeNew(document);  // default mark values, threshold 2.0
    }

    // Shows the card of the subject at `index` and hands it to `check` while it is up.
    void ShowCard(int index, const std::function<void(Ui::TSubjectInfoForm&)>& check) {
        testing_support::ExpectModal<TSubjectInfoForm>(
            [&] { card.ShowSubjectInfo(owner, &document, index); },
            [&](TSubjectInfoForm& shown) {
                check(shown.Ui());
                shown.Ui().btnOK->click();
            });
    }

    // Averages are formatted with the locale's separator, and forcing a comma makes 4,133 the
    // expected text.
    testing_support::DecimalSeparatorOverride separator{','};
    TDataFile document;
    QWidget owner;
    // A single card object is reused across calls, so each showing must replace whatever the
    // previous one left, as the hint test checks.
    TSubjectInfoForm card{&owner};
};

TEST_F(SubjectInfoFormTest, ShowsTheSubjectsCard) {
    // Mark codes 12, 11 and 7 are shown as 5, 4+ and 3-, the final mark 11 as 4+, and the average
    // to three decimal places.
    testing_support::AddSubject(document, "Fizyka", {12, 11, 7}, 1, 11, "Nowak",
                                "Zeszyt\r\nLinijka");
    ShowCard(0, [](Ui::TSubjectInfoForm& ui) {
        EXPECT_EQ("Fizyka", ui.lblName->text().toStdString());
        EXPECT_EQ("4+", ui.lblFinalMark->text().toStdString());
        EXPECT_EQ("4,133", ui.lblAverage->text().toStdString());
        EXPECT_EQ("Przedmiot obowiązkowy i wliczany do średniej.",
                  ui.panelSubjectStatus->Caption());
        EXPECT_EQ("5,4+,3-", ui.edMarks->Text());
        EXPECT_EQ("Nowak", ui.edTeacher->Text());
        EXPECT_EQ("Zeszyt\r\nLinijka", ui.memoDescription->Text());
        // An average of 4,133 is above the default threshold of 2.0, so no warning is shown.
        EXPECT_FALSE(ui.lblMenace->isVisible());
        EXPECT_FALSE(ui.imgMenace->isVisible());
        EXPECT_TRUE(ui.edMarks->isReadOnly());
        EXPECT_TRUE(ui.memoDescription->isReadOnly());
    });
}

TEST_F(SubjectInfoFormTest, ANameTooLongForTheHeaderIsCutShortWithTheWholeNameInItsHint) {
    // A name of 300 characters cannot fit the header's width.
    const std::string name = "Wychowanie" + std::string(290, 'W');
    testing_support::AddSubject(document, name);
    testing_support::AddSubject(document, "Fizyka");
    ShowCard(0, [&](Ui::TSubjectInfoForm& ui) {
        const QString shown = ui.lblName->text();
        EXPECT_TRUE(shown.startsWith("Wychowanie")) << shown.toStdString();
        // The name is cut at its end with an ellipsis, and what remains must fit the label's
        // content width.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(ui.lblName->fontMetrics().horizontalAdvance(shown),
                  ui.lblName->contentsRect().width());
        // The tooltip and the accessible name both carry the whole name.
        EXPECT_EQ(name, ui.lblName->toolTip().toStdString());
        EXPECT_EQ(name, ui.lblName->accessibleName().toStdString());
    });
    // A name that fits is shown whole, with no hint left from the one before.
    ShowCard(1, [](Ui::TSubjectInfoForm& ui) {
        EXPECT_EQ("Fizyka", ui.lblName->text().toStdString());
        EXPECT_TRUE(ui.lblName->toolTip().isEmpty());
    });
}

TEST_F(SubjectInfoFormTest, ASubjectWithoutMarksIsEndangered) {
    testing_support::AddSubject(document, "Religia", {}, 0);
    ShowCard(0, [](Ui::TSubjectInfoForm& ui) {
        EXPECT_EQ("brak", ui.lblFinalMark->text().toStdString());
        // With no marks the average is 0, which is not above 2.0, so the card warns and the final
        // mark reads brak.
        EXPECT_EQ("0", ui.lblAverage->text().toStdString());
        EXPECT_EQ("", ui.edMarks->Text());
        EXPECT_EQ("Przedmiot dodatkowy", ui.panelSubjectStatus->Caption());
        EXPECT_TRUE(ui.lblMenace->isVisible());
        EXPECT_TRUE(ui.imgMenace->isVisible());
        EXPECT_EQ("Zagrożenie", ui.lblMenace->text().toStdString());
    });
}

TEST_F(SubjectInfoFormTest, AnAverageAtTheThresholdIsEndangeredAndAboveItIsNot) {
    testing_support::AddSubject(document, "Chemia", {3});    // 2.0
    testing_support::AddSubject(document, "Biologia", {4});  // 1.9
    document.Settings.AlarmThreshold = 2.0;
    // An average equal to the threshold still warns: 2.0 against 2.0 warns, against 1.95 it
    // doesn't, while 1.9 against 1.95 does.
    ShowCard(0, [](Ui::TSubjectInfoForm& ui) { EXPECT_TRUE(ui.lblMenace->isVisible()); });
    document.Settings.AlarmThreshold = 1.95;
    ShowCard(0, [](Ui::TSubjectInfoForm& ui) { EXPECT_FALSE(ui.lblMenace->isVisible()); });
    ShowCard(1, [](Ui::TSubjectInfoForm& ui) { EXPECT_TRUE(ui.lblMenace->isVisible()); });
}

// A mark worth NaN makes an average shown as 0 and compared as that 0, and a NaN threshold has
// no average above it: the card warns of what the reports list under "Zagrożenia z przedmiotów".
TEST_F(SubjectInfoFormTest, ANaNAverageWarnsAsTheReportsListIt) {
    const struct {
        double threshold;
        bool historia;
        bool biologia;
    } cases[] = {{2.0, true, false}, {-1.0, false, false}, {std::nan(""), true, true}};
    for (const auto& [threshold, historia, biologia] : cases) {
        testing_support::MakeNaNMarkDocument(document, threshold);
        // The report's endangered list is computed from the same document, so the card and the
        // report can be compared subject by subject.
        const std::vector<std::string> listed = SummarizeSubjects(document).EndangeredList;
        const struct {
            const char* name;
            const char* average;
            bool endangered;
        } subjects[] = {{"Historia", "0", historia}, {"Biologia", "5", biologia}};
        for (int index = 0; index < 2; ++index) {
            const auto& [name, average, endangered] = subjects[index];
            const bool inReport = std::find(listed.begin(), listed.end(), name) != listed.end();
            ShowCard(index, [&](Ui::TSubjectInfoForm& ui) {
                EXPECT_EQ(average, ui.lblAverage->text().toStdString()) << name;
                EXPECT_EQ(endangered, ui.lblMenace->isVisible()) << name << " under " << threshold;
                EXPECT_EQ(endangered, ui.imgMenace->isVisible()) << name << " under " << threshold;
                // The card's warning must match whether the report lists the subject: at 2.0 only
                // the zero average warns, at -1.0 neither does, and under NaN both do.
                EXPECT_EQ(inReport, ui.lblMenace->isVisible()) << name << " under " << threshold;
            });
        }
    }
}

TEST_F(SubjectInfoFormTest, AnIndexOutsideTheListShowsAnEmptyCard) {
    testing_support::AddSubject(document, "Fizyka", {12}, 1, 3, "Nowak", "x");
    // Subject 0 is shown first, so the out-of-range cards below must clear its texts rather than
    // keep them.
    ShowCard(0, [](Ui::TSubjectInfoForm&) {});
    for (const int index : {1, -1}) {
        ShowCard(index, [](Ui::TSubjectInfoForm& ui) {
            EXPECT_TRUE(ui.lblName->text().isEmpty());
            EXPECT_TRUE(ui.lblFinalMark->text().isEmpty());
            EXPECT_TRUE(ui.lblAverage->text().isEmpty());
            EXPECT_EQ("", ui.panelSubjectStatus->Caption());
            EXPECT_EQ("", ui.edMarks->Text());
            EXPECT_EQ("", ui.edTeacher->Text());
            EXPECT_EQ("", ui.memoDescription->Text());
            EXPECT_FALSE(ui.lblMenace->isVisible());
        });
    }
}

TEST_F(SubjectInfoFormTest, WithoutADocumentNothingIsShown) {
    // A null document shows no dialog at all.
    testing_support::ExpectNoModal([&] { card.ShowSubjectInfo(owner, nullptr, 0); },
                                   "without a document");
}

}  // namespace

TEST_F(MainWindowTest, TheCardShowsTheSelectedSubjectAndNeedsOne) {
    TMainForm& form = Open();
    form.show();
    QCoreApplication::processEvents();
    // With no subject in the list, the command opens no card.
    testing_support::ExpectNoModal([&] { ui().mSubjectInfo->trigger(); }, "without a subject");
    testing_support::AddSubject(form.DataFile, "Polski", {12});
    testing_support::AddSubject(form.DataFile, "Historia", {3});
    // The list is refreshed before index 1 is selected, and the card must then show that second
    // subject.
    form.RefreshSubjectsList();
    form.SetCurrentSubject(1);
    // This time the card is opened through SpeedButton3 rather than the menu command used above.
    testing_support::ExpectModal<TSubjectInfoForm>(
        [&] { ui().SpeedButton3->click(); },
        [&](TSubjectInfoForm& card) {
            EXPECT_EQ("Historia", card.Ui().lblName->text().toStdString());
            const QRect owner = form.frameGeometry();
            const QRect shown = card.frameGeometry();
            // Centred within the few pixels of a window frame the platform adds on showing.
            EXPECT_LE(std::abs(owner.center().x() - shown.center().x()), 3);
            EXPECT_LE(std::abs(owner.center().y() - shown.center().y()), 3);
            card.Ui().btnOK->click();
        });
    // Viewing the card leaves the document unmodified.
    EXPECT_FALSE(form.IsModified());
}
