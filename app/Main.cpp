/*
 * The main window holds the document, the program options and the painter of the time-table grid.
 * On creation it reads the settings, opens the last file or starts a new document, binds the
 * painter to the document's calendar and the date names, and only then reports how the load went.
 * Every command is a menu action connected once to its handler. Buttons and pop-up items trigger
 * that action rather than the handler, so each route runs the same code. The New, Open, Save and
 * Save As commands all end in one refresh, which rebuilds the panels and the range of the time
 * table. Closing writes the settings and lets the document ask about unsaved changes, which may
 * cancel the close.
 */
#include "app/Main.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "app/AboutForm.h"
#include "app/AddChangeEventForm.h"
#include "app/AddMarkForm.h"
#include "app/AlarmSettingsForm.h"
#include "app/AlarmsForm.h"
#include "app/EventsCategoriesEditorForm.h"
#include "app/FinalMarksEditorForm.h"
#include "app/GeneralStatisticsForm.h"
#include "app/LessonPlanForm.h"
#include "app/LessonPlanHTMLForm.h"
#include "app/MainRoutines.h"
#include "app/MarksEditorForm.h"
#include "app/MarksValuesForm.h"
#include "app/ProgramOptionsForm.h"
#include "app/ReportHTMLForm.h"
#include "app/ReportTXTForm.h"
#include "app/StudentDataForm.h"
#include "app/SubjectInfoForm.h"
#include "app/SubjectModifyForm.h"
#include "app/SubjectStatisticsForm.h"
#include "app/SubjectsAddForm.h"
#include "app/SubjectsDeleteForm.h"
#include "app/TimeTableForm.h"
#include "app/WindowColors.h"
#include "platform/Files.h"
#include "platform/ScreenPlacement.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Memo.h"
#include "platform/qt/Panel.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SpeedButton.h"
#include "platform/qt/WindowFrame.h"
#include "ui_Main.h"

namespace {

// The caption and the pattern are separated by a bar.
const char* const kDocumentFilter = "Plik programu Quirvale 2  (*.ocn)|*.ocn";
const char* const kDocumentExtension = ".ocn";
const char* const kSettingsFile = "settings.dat";
const char* const kOpenFailedText =
    "Nie można otworzyć pliku:\n%1\n\nPlik nie istnieje, jest uszkodzony albo nie jest "
    "dokumentem programu Quirvale 2.";
// The warning is built as this text, then the path, then either the kept-copy text with the copy's
// name or the failed-copy text, and finally the backups note.
const char* const kDiaryDamagedText =
    "Terminarz w pliku jest uszkodzony. Wczytano tylko jego część:\n";
// Followed by the name of the copy.
const char* const kDamagedCopyKeptText =
    "\n\nZapisanie dokumentu pominie nieodczytaną część. Niezmienioną kopię pliku zachowano "
    "jako:\n";
const char* const kDamagedCopyFailedText =
    "\n\nNie udało się zachować kopii pliku. Zapisanie dokumentu pod tą samą nazwą usunie "
    "nieodczytaną część; aby ją zachować, zapisz dokument pod inną nazwą.";
constexpr int kTimeTableRowHeight = 16;

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent),
      OpenDialog(platform::FileDialogKind::Open, kDocumentFilter, kDocumentExtension),
      SaveDialog(platform::FileDialogKind::Save, kDocumentFilter, kDocumentExtension,
                 platform::ExistingFile::AskFirst),
      ui(std::make_unique<Ui::TMainForm>()) {
    // The resources are registered before setupUi builds the form, which may refer to them.
    Q_INIT_RESOURCE(quirvale);
    ui->setupUi(this);
    // The colours are set here rather than left to setupUi.
    ui->Panel10->SetColor(kNavy);
    ui->TimeTableTitle->SetColor(kNavy);
    ui->DaysToEndOfSchoolYearBarFill->SetColor(kLightBlue);
    ui->memoLessonPlan->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // This runs after setupUi, because the pop-up items forward to menu actions that setupUi
    // creates. FormCreate comes last so that the handlers are connected before the first refresh.
    CreatePopupMenus();
    ConnectCommands();
    FormCreate();
}

TMainForm::~TMainForm() = default;

platform::ComboBox& TMainForm::cbSubject() {
    return *ui->cbSubject;
}

void TMainForm::SetModified() {
    DataFile.Modified = true;
}

bool TMainForm::IsModified() const {
    return DataFile.Modified;
}

int TMainForm::CurrentSubject() const {
    return ui->cbSubject->ItemIndex();
}

void TMainForm::SetCurrentSubject(int index) {
    ui->cbSubject->SetItemIndex(index);
}

void TMainForm::SaveSettings() {
    SaveSettings(SettingsPath());
}

// The file name is appended with no separator added between the directory and the name.
std::string TMainForm::SettingsPath() const {
    return platform::ProgramDirectory() + kSettingsFile;
}

// The date names are filled first, because the painter is given pointers to them below. The
// settings are loaded before the document, because they name the last file and say whether to open
// it.
void TMainForm::FormCreate() {
    InitDateNames();
    LoadSettings(SettingsPath());
    // OpenLastFile must be exactly 1, and a last file must be recorded. When the settings could
    // not be read, LoadSettings has already reset the flag to 0.
    const bool openLastFile = Options.OpenLastFile == 1 && !Options.LastFile.empty();
    if (openLastFile) {
        // A nonzero result from the load means failure, and a new document replaces the partial
        // one. ReportLoad still runs below, and it shows the open-failed box when the document has
        // no name.
        if (DataFile.LoadFromFile(Options.LastFile) != 0) DataFile.New(SaveDialog);
    } else {
        DataFile.New(SaveDialog);
    }

    // The painter keeps these pointers, so the calendar and the name tables are members that
    // outlive it.
    DrawTimeTable.SetCalendar(&DataFile.Calendar);
    DrawTimeTable.SetNameTables(&DayNames, &MonthNames, &MonthNamesGen);
    platform::DrawGrid& grid = *ui->TimeTableDrawGrid;
    grid.SetColCount(1);
    grid.SetDefaultRowHeight(kTimeTableRowHeight);
    // Both filters feed eventFilter, which passes every event on after reacting to resizes.
    grid.viewport()->installEventFilter(this);
    ui->Panel10->installEventFilter(this);
    // The grid only lays out cells; each cell is drawn by the painter with the range it was last
    // given.
    grid.SetDrawCell(
        [this](platform::Canvas& canvas, int col, int row, const platform::Rect& rect,
               bool selected) { DrawTimeTable.DrawCell(canvas, col, row, rect, selected); });

    RefreshAll();
    // The range is forced so that it is applied and refreshed even when the painter already holds
    // the same value.
    SetTimeTableRange(DataFile.Settings.MainTimeTableRange, true);
    // Told only now that every painter is bound to the document as it stands.
    if (openLastFile) ReportLoad(Options.LastFile);
}

// After a load the panels have been rebuilt: a box may repaint the window underneath.
void TMainForm::ReportLoad(const std::string& path) {
    // A document left without a name after a load is treated as a failed open. A named document
    // with a damaged diary gets a warning instead. In any other case no box is shown.
    if (!DataFile.Named) {
        platform::MessageBox(
            QString(kOpenFailedText).arg(QString::fromStdString(path)).toStdString() +
                BackupsNote(path),
            kProgramTitle, platform::mb::Ok | platform::mb::IconStop);
    } else if (DataFile.DiaryDamaged) {
        // An empty DamagedCopy means no copy could be made, so the text warns that saving under
        // the same name drops the unread part. Otherwise the copy's name follows the kept-copy
        // text.
        const std::string copy = DataFile.DamagedCopy.empty()
                                     ? std::string(kDamagedCopyFailedText)
                                     : kDamagedCopyKeptText + DataFile.DamagedCopy;
        platform::MessageBox(kDiaryDamagedText + path + copy + BackupsNote(path), kProgramTitle,
                             platform::mb::Ok | platform::mb::IconWarning);
    }
}

void TMainForm::InitDateNames() {
    MonthNames = PolishMonthNames();
    MonthNamesGen = PolishMonthNamesGen();
    DayNames = PolishDayNames();
}

// The method returns -1 when the settings file could not be read; the window is then centred and
// the last file is not reopened. It returns 0 when the stored Left and Top were applied after
// StartPosition moved them onto a screen.
int TMainForm::LoadSettings(const std::string& path) {
    if (Options.LoadFromFile(path) != 0) {
        Options.OpenLastFile = 0;
        CentreOnScreen();
        return -1;
    }
    // A position stored on a screen that is gone, or any number the file holds, would leave the
    // window out of reach. Its title strip is the frame's top as the window manager will have
    // it, and at least the style's title bar.
    const QSize shown = SettleShownSize(*this);
    // The larger of the two values is used, so a frame not yet framed by a window manager still
    // counts a title strip of the style's height.
    const int titleHeight = std::max(platform::FrameMargins(*this).top(),
                                     style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const platform::WindowPosition start = platform::StartPosition(
        Options.Left, Options.Top, shown.width(), shown.height(), titleHeight, ScreenAreas());
    MoveFrameTo(*this, QPoint(start.left, start.top));
    return 0;
}

// The window is centred on the primary screen's free area using its settled framed size. Halving
// rounds toward minus infinity when the window is larger than the area.
void TMainForm::CentreOnScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MoveFrameTo(*this, CentredPosition(screen.topLeft(), screen.size(), SettleShownSize(*this)));
}

// x() and y() give the frame's corner, which is what MoveFrameTo restores on the next start. The
// method always returns 0, whatever SaveToFile did.
int TMainForm::SaveSettings(const std::string& path) {
    Options.LastFile = DataFile.FileName;
    Options.Left = x();
    Options.Top = y();
    Options.SaveToFile(path);
    return 0;
}

// Range 1 is a week, range 2 is a month, and every other value, for example 7, becomes 0, which is
// a day. These match the pop-up items built in CreatePopupMenus.
void TMainForm::SetTimeTableRange(std::uint8_t range, bool force) {
    if (range != 1 && range != 2) range = 0;
    // Unless forced, choosing the range already shown does nothing, not even a refresh.
    if (!force && range == DrawTimeTable.Range) return;
    DrawTimeTable.SetRange(range);
    // Follows the view; written with the next save without marking the document modified.
    DataFile.Settings.MainTimeTableRange = range;
    RefreshTimeTable();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The settings are written on every attempt, before the question, and again when the
    // question's save gave the document a file, so that the file is the last one next time.
    SaveSettings();
    const auto recordSavedFile = [this] {
        // The settings are written again only when the recorded file differs from the document's,
        // so a save to the same file writes nothing more.
        if (Options.LastFile != DataFile.FileName) SaveSettings();
    };
    // A result of 2 keeps the window open. Every other result lets it close.
    if (DataFile.Close(SaveDialog, recordSavedFile) == 2) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The grid's cells take their size from the window's layout after the window has
    // resized, so the cells' own resize is the moment to widen the column.
    if (watched == ui->TimeTableDrawGrid->viewport() && event->type() == QEvent::Resize)
        FormResize();
    // The header strip's labels show as much of their texts as its width holds.
    if (watched == ui->Panel10 && event->type() == QEvent::Resize) RefreshStudentInfo();
    // The filter never consumes an event, so the grid and the panel still handle their own
    // resizes.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormResize() {
    // The grid has one column, and it is made exactly as wide as the viewport.
    ui->TimeTableDrawGrid->SetDefaultColWidth(ui->TimeTableDrawGrid->viewport()->width());
}

void TMainForm::CreatePopupMenus() {
    popupSubjectsButton = std::make_unique<QMenu>(this);
    popupSubjectsButton->setObjectName("popupSubjectsButton");
    // The pop-up's items run the menu's subject commands under captions of their own.
    const struct {
        const char* caption;
        const char* name;
        QAction* command;
    } subjectItems[] = {{"Nowy...", "pmNewSubject", ui->mSubjectAdd},
                        {"Modyfikuj...", "pmModifySubject", ui->mSubjectModify},
                        {"Usuń...", "pmDeleteSubject", ui->mSubjectDel}};
    for (const auto& item : subjectItems) {
        QAction* action = popupSubjectsButton->addAction(item.caption);
        action->setObjectName(item.name);
        // Each item triggers the menu action, so it runs the handler connected once in
        // ConnectCommands and is not connected a second time here.
        connect(action, &QAction::triggered, item.command, &QAction::trigger);
    }

    popupTimeTableRange = std::make_unique<QMenu>(this);
    popupTimeTableRange->setObjectName("popupTimeTableRange");
    const char* const names[] = {"mTimeTable_Day", "mTimeTable_Week", "mTimeTable_Month"};
    const char* const captions[] = {"dzień", "tydzień", "miesiąc"};
    // The loop index is both the range passed on and the index into both tables, so the names and
    // captions must stay in day, week, month order.
    for (std::uint8_t range = 0; range < 3; ++range) {
        QAction* item = popupTimeTableRange->addAction(captions[range]);
        item->setObjectName(names[range]);
        connect(item, &QAction::triggered, this,
                [this, range] { SetTimeTableRange(range, false); });
    }
}

void TMainForm::ConnectCommands() {
    // Each command is one menu action connected once; the buttons that run the same command
    // trigger its action.
    using Handler = void (TMainForm::*)();
    const struct {
        QAction* action;
        Handler handler;
        std::initializer_list<QAbstractButton*> buttons;
    } commands[] = {
        {ui->mNew, &TMainForm::mNewClick, {ui->btnNew}},
        {ui->mOpen, &TMainForm::mOpenClick, {ui->btnOpen}},
        {ui->mSave, &TMainForm::mSaveClick, {ui->btnSave}},
        {ui->mSaveAs, &TMainForm::mSaveAsClick, {}},
        {ui->mExit, &TMainForm::mExitClick, {}},
        {ui->mAbout, &TMainForm::mAboutClick, {}},
        {ui->mFinalMarks, &TMainForm::mFinalMarksClick, {ui->btnFinalMarks}},
        {ui->mSubjectAdd, &TMainForm::mSubjectAddClick, {}},
        {ui->mSubjectModify, &TMainForm::mSubjectModifyClick, {}},
        {ui->mSubjectDel, &TMainForm::mSubjectDelClick, {}},
        {ui->mSubjectInfo, &TMainForm::mSubjectInfoClick, {ui->SpeedButton3}},
        {ui->mAddMark, &TMainForm::mAddMarkClick, {ui->SpeedButton10}},
        {ui->mAddDelMark, &TMainForm::mAddDelMarkClick, {ui->SpeedButton1}},
        {ui->mSubjectStat, &TMainForm::mSubjectStatClick, {ui->SpeedButton2}},
        {ui->mStat, &TMainForm::mStatClick, {ui->btnStatistcs}},
        {ui->mAlarms, &TMainForm::mAlarmsClick, {ui->btnAlarms}},
        {ui->mSetMarksValues, &TMainForm::mSetMarksValuesClick, {}},
        {ui->mSetAlarm, &TMainForm::mSetAlarmClick, {}},
        {ui->mSetStudentData, &TMainForm::mSetStudentDataClick, {}},
        {ui->mLessonPlan, &TMainForm::smLessonPlanClick, {ui->btnLessonPlan}},
        {ui->mOptions, &TMainForm::mOptionsClick, {ui->btnOptions}},
        {ui->mTimeTable, &TMainForm::mTimeTableClick, {ui->btnTimeTable, ui->SpeedButton6}},
        {ui->mCategoriesEditor, &TMainForm::mCategoriesEditorClick, {ui->SpeedButton4}},
        {ui->mReportHTML, &TMainForm::mReportHTMLClick, {}},
        {ui->mReportTxt, &TMainForm::mReportTxtClick, {}},
        {ui->mExportLessonPlanToHTML, &TMainForm::mExportLessonPlanToHTMLClick, {}},
    };
    for (const auto& command : commands) {
        // Each handler is connected to its action only, so a button wired below cannot run its
        // handler twice. The time-table command has two buttons on the one action.
        connect(command.action, &QAction::triggered, this, command.handler);
        for (QAbstractButton* button : command.buttons)
            connect(button, &QAbstractButton::clicked, command.action, &QAction::trigger);
    }

    const struct {
        QAbstractButton* button;
        Handler handler;
    } buttons[] = {
        {ui->btnSubject, &TMainForm::btnSubjectClick},
        {ui->btnSetTimeTableRange, &TMainForm::btnSetTimeTableRangeClick},
        {ui->btnSubjectPrev, &TMainForm::btnSubjectPrevClick},
        {ui->btnSubjectNext, &TMainForm::btnSubjectNextClick},
    };
    for (const auto& button : buttons)
        connect(button.button, &QAbstractButton::clicked, this, button.handler);
    // The lesson plan shown follows the day button that is down, however it came down.
    platform::ConnectDown(*ui->btnSetLessonPlanForToday, *this,
                          &TMainForm::btnSetLessonPlanForTodayClick);
    platform::ConnectDown(*ui->btnSetLessonPlanForTomorrow, *this,
                          &TMainForm::btnSetLessonPlanForTomorrowClick);
    // cbSubjectChange runs on the combo's changed signal. The previous and next buttons and
    // SelectComboBoxItem emit that signal themselves after changing the index.
    connect(ui->cbSubject, &platform::ComboBox::changed, this, &TMainForm::cbSubjectChange);
    connect(ui->TimeTableDrawGrid, &platform::DrawGrid::doubleClick, this,
            &TMainForm::TimeTableDrawGridDblClick);
}

// The forced range is taken from the document's settings, so a newly opened document shows the
// range it was saved with.
void TMainForm::RefreshAfterFileCommand() {
    RefreshAll();
    SetTimeTableRange(DataFile.Settings.MainTimeTableRange, true);
    // The diary window, though hidden, keeps a painter over the days that New and Open free.
    if (TimeTableForm) TimeTableForm->RefreshTable();
}

// New may show the save dialog, and the panels are refreshed whatever it returns.
void TMainForm::mNewClick() {
    DataFile.New(SaveDialog);
    RefreshAfterFileCommand();
}

void TMainForm::mOpenClick() {
    // Open clears the document before it loads, freeing the days the time table shows: the
    // panels are rebuilt before a box can let anything repaint.
    const bool opened = DataFile.Open(OpenDialog, SaveDialog) == 0;
    RefreshAfterFileCommand();
    // The load is reported only when Open returned 0, and the dialog's file name is taken as the
    // path that was opened.
    if (opened) ReportLoad(OpenDialog.FileName());
}

void TMainForm::mSaveClick() {
    // The panels are refreshed even when the save failed or was cancelled.
    DataFile.Save(SaveDialog);
    RefreshAfterFileCommand();
}

void TMainForm::mSaveAsClick() {
    DataFile.SaveAs(SaveDialog);
    RefreshAfterFileCommand();
}

void TMainForm::mExitClick() {
    // Closing goes through closeEvent, so the settings are written and the unsaved-changes
    // question is asked here too.
    close();
}

void TMainForm::mAboutClick() {
    ShowCentred(AboutForm, this);
}

// The reports only read the document: nothing to refresh after them.
void TMainForm::mReportHTMLClick() {
    ShowCentred(ReportHTMLForm, DataFile, this);
}

void TMainForm::mReportTxtClick() {
    ShowCentred(ReportTXTForm, DataFile, this);
}

void TMainForm::mExportLessonPlanToHTMLClick() {
    ShowCentred(LessonPlanHTMLForm, DataFile, this);
}

void TMainForm::btnSubjectClick() {
    // The pop-up's items only trigger menu actions or set the range, so the menus themselves need
    // no handlers.
    platform::PopupAtCursor(*popupSubjectsButton);
}

void TMainForm::btnSetTimeTableRangeClick() {
    platform::PopupAtCursor(*popupTimeTableRange);
}

void TMainForm::btnSubjectPrevClick() {
    // The selection wraps from the first item to the last, and nothing happens when no subject is
    // selected. The function emits changed itself.
    SelectPrevComboBoxItem(*ui->cbSubject);
}

void TMainForm::btnSubjectNextClick() {
    SelectNextComboBoxItem(*ui->cbSubject);
}

void TMainForm::btnSetLessonPlanForTodayClick() {
    // The day is stored in the document's settings without marking the document modified: 1 means
    // today and 2 means tomorrow.
    DataFile.Settings.LessonPlanDay = 1;
    RefreshLessonPlan();
}

void TMainForm::btnSetLessonPlanForTomorrowClick() {
    DataFile.Settings.LessonPlanDay = 2;
    RefreshLessonPlan();
}
