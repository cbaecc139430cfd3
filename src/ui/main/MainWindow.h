#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <type_traits>

#include "config/Catalogue.h"
#include "config/ConfigCommands.h"
#include "launch/GameLaunch.h"

class ProgramState;
struct AppContext;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;
class PlayerOptionsWindow;

// The widget class that shows each kind of control.
template <ControlKind Kind>
auto* widgetPointer() {
    if constexpr (Kind == ControlKind::CheckBox) return static_cast<QCheckBox*>(nullptr);
    if constexpr (Kind == ControlKind::TextBox) return static_cast<QLineEdit*>(nullptr);
    if constexpr (Kind == ControlKind::Option) return static_cast<QRadioButton*>(nullptr);
    if constexpr (Kind == ControlKind::Label) return static_cast<QLabel*>(nullptr);
    if constexpr (Kind == ControlKind::Button) return static_cast<QPushButton*>(nullptr);
}
template <ControlKind Kind>
using WidgetFor = std::remove_pointer_t<decltype(widgetPointer<Kind>())>;

// The launcher's one main window: the eight-page wizard, its menus and toolbar. The pages show
// the configuration model and hand every player's change to it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ProgramState& state);

    // The wizard pages in the order in which Next walks through them.
    QList<QWidget*> pages() const { return m_pages; }
    QWidget* currentPage() const;

    // The widget of a control of the configuration model.
    QWidget* control(Control id) const { return m_controls[int(id)]; }

    // The wizard's frames and the controls of the configuration model, named as the catalogue
    // names them.
#define TALVIK_PAGE_MEMBER(frame, heading, words) QWidget* frame = nullptr;
    TALVIK_PAGES(TALVIK_PAGE_MEMBER)
#undef TALVIK_PAGE_MEMBER
#define TALVIK_CONTROL_MEMBER(kind, name) WidgetFor<ControlKind::kind>* name = nullptr;
    TALVIK_CONTROLS(TALVIK_CONTROL_MEMBER)
#undef TALVIK_CONTROL_MEMBER
    QPushButton* cmdLaunchString;

    QMenu *mnuFile, *mnuCustom, *mnuMapCont, *mnuHelp;
    QAction *itmNewConfig, *itmOpenConfig, *itmSaveConfig, *itmLocate, *itmExit;
    QAction *itmBotChar, *itmBotSpeech, *itmEditMapCyc, *itmContents, *itmAbout;
    QToolBar* tbToolBar;

    static const QString QuitTitle, QuitPrompt;

signals:
    // File > Exit answered Yes: the run ends at once, without any closing steps.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages(QWidget* client);
    void buildMenus();
    void buildToolbar();
    void makeControl(const ControlDef& def);
    void place(QWidget* widget, int x, int y, int w, int h = 20);
    void placeBox(QLineEdit* box, int x, int y, int labelWidth, int boxWidth);
    void refresh(Control id);
    void showPage(Page page);
    // Shows a tool window; the main window waits, disabled, until it closes.
    void openToolWindow(QWidget* window);
    void chooseModel();
    bool askQuit();
    void updateCaption();

    ProgramState& m_state;
    AppContext& m_context;
    ConfigCommands m_commands;
    GameLaunch m_launch;
    QList<QWidget*> m_pages;
    QList<QWidget*> m_controls;               // by control id
    QHash<const QWidget*, QLabel*> m_labels;  // a text box's label
    QPointer<PlayerOptionsWindow> m_playerOptions;
};
