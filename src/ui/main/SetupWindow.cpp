#include "ui/main/SetupWindow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <cmath>

#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "ui/main/ProgramState.h"
#include "ui/main/SetupSteps.h"
#include "widgets/DirListBox.h"
#include "widgets/DriveListBox.h"
#include "widgets/LauncherPalette.h"
#include "widgets/WindowLayout.h"

const QString SetupWindow::Caption = QStringLiteral("Welcome to the Launcher");
const QString SetupWindow::DriveTitle = QStringLiteral("Where's Talvik?");
const QString SetupWindow::DrivePrompt =
    QStringLiteral("Please tell me which disk drive Talvik is on");
const QString SetupWindow::NoDriveTitle = QStringLiteral("Uh-uh");
const QString SetupWindow::NoDriveText = QStringLiteral("Uh-uh.  I need to know a drive.");
const QString SetupWindow::InvalidDriveTitle = QStringLiteral("Invalid Drive");
const QString SetupWindow::InvalidDriveText = QStringLiteral("Drive is unavailable");
const QString SetupWindow::LocateGame = QStringLiteral("Please locate Half-Life...");
const QString SetupWindow::LocateMod =
    QStringLiteral("Thank You. Now please locate the Talvik Mod");
const QString SetupWindow::Saving =
    QStringLiteral("Thank You.  Please wait while I save this information...");
const QString SetupWindow::Sorting =
    QStringLiteral("Thank you again.  Just going to sort out some files...");
const QString SetupWindow::AllDone = QStringLiteral("All Done.  Thank you for your patience...");

using namespace WindowLayout;

namespace {
constexpr double BoxLeft = 480, BoxTop = 2625;
// The window's 3375 x 4635 twips include its frame: a fixed border on each side and the
// caption bar.
constexpr int FixedBorder = 3, CaptionBar = 18;
const QRect DrivePlace = twips(480, 360, 2415, 315);
const QRect DirectoryPlace = twips(480, 720, 2415, 1890);
const QRect InfoPlace = twips(720, 3000, 1815, 615);
}  // namespace

SetupWindow::SetupWindow(ProgramState& state)
    : ToolWindow(state.context, nullptr, QStringLiteral("frmSetup"), Caption), m_state(state) {
    setFixedSize(px(3375) - 2 * FixedBorder, px(4635) - 2 * FixedBorder - CaptionBar);
    setFont(layoutFont(font()));

    // The drive list is never lower than its text needs; the directory list below it gives
    // up what it takes.
    drvDrive = new DriveListBox(m_context.drives, this);
    drvDrive->setObjectName(QStringLiteral("drvDrive"));
    QRect drive = DrivePlace;
    drive.setHeight(std::max(drive.height(), drvDrive->sizeHint().height()));
    drvDrive->setGeometry(drive);

    dirDirectory = new DirListBox(m_context.drives, this);
    dirDirectory->setObjectName(QStringLiteral("dirDirectory"));
    dirDirectory->setAccessibleName(QStringLiteral("Folder"));
    QRect directory = DirectoryPlace;
    const int gap = DirectoryPlace.top() - (DrivePlace.top() + DrivePlace.height());
    directory.setTop(std::max(directory.top(), drive.top() + drive.height() + gap));
    dirDirectory->setGeometry(directory);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::NoFrame);
    Shape1->setAutoFillBackground(true);
    QPalette orange = Shape1->palette();
    orange.setColor(QPalette::Window, QColor(255, 128, 0));
    Shape1->setPalette(orange);
    setBox(2415, 1095);

    lblInfo1 = new QLabel(this);
    lblInfo1->setObjectName(QStringLiteral("lblInfo1"));
    lblInfo1->setWordWrap(true);
    lblInfo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo1->setAttribute(Qt::WA_TranslucentBackground);
    // Black on the orange box; disabled, dimmer towards the orange.
    QPalette text = lblInfo1->palette();
    text.setColor(QPalette::Window, orange.color(QPalette::Window));
    LauncherPalette::setTextColour(text, Qt::black);
    lblInfo1->setPalette(text);
    showInfo(LocateGame);
    lblInfo1->hide();

    connect(drvDrive, &DriveListBox::changed, this, &SetupWindow::driveChanged);
    connect(dirDirectory, &DirListBox::changed, this, &SetupWindow::directoryChanged);
}

bool SetupWindow::load() {
    // A reopened setup starts again with the game, since directoryChanged takes a filled gameDir
    // as found.
    m_state.gameDir.clear();
    m_state.modDir.clear();
    // Read before finish() stores the mark; reading it there after writeReg would make a first run
    // look like a later one.
    m_makeStuff =
        m_context.settings.read(SettingsKeys::Misc, SettingsKeys::SetupDone).isEmpty() ? 1 : 0;
    setBox(1, 1);
    Shape1->hide();

    Prompts& prompts = m_context.prompts;
    QString answer;
    // No value from the prompt counts as empty text, so the loop ends only with at least one
    // character for answer.at(0).
    for (;;) {
        answer = prompts.input(DriveTitle, DrivePrompt, QString()).value_or(QString());
        if (!answer.isEmpty()) break;
        prompts.message(NoDriveTitle, NoDriveText, PromptIcon::None, PromptButtons::Ok);
    }
    // A letter that names no drive leaves the list as it was.
    drvDrive->setDrive(answer.at(0));
    // The changed signals can run the search, and with it finish(), inside the call above; going
    // on would open the box of a window that is already done.
    if (m_done) return false;
    dirDirectory->setPath(m_context.drives.root(drvDrive->letter()));
    if (m_done) return false;
    openBox();
    lblInfo1->show();
    return true;
}

void SetupWindow::setBox(double width, double height) {
    m_boxWidth = width;
    m_boxHeight = height;
    // At least one pixel each way, because a box of one twip may come to no pixels at all.
    Shape1->setGeometry(px(BoxLeft), px(BoxTop), std::max(1, px(width)), std::max(1, px(height)));
}

void SetupWindow::showInfo(const QString& caption) {
    lblInfo1->setText(caption);
    // Back to the window's own font first: an earlier long caption may have shrunk the label's.
    lblInfo1->setFont(font());
    // A caption that needs more lines than its place takes the room above it, up to the top of
    // the orange box; only when that is not enough does its font shrink.
    const int needed =
        QFontMetrics(font())
            .boundingRect(QRect(0, 0, InfoPlace.width(), 100000), Qt::TextWordWrap, caption)
            .height();
    // The bottom edge stays fixed and only the top moves. If the place is 41 pixels high and the
    // caption needs 50, the top goes up by 9; a caption that fits keeps the usual top.
    QRect place = InfoPlace;
    place.setTop(std::max(px(BoxTop), std::min(place.top(), place.bottom() + 1 - needed)));
    lblInfo1->setGeometry(place);
    fitCaption(lblInfo1);
}

void SetupWindow::openBox() {
    Shape1->show();
    // Twenty steps take the 1 by 1 box from load() to its full size: 1 + 20 * 120.7 = 2415 and 1 +
    // 20 * 54.7 = 1095 twips.
    for (int i = 0; i < 20; ++i) setBox(m_boxWidth + 120.7, m_boxHeight + 54.7);
}

void SetupWindow::driveChanged() {
    const QChar letter = drvDrive->letter();
    if (dirDirectory->setPath(m_context.drives.root(letter))) return;
    m_context.prompts.message(InvalidDriveTitle, InvalidDriveText, PromptIcon::Information,
                              PromptButtons::Ok);
    // Drive C is the fallback; when it is unavailable too there is nothing left to try.
    if (letter != u'c') drvDrive->setDrive(QLatin1Char('c'));
}

void SetupWindow::directoryChanged() {
    if (m_done) return;
    const QString path = dirDirectory->path();
    if (m_state.gameDir.isEmpty()) {
        if (!SetupSteps::holdsFile(path, SetupSteps::GameFile)) return;
        // The list stays enabled: the player walks on in it to the modification, and a
        // disabled list would hand the keyboard to the drive list.
        m_state.gameDir = path;
        showInfo(LocateMod);
        return;
    }
    if (!SetupSteps::holdsFile(path, SetupSteps::ModFile)) return;
    dirDirectory->setEnabled(false);
    m_state.modDir = path;
    finish();
}

void SetupWindow::finish() {
    // Set before anything else, so that later changes of the folder list are ignored and load()
    // reports that the window is not to be shown.
    m_done = true;
    showInfo(Saving);
    SetupSteps::writeReg(m_context.settings, m_state.gameDir, m_state.modDir);
    showInfo(Sorting);
    // The number of steps done is not looked at: a step that fails here does not hold up the rest
    // of the setup. A later run skips this and the splash, and just stores the folders.
    if (m_makeStuff == 1) SetupSteps::genBat(m_context.programDir, m_state.modDir);
    showInfo(AllDone);
    hide();
    // The splash is up before this window goes, so the run never has no window.
    if (m_makeStuff == 1) m_state.showSplash();
    close();
}
