/*
 * Lists, in a tool dialog, each subject of the document whose average is at or under the alarm
 * threshold, with names in one list and averages in a second list beside it. The lists are rebuilt
 * from the document every time the dialog is shown. Rows are added to both lists in pairs, so a
 * row index means the same subject in either list. The click and mouse-down handlers rely on that
 * pairing: each copies the selected index from one list to the other, keeping the two selections
 * on the same row.
 */
#include "app/AlarmsForm.h"

#include "app/MainRoutines.h"
#include "core/DataFile.h"
#include "platform/Numbers.h"
#include "ui_AlarmsForm.h"

namespace {

constexpr TColor kHeaderBackground = 0x000000;
constexpr TColor kHeaderText = 0x0000FF;  // red

void StyleHeader(platform::Panel& header) {
    header.SetColor(kHeaderBackground);
    SetFontColor(header, kHeaderText);
    QFont font = header.font();
    font.setBold(true);
    header.setFont(font);
}

}  // namespace

// The document is only read, in FormShow, and each showing reads it afresh.
TAlarmsForm::TAlarmsForm(TDataFile& dataFile, QWidget* parent)
    : QDialog(parent, Qt::Tool), DataFile(dataFile), ui(std::make_unique<Ui::TAlarmsForm>()) {
    ui->setupUi(this);
    ui->panelNamesHeader->SetCaption("Przedmiot");
    ui->panelAveragesHeader->SetCaption("Średnia");
    StyleHeader(*ui->panelNamesHeader);
    StyleHeader(*ui->panelAveragesHeader);
    connect(ui->NamesList, &platform::ListBox::click, this, &TAlarmsForm::NamesListClick);
    connect(ui->NamesList, &platform::ListBox::mouseDown, this, &TAlarmsForm::NamesListMouseDown);
    connect(ui->AveragesList, &platform::ListBox::click, this, &TAlarmsForm::AveragesListClick);
    connect(ui->AveragesList, &platform::ListBox::mouseDown, this,
            &TAlarmsForm::AveragesListMouseDown);
    connect(ui->btnOK, &QAbstractButton::clicked, this, &TAlarmsForm::btnOKClick);
}

TAlarmsForm::~TAlarmsForm() = default;

// FormShow runs before the base handler, so the lists already hold the document's current state
// when the dialog appears.
void TAlarmsForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TAlarmsForm::FormShow() {
    // Both lists are cleared together, so that a row added in one pass cannot fall out of step
    // with rows left from an earlier showing.
    ui->NamesList->ClearItems();
    ui->AveragesList->ClearItems();
    TSubjectsList& subjects = DataFile.Subjects;
    const TDocumentSettings& settings = DataFile.Settings;
    for (std::int32_t i = 0; i < subjects.Count; ++i) {
        TSubject& subject = *subjects.Get(i);
        const double average = subject.Average(settings.MarksValues);
        // Only endangered subjects get rows, so a row's index is not the subject's index in the
        // document.
        if (AtOrUnderAlarmThreshold(average, settings.AlarmThreshold)) {
            ui->NamesList->AddItem(subject.Name);
            // The test above used the full average, and the text shown is the truncated one.
            ui->AveragesList->AddItem(platform::FloatToStr(TruncTo3Decimals(average)));
        }
    }
}

// Both this handler and the mouse-down one copy the same index across, so the averages list
// follows the names list whichever of the two events fires.
void TAlarmsForm::NamesListClick() {
    ui->AveragesList->SetItemIndex(ui->NamesList->ItemIndex());
}

void TAlarmsForm::NamesListMouseDown() {
    ui->AveragesList->SetItemIndex(ui->NamesList->ItemIndex());
}

// This is the mirror of NamesListClick, so a selection made in the averages list moves the names
// list to the same row.
void TAlarmsForm::AveragesListClick() {
    ui->NamesList->SetItemIndex(ui->AveragesList->ItemIndex());
}

void TAlarmsForm::AveragesListMouseDown() {
    ui->NamesList->SetItemIndex(ui->AveragesList->ItemIndex());
}

void TAlarmsForm::btnOKClick() {
    close();
}
